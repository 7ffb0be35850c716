// Outlines of every kind for the tests of cutting polygons into ears: fine circles whose rounding
// turns corners back, stars, combs, holes joined by a bridge, repeated and collinear corners, and
// outlines with few ears or none (crossing themselves, on a few lines or one, zig-zags, spirals),
// each laid in a plane in space in the variants a test runs through.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "PlaneVector.hpp"

using Outline = std::vector<vector2D>;

// Counter-clockwise outlines about the origin of about unit size (n corners, or about n).
struct OutlineFamily {
    const char* name;
    Outline (*make)(int n, std::mt19937& random);
    int largest;  // corners at most, for a test that compares with a cutting in the square of them
};

// Stars of 100 corners with a corner that is not a number, or infinite, or at every scale down to
// the smallest numbers and up to sizes too large for a tree of the corners to bound the rounding.
struct ExtremeOutline {
    const char* name;
    Outline outline;
};
std::vector<ExtremeOutline> extremeOutlines();

// Every family, largest sizes as a comparison with an ear test that looks at every corner can
// take in a test.
std::vector<OutlineFamily> outlineFamilies();

// Variant k (of 16) of an outline of the family: the largest for the first four, else of any size
// up to it; reversed for odd k; started at any corner; scaled by 1e-8 to 1e3; laid in the XY, XZ or
// YZ plane or one tilted against every axis (k % 4), off the origin or not. `what` tells which.
std::vector<std::array<double, 3>> outlineVariant(const OutlineFamily& family, int k, std::mt19937& random, std::string& what);

void PrintTo(const OutlineFamily& family, std::ostream* out);
std::string familyTestName(const ::testing::TestParamInfo<OutlineFamily>& info);
