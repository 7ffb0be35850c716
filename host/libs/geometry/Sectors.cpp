// Segments, lines and rays: point tests, offsets and crossings.
#include <cmath>

#include "HostAPI/Geometry.h"

namespace Geometry {
namespace {

// Whether a position t along a segment of length `length` lies on it, with the ends' boundaries.
bool WithinEnds(double t, double length, Int32 begBoundary, Int32 endBoundary, double eps)
{
    // A nonzero boundary includes that end with eps slack, and zero excludes the end together with
    // eps around it. For example, with length 10 and eps 0.01, t = 0 counts only when begBoundary
    // is set.
    bool afterBegin = begBoundary != 0 ? t >= -eps : t > eps;
    bool beforeEnd = endBoundary != 0 ? t <= length + eps : t < length - eps;
    return afterBegin && beforeEnd;
}

}  // namespace

bool IsSectorPointIntersect(const Sector& s, const Coord& c, Int32 begBoundary, Int32 endBoundary, double eps)
{
    Vector d = SubVectors(s.c2, s.c1);
    double length = LenVector(d);
    Vector toPoint = SubVectors(c, s.c1);
    // A segment of near-zero length matches a point within eps only when at least one end is
    // included.
    if (length < Eps)
        return (begBoundary != 0 || endBoundary != 0) && LenVector(toPoint) <= eps;
    Vector u = MulVector(d, 1.0 / length);
    // The cross product with the unit direction is the point's distance from the line.
    if (std::fabs(MulvVectors(u, toPoint)) > eps)
        return false;
    return WithinEnds(MulsVectors(u, toPoint), length, begBoundary, endBoundary, eps);
}

Sector CalcWithSector(const Sector& s, double distance)
{
    // Shifts both ends sideways by distance along the negative NormVector, so the sign of distance
    // picks the side.
    Vector shift = MulVector(NormVector(UnitVector(SubVectors(s.c2, s.c1))), -distance);
    return {AddVectors(s.c1, shift), AddVectors(s.c2, shift)};
}

// Treats both sectors as infinite lines. Lines count as parallel when the sine of the angle
// between them is below eps, and degenerate or parallel lines give false.
bool XLinesEps(const Sector& l1, const Sector& l2, Coord* result, double eps)
{
    Vector d1 = SubVectors(l1.c2, l1.c1);
    Vector d2 = SubVectors(l2.c2, l2.c1);
    double len1 = LenVector(d1);
    double len2 = LenVector(d2);
    if (len1 < Eps || len2 < Eps)
        return false;
    double cross = MulvVectors(d1, d2);
    if (std::fabs(cross) / (len1 * len2) < eps)
        return false;
    double t = MulvVectors(SubVectors(l2.c1, l1.c1), d2) / cross;
    if (result != nullptr)
        *result = AddVectors(l1.c1, MulVector(d1, t));
    return true;
}

bool XSectors(const Sector& s1, const Sector& s2, Int32 boundary, Coord* result)
{
    Vector d1 = SubVectors(s1.c2, s1.c1);
    Vector d2 = SubVectors(s2.c2, s2.c1);
    double len1 = LenVector(d1);
    double len2 = LenVector(d2);
    if (len1 < Eps || len2 < Eps)
        return false;
    double cross = MulvVectors(d1, d2);
    if (std::fabs(cross) <= Eps * len1 * len2)
        return false;
    Vector start = SubVectors(s2.c1, s1.c1);
    double t = MulvVectors(start, d2) / cross;
    double u = MulvVectors(start, d1) / cross;
    // The same boundary applies to all four ends. The parameters are turned into lengths so that
    // Eps acts as a distance.
    if (!WithinEnds(t * len1, len1, boundary, boundary, Eps) || !WithinEnds(u * len2, len2, boundary, boundary, Eps))
        return false;
    if (result != nullptr)
        *result = AddVectors(s1.c1, MulVector(d1, t));
    return true;
}

// eps1 bounds the sine of the angle for parallel lines, and eps2 is the distance slack along both.
// The ray's start is included within eps2 whatever the boundary, which applies only to the
// segment's ends.
bool XSectorRayEps(const Sector& s, const Sector& ray, Int32 boundary, Coord* result, double eps1, double eps2)
{
    Vector d = SubVectors(s.c2, s.c1);
    Vector r = SubVectors(ray.c2, ray.c1);
    double len = LenVector(d);
    double rayLen = LenVector(r);
    if (len < Eps || rayLen < Eps)
        return false;
    double cross = MulvVectors(d, r);
    if (std::fabs(cross) / (len * rayLen) < eps1)
        return false;
    Vector start = SubVectors(ray.c1, s.c1);
    double t = MulvVectors(start, r) / cross;   // along the segment
    double u = MulvVectors(start, d) / cross;   // along the ray
    if (!WithinEnds(t * len, len, boundary, boundary, eps2) || u * rayLen < -eps2)
        return false;
    if (result != nullptr)
        *result = AddVectors(s.c1, MulVector(d, t));
    return true;
}

}  // namespace Geometry
