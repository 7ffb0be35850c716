// The scene platform's triangulation of one polygon as it was first written, each ear test looking
// at every corner and each cut erasing from a list: what the tests compare the triangulation with.
// The outline is projected as the triangulation projects it (flattenOutline); the ears are cut
// the old way.
// Built apart from the tests, with the product's optimisation, so that they can compare outlines
// of a few thousand corners that have no ear.
#pragma once
#include <vector>

#include "FbxMath.hpp"

void triangulateCornersBefore(const FbxVector4* points, int pointCount, const int* corners, int n, std::vector<int>& triangles);
