// Splitting one polygon of a mesh into triangles.
#pragma once
#include <vector>

#include "FbxMath.hpp"

// Appends n - 2 corner triples (positions 0 .. n-1 in the polygon) that cover the polygon, by ear
// clipping in the plane of its average normal; a polygon without a usable normal becomes a fan.
void triangulateCorners(const FbxVector4* points, int pointCount, const int* corners, int n, std::vector<int>& triangles);
