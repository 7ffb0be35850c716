// The host's plane-geometry library: angles, vectors, planes, and intersections of segments,
// rays and arcs with tolerances. Every function is pure.
//
// Conventions:
// - Angles are radians; directions are measured counter-clockwise from +x.
// - A boundary value says whether an end point of a segment belongs to it: 1 closed (the end
//   counts), 0 open (it does not). Tolerances are lengths in metres unless told otherwise.
// - Intersection results that answer bits use bit value 1 for the first point and 2 for the second.
#pragma once
#include "GSRoot/GSTypes.hpp"
#include "HostAPI/GeometryTypes.h"

namespace Geometry {

constexpr double PI = 3.14159265358979323846;
// Tolerance of the functions without a tolerance argument.
constexpr double Eps = 1e-9;

// ---- vectors -----------------------------------------------------------------------------------
GS_EXPORT Vector SubVectors(const Vector& a, const Vector& b);          // a - b
GS_EXPORT Vector AddVectors(const Vector& a, const Vector& b);          // a + b
GS_EXPORT Vector MulVector(const Vector& a, double factor);
GS_EXPORT double MulsVectors(const Vector& a, const Vector& b);         // scalar product
GS_EXPORT double MulvVectors(const Vector& a, const Vector& b);         // z of the cross product
GS_EXPORT double LenVector(const Vector& a);
// The vector of length 1 in a's direction; a zero vector stays zero.
GS_EXPORT Vector UnitVector(const Vector& a);
// a turned by +90 degrees (to its left), same length.
GS_EXPORT Vector NormVector(const Vector& a);
GS_EXPORT double Dist(const Coord& a, const Coord& b);
GS_EXPORT Coord MiddleCoord(const Coord& a, const Coord& b);

GS_EXPORT Vector3D SubVectors3D(const Vector3D& a, const Vector3D& b);
GS_EXPORT Vector3D AddVectors3D(const Vector3D& a, const Vector3D& b);
GS_EXPORT Vector3D MulVector3D(const Vector3D& a, double factor);
GS_EXPORT double MulsVectors3D(const Vector3D& a, const Vector3D& b);
GS_EXPORT Vector3D MulvVectors3D(const Vector3D& a, const Vector3D& b);  // cross product a x b
GS_EXPORT double LenVector3D(const Vector3D& a);
GS_EXPORT Vector3D UnitVector3D(const Vector3D& a);
GS_EXPORT double Dist3D(const Coord3D& a, const Coord3D& b);
// Rotates *v about the axis by the angle (right-hand rule); a zero axis leaves *v unchanged.
GS_EXPORT void TMRotateVect(Vector3D* v, const Vector3D& axis, double angle);

// ---- angles ------------------------------------------------------------------------------------
// Direction of the vector from `from` to `to`, in [0, 2pi); 0 when the points coincide.
GS_EXPORT double ComputeFi(const Coord& from, const Coord& to);
// The signed angle that turns a into b, in (-pi, pi]; counter-clockwise is positive.
GS_EXPORT double GetVectorsRelAngle(const Vector& a, const Vector& b);
// The angle between two 3D vectors, in [0, pi]; 0 when either is zero.
GS_EXPORT double GetVectors3DAngle(const Vector3D& a, const Vector3D& b);
// The signed angle at `origin` that turns the direction towards a into the direction towards b,
// in (-pi, pi].
GS_EXPORT double GetViewAngle(const Coord& origin, const Coord& a, const Coord& b);
// The unsigned angle at `origin` between the directions towards a and b, in [0, pi].
GS_EXPORT double GetCornerAngle(const Coord& origin, const Coord& a, const Coord& b);

// ---- planes ------------------------------------------------------------------------------------
// The plane through origin with that normal; false (plane unchanged) for a zero normal.
GS_EXPORT bool SetUpGenPlane(Plane* plane, const Coord3D& origin, const Vector3D& normal);
// The point of the plane above or below c. A vertical plane gives the z of its origin.
GS_EXPORT Coord3D PlaneCoord3D(const Plane& plane, const Coord& c);

// ---- segments and lines ------------------------------------------------------------------------
// True when c lies on the segment: within eps of its line and between its ends. An end with
// boundary 1 counts (within eps), an end with boundary 0 does not (c must be more than eps from
// it along the segment). A segment of length 0 is its begin point.
GS_EXPORT bool IsSectorPointIntersect(const Sector& s, const Coord& c, Int32 begBoundary, Int32 endBoundary,
                                      double eps);
// The segment moved sideways by distance: positive moves it to the right of its direction c1 -> c2,
// negative to the left.
GS_EXPORT Sector CalcWithSector(const Sector& s, double distance);
// The crossing of the two infinite lines through the segments; false when they are parallel
// (the sine of their angle below eps) or a segment has length 0.
GS_EXPORT bool XLinesEps(const Sector& l1, const Sector& l2, Coord* result, double eps);
// The crossing point of two segments; false when they do not cross or are parallel. The
// boundary applies to the ends of both segments.
GS_EXPORT bool XSectors(const Sector& s1, const Sector& s2, Int32 boundary, Coord* result);
// The crossing of segment s with the ray that starts at ray.c1 and runs through ray.c2 and
// beyond. eps1: parallel tolerance (sine of the angle); eps2: how far outside the segment's ends
// (boundary 1) or the ray's start a crossing still counts.
GS_EXPORT bool XSectorRayEps(const Sector& s, const Sector& ray, Int32 boundary, Coord* result, double eps1,
                             double eps2);

// ---- arcs --------------------------------------------------------------------------------------
// The arc from begC to endC that turns by arcAngle (positive counter-clockwise). A zero angle or
// coinciding points give an arc of radius 0 that nothing meets.
GS_EXPORT GenArc SetGenArc(const Coord& begC, const Coord& endC, double arcAngle);
// The arc's length (radius x angle).
GS_EXPORT double GenArcLength(const GenArc& arc);
// True when c lies within the arc's angular range as seen from its centre; the distance from
// the centre is not tested.
GS_EXPORT bool ValidGenArcPoint(const GenArc& arc, const Coord& c);
// The same with the range widened by eps (an arc length at the arc's radius).
GS_EXPORT bool ValidGenArcPointEps(const GenArc& arc, const Coord& c, double eps);
// True when c lies on the arc itself: within eps of its circle and inside its range.
GS_EXPORT bool IsGenArcPointOn(const GenArc& arc, const Coord& c, double eps);
// Crossings of an arc with a segment (ends included within eps). The line through the segment
// meets the circle at most twice; bit 1 (*first) is the crossing nearer the segment's begin, bit 2
// (*second) the other, each set when that crossing lies on the segment and on the arc.
GS_EXPORT Int32 XGenArcSectorEps(const GenArc& arc, const Sector& s, Coord* first, Coord* second, double eps);
// Crossings of an arc with the ray from ray.c1 through ray.c2: bits as above (a ray that starts
// inside the circle has only its second crossing).
GS_EXPORT Int32 XGenArcRayEps(const GenArc& arc, const Sector& ray, Coord* first, Coord* second, double eps);
// Crossings of two arcs; answers their number (0, 1 or 2), filling *first and then *second.
GS_EXPORT Int32 XGenArcsEps(const GenArc& a1, const GenArc& a2, Coord* first, Coord* second, double eps);

}  // namespace Geometry
