// Plane and space vectors.
#include <cmath>

#include "HostAPI/Geometry.h"

namespace Geometry {

Vector SubVectors(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y}; }
Vector AddVectors(const Vector& a, const Vector& b) { return {a.x + b.x, a.y + b.y}; }
Vector MulVector(const Vector& a, double factor) { return {a.x * factor, a.y * factor}; }
double MulsVectors(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y; }
// Gives the z part of the 3D cross product, which is positive when b turns counterclockwise from
// a; for example (1,0) and (0,1) give 1.
double MulvVectors(const Vector& a, const Vector& b) { return a.x * b.y - a.y * b.x; }
// std::hypot avoids the overflow and underflow that squaring very large or very small components
// would cause.
double LenVector(const Vector& a) { return std::hypot(a.x, a.y); }

Vector UnitVector(const Vector& a)
{
    double length = LenVector(a);
    // A vector shorter than Eps comes back as zero instead of being divided by a near-zero length.
    return length < Eps ? Vector{0.0, 0.0} : Vector{a.x / length, a.y / length};
}

// Turns the vector a quarter turn counterclockwise, so (1,0) becomes (0,1).
Vector NormVector(const Vector& a) { return {-a.y, a.x}; }
double Dist(const Coord& a, const Coord& b) { return LenVector(SubVectors(b, a)); }
Coord MiddleCoord(const Coord& a, const Coord& b) { return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5}; }

Vector3D SubVectors3D(const Vector3D& a, const Vector3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3D AddVectors3D(const Vector3D& a, const Vector3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3D MulVector3D(const Vector3D& a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
double MulsVectors3D(const Vector3D& a, const Vector3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vector3D MulvVectors3D(const Vector3D& a, const Vector3D& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double LenVector3D(const Vector3D& a) { return std::sqrt(MulsVectors3D(a, a)); }

Vector3D UnitVector3D(const Vector3D& a)
{
    double length = LenVector3D(a);
    return length < Eps ? Vector3D{0.0, 0.0, 0.0} : MulVector3D(a, 1.0 / length);
}

double Dist3D(const Coord3D& a, const Coord3D& b) { return LenVector3D(SubVectors3D(b, a)); }

void TMRotateVect(Vector3D* v, const Vector3D& axis, double angle)
{
    // The angle is in radians, turning by the right-hand rule about the axis. Turning (1,0,0) by
    // pi/2 about (0,0,1) gives c = 0, s = 1, k×v = (0,1,0) and k·v = 0, so the result is (0,1,0).
    // A null v or an axis shorter than Eps leaves *v as it was.
    if (v == nullptr || LenVector3D(axis) < Eps)
        return;
    // Rodrigues' rotation about the unit axis k.
    Vector3D k = UnitVector3D(axis);
    double c = std::cos(angle);
    double s = std::sin(angle);
    Vector3D kxv = MulvVectors3D(k, *v);
    double kv = MulsVectors3D(k, *v);
    *v = AddVectors3D(AddVectors3D(MulVector3D(*v, c), MulVector3D(kxv, s)), MulVector3D(k, kv * (1.0 - c)));
}

}  // namespace Geometry
