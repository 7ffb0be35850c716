// Planes in space.
#include <cmath>

#include "HostAPI/Geometry.h"

namespace Geometry {

bool SetUpGenPlane(Plane* plane, const Coord3D& origin, const Vector3D& normal)
{
    // A null plane or a near-zero normal is refused, and the plane is left unchanged.
    if (plane == nullptr || LenVector3D(normal) < Eps)
        return false;
    plane->origin = origin;
    plane->normal = normal;
    return true;
}

// Lifts a point onto the plane by solving n . (p - origin) = 0 for z. A plane with n.z near zero
// gives the origin's z.
Coord3D PlaneCoord3D(const Plane& plane, const Coord& c)
{
    const Vector3D& n = plane.normal;
    if (std::fabs(n.z) < Eps)
        return {c.x, c.y, plane.origin.z};
    double z = plane.origin.z - (n.x * (c.x - plane.origin.x) + n.y * (c.y - plane.origin.y)) / n.z;
    return {c.x, c.y, z};
}

}  // namespace Geometry
