// The shape of one polygon of a mesh, from its corners' control points: corners that repeat the
// position before them, and polygons that enclose nothing.
#pragma once
#include <vector>

#include "FbxMath.hpp"

// Whether two control points stand at one position (the same point, or equal coordinates).
bool samePosition(const FbxVector4* points, int pointCount, int a, int b);

// The corners (positions 0 .. n-1 in the polygon) that stay when every corner at the position of
// the corner kept before it is dropped, the last one also against the first.
void keptCorners(const FbxVector4* points, int pointCount, const int* corners, int n, std::vector<int>& kept);

// Whether keptCorners drops a corner: two corners that follow one another (the last one and the
// first among them) stand at one position.
bool repeatsAPosition(const FbxVector4* points, int pointCount, const int* corners, int n);

// A polygon that is no face: it names a control point that does not exist, it has fewer than
// three distinct positions, or it encloses no area (all corners on one line, or an outline that
// runs back over itself). The corners are those left after keptCorners.
bool isDegeneratePolygon(const FbxVector4* points, int pointCount, const int* corners, int n);
