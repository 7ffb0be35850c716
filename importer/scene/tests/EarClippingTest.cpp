// The ear clipping finds the points in an ear through a tree of the outline's corners, and passes
// by the ears it found wanting until a neighbour or the corner that spoiled them is cut off; it must
// cut exactly the ears that looking at every point cuts, on outlines of every kind: fine circles
// whose rounding turns corners back, stars, combs, holes joined by a bridge, repeated and collinear
// corners, both windings, in each main plane, at every scale, on outlines that cross themselves,
// and on those with no ear at all (on one line, zig-zags and spirals that cross themselves), which
// are cut by a corner the walk comes round to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "EarClippingBefore.hpp"
#include "OutlineFamilies.hpp"
#include "scene/PolygonGeometry.hpp"

namespace {

class EarClippingOutlines : public ::testing::TestWithParam<OutlineFamily> {};

TEST_P(EarClippingOutlines, CutsTheEarsThatLookingAtEveryPointCuts)
{
    std::mt19937 random(20240531);
    for (int variant = 0; variant < 16; ++variant) {
        std::string what;
        std::vector<vector3D> points;
        for (const std::array<double, 3>& p : outlineVariant(GetParam(), variant, random, what)) {
            points.push_back(vector3D::make(p[0], p[1], p[2]));
        }
        std::vector<vector2D> flat;
        projectPolygon2D(points, flat);
        std::vector<unsigned> cut, expected;
        earClipTriangulate(flat, cut);
        earClipLookingAtEveryPoint(flat, expected);
        ASSERT_EQ(cut, expected) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, EarClippingOutlines, ::testing::ValuesIn(outlineFamilies()), familyTestName);

// Stars of 100 corners with a corner that is not a number, or at every scale down to the smallest
// numbers and up to sizes too large to bound the rounding (then every point is looked at).
TEST(EarClipping, OutlinesOfNoNumbersOrExtremeSizesAreCutAsBefore)
{
    for (const ExtremeOutline& extreme : extremeOutlines()) {
        std::vector<unsigned> cut, expected;
        earClipTriangulate(extreme.outline, cut);
        earClipLookingAtEveryPoint(extreme.outline, expected);
        EXPECT_EQ(cut, expected) << extreme.name;
    }
}

}  // namespace
