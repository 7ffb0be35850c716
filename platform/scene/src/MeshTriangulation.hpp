// Splitting one polygon of a mesh into triangles.
#pragma once
#include <vector>

#include "FbxMath.hpp"
#include "PlaneVector.hpp"

// The polygon's corners (positions 0 .. n-1, each naming a control point; one out of range is the
// origin) projected onto the plane across the largest part of its Newell normal, so that the
// outline runs counter-clockwise; false, with `flat` empty, when the normal is zero or no number.
bool flattenOutline(const FbxVector4* points, int pointCount, const int* corners, int n, std::vector<vector2D>& flat);

// Appends n - 2 corner triples (positions 0 .. n-1 in the polygon) that cover the polygon, by ear
// clipping in the plane of its average normal; a polygon without a usable normal becomes a fan.
// Each ear is checked only against the corners near it, and an ear found wanting is not looked at
// again until a neighbour of its corner, or the corner in it, is cut off (EarOutline.hpp): the
// time grows about as the corners do, also for an outline with no ear at all.
void triangulateCorners(const FbxVector4* points, int pointCount, const int* corners, int n, std::vector<int>& triangles);
