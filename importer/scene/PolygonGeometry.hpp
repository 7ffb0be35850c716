// Tests and measures of one polygon (its corner points in traversal order), its projection to
// 2D and its triangulation by ear clipping.
#pragma once
#include <vector>

#include "EarOutline.hpp"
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
// Appends the two index triples that earClipTriangulate gives a clockwise outline of four points,
// found without a walk round it.
void quadEarSplit(const std::vector<vector2D>& points, std::vector<unsigned>& triples);
// projectPolygon2D, then earClipTriangulate; but a quad is split on the diagonal of quadEarSplit
// unless that split folds it back onto itself (the normals of its two triangles, each taken in the
// quad's winding, point away from each other: their dot product is negative) and the other
// diagonal's split does not. That split is (0, 1, 2), (0, 2, 3) on the diagonal 0-2 and
// (3, 0, 1), (3, 1, 2) on 1-3, as earClipTriangulate gives it where it cuts its first ear there.
std::vector<unsigned> triangulatePolygon(const std::vector<vector3D>& points);

// Splits polygons one after the other as triangulatePolygon does, keeping its lists from one to the
// next, so that a mesh of many small polygons does not make them anew for each.
class polygonSplitter {
public:
    // The polygon's triangles, as triangulatePolygon answers them; they hold until the next split.
    const std::vector<unsigned>& split(const std::vector<vector3D>& points);

private:
    std::vector<vector2D> projected;
    std::vector<unsigned> triples;
    earOutline outline;
};

// The polygon planarity tolerance of the mesh conversion: 80 degrees.
constexpr double planarToleranceAngle = 1.3962634015954623;
constexpr double maximumNgonExtent = 8e-4;   // metres off the polygon's plane for an n-gon
constexpr double flatInnerEdgeExtent = 1e-4;  // below it, a split polygon counts as flat

// How the conversion writes a polygon (its corner points in the order it is written): whole, as
// one n-gon, when its outline comes back to no corner it has left (a face with a hole run out to
// the hole and back along a bridge edge does), it is planar within planarToleranceAngle and its
// corners spread no more than maximumNgonExtent along its normal; otherwise split into triangles.
struct polygonForm {
    bool whole = true;
    double extent = 0.0;  // polygonExtentAlongNormal
};

// Decides the form of polygons one after the other, keeping its list from one to the next.
class polygonFormTest {
public:
    polygonForm formOf(const std::vector<vector3D>& points);
    // True only where the polygon is whole in the order given and in the reverse order (from its
    // first corner backwards), as a conversion that may run it either way decides: the same three
    // tests, the planarity's with room for the roundings by which this quicker form of it can
    // differ. False may also mean a polygon just at a tolerance.
    bool wholeInEitherOrder(const std::vector<vector3D>& points);

private:
    bool revisitsACorner(const std::vector<vector3D>& points);

    std::vector<vector3D> sorted;
    std::vector<vector3D> reversed;
};
