// Tests and measures of one polygon (its corner points in traversal order), its projection to
// 2D and its triangulation by ear clipping.
#pragma once
#include <vector>

#include "base/GeometryTypes.hpp"

// False when a later corner triangle turns away from the first by more than the tolerance
// (radians); a triangle is always planar, two points never are.
bool isPolygonPlanar(const std::vector<vector3D>& points, double tolerance);
// The unit normal of the enclosed area (concave outlines too), right-handed to the corner order;
// zero when all corners are collinear.
vector3D polygonNormal(const std::vector<vector3D>& points);
vector3D polygonCentroid(const std::vector<vector3D>& points);
// How far the corners spread along the polygon's normal (max - min of the signed component).
double polygonExtentAlongNormal(const std::vector<vector3D>& points);
// The corners turned so that the normal points along a main axis, as 2D points (cleared first).
void projectPolygon2D(const std::vector<vector3D>& points, std::vector<vector2D>& projected);
// Appends n - 2 index triples for a clockwise outline of n >= 3 points.
void earClipTriangulate(const std::vector<vector2D>& points, std::vector<unsigned>& triples);
// projectPolygon2D, then earClipTriangulate.
std::vector<unsigned> triangulatePolygon(const std::vector<vector3D>& points);

// The polygon planarity tolerance of the mesh conversion: 80 degrees.
constexpr double planarToleranceAngle = 1.3962634015954623;
