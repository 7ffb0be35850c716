// Directions and angles between vectors.
#include <cmath>

#include "HostAPI/Geometry.h"

namespace Geometry {

// Gives the direction from `from` to `to` in [0, 2PI), and 0 for points that coincide. For
// example, (0,0) to (0,-1) gives -PI/2 from atan2, which becomes 3PI/2.
double ComputeFi(const Coord& from, const Coord& to)
{
    double dx = to.x - from.x;
    double dy = to.y - from.y;
    if (std::fabs(dx) < Eps && std::fabs(dy) < Eps)
        return 0.0;
    double fi = std::atan2(dy, dx);
    if (fi < 0.0)
        fi += 2.0 * PI;
    // Adding 2PI to a tiny negative angle can round to exactly 2PI; that case maps to 0 to keep
    // the range half-open.
    return fi >= 2.0 * PI ? 0.0 : fi;
}

double GetVectorsRelAngle(const Vector& a, const Vector& b)
{
    // Signed angle from a to b in (-PI, PI], from atan2 of the cross and dot products; -PI is
    // folded to PI.
    double angle = std::atan2(MulvVectors(a, b), MulsVectors(a, b));
    return angle <= -PI ? PI : angle;
}

// Unsigned angle in [0, PI]; a near-zero vector gives 0.
double GetVectors3DAngle(const Vector3D& a, const Vector3D& b)
{
    if (LenVector3D(a) < Eps || LenVector3D(b) < Eps)
        return 0.0;
    return std::atan2(LenVector3D(MulvVectors3D(a, b)), MulsVectors3D(a, b));
}

double GetViewAngle(const Coord& origin, const Coord& a, const Coord& b)
{
    return GetVectorsRelAngle(SubVectors(a, origin), SubVectors(b, origin));
}

double GetCornerAngle(const Coord& origin, const Coord& a, const Coord& b) { return std::fabs(GetViewAngle(origin, a, b)); }

}  // namespace Geometry
