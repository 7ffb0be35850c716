// The ear clipping finds the points in an ear through a tree of the outline's corners, and passes
// by the ears it found wanting until a neighbour or the corner that spoiled them is cut off; it must
// cut exactly the ears that looking at every point cuts, on outlines of every kind: fine circles
// whose rounding turns corners back, stars, combs, holes joined by a bridge, repeated and collinear
// corners, both windings, in each main plane, at every scale, on outlines that cross themselves,
// and on those with no ear at all (on one line, zig-zags and spirals that cross themselves), which
// are cut by a corner the walk comes round to. A quad's split, found without a walk, is the walk's;
// a splitter that keeps its lists from one polygon to the next cuts each as a new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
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

// One splitter splits polygons one after the other as the conversion does, large ones and small
// ones in turn, each as looking at every point cuts it (a quad as triangulatePolygon splits it).
TEST(EarClipping, ASplitterKeptFromOnePolygonToTheNextCutsEachAsLookingAtEveryPoint)
{
    std::mt19937 random(20261217);
    polygonSplitter splitter;
    for (const OutlineFamily& family : outlineFamilies()) {
        for (int variant = 0; variant < 16; ++variant) {
            std::string what;
            std::vector<vector3D> points;
            for (const std::array<double, 3>& p : outlineVariant(family, variant, random, what)) {
                points.push_back(vector3D::make(p[0], p[1], p[2]));
            }
            for (size_t corners : {points.size(), std::min<size_t>(points.size(), 5 + size_t(variant)), size_t(4)}) {
                const std::vector<vector3D> some(points.begin(), points.begin() + ptrdiff_t(corners));
                std::vector<vector2D> flat;
                projectPolygon2D(some, flat);
                std::vector<unsigned> expected;
                if (corners == 4) {
                    expected = triangulatePolygon(some);
                } else {
                    earClipLookingAtEveryPoint(flat, expected);
                }
                ASSERT_EQ(splitter.split(some), expected) << what << ", its first " << corners << " corners";
            }
        }
    }
}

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

// Quads of every kind, each in both windings and as given (not only clockwise): random corners in
// the plane, twisted ones in space as projected, corners on a small grid (which fall on each
// other's sides, on the diagonals and on each other), corners repeated, on one line or at one
// point, and corners that are no number or infinite.
std::vector<Outline> quadsOfEveryKind(std::mt19937& random)
{
    std::uniform_real_distribution<double> coordinate(-1.0, 1.0);
    std::uniform_int_distribution<int> gridStep(-2, 2), corner(0, 3);
    std::vector<Outline> quads;
    for (int k = 0; k < 5000; ++k) {
        Outline plane, grid, repeated, line;
        std::vector<vector3D> twisted;
        const double slope = coordinate(random);
        for (int c = 0; c < 4; ++c) {
            plane.push_back({coordinate(random), coordinate(random)});
            twisted.push_back(vector3D::make(coordinate(random), coordinate(random), coordinate(random)));
            grid.push_back({double(gridStep(random)), double(gridStep(random))});
            const double x = coordinate(random);
            line.push_back({x, slope * x});
        }
        repeated = plane;
        repeated[size_t(corner(random))] = repeated[size_t(corner(random))];
        Outline projected;
        projectPolygon2D(twisted, projected);
        quads.insert(quads.end(), {plane, projected, grid, repeated, line});
    }
    const double nan = std::numeric_limits<double>::quiet_NaN(), infinite = std::numeric_limits<double>::infinity();
    quads.push_back(Outline(4, vector2D{0.5, 0.5}));
    quads.push_back({{0, 0}, {0, 0}, {1, 0}, {1, 0}});
    quads.push_back({{0, 0}, {nan, 0}, {1, 1}, {0, 1}});
    quads.push_back({{0, 0}, {1, 0}, {1, 1}, {nan, nan}});
    quads.push_back({{0, 0}, {infinite, 0}, {1, 1}, {0, 1}});
    quads.push_back({{-infinite, 0}, {0, 1}, {infinite, 0}, {0, -1}});
    quads.push_back({{1e300, 1e300}, {-1e300, 1e300}, {-1e300, -1e300}, {1e300, -1e300}});
    quads.push_back({{1e-310, 0}, {0, 1e-310}, {-1e-310, 0}, {0, -1e-310}});
    const size_t given = quads.size();
    for (size_t q = 0; q < given; ++q) {
        quads.emplace_back(quads[q].rbegin(), quads[q].rend());
    }
    return quads;
}

TEST(EarClipping, AQuadIsSplitWithoutAWalkAsTheWalkSplitsIt)
{
    std::mt19937 random(20261217);
    for (const Outline& quad : quadsOfEveryKind(random)) {
        std::vector<unsigned> direct, walked, expected;
        quadEarSplit(quad, direct);
        earClipTriangulate(quad, walked);
        earClipLookingAtEveryPoint(quad, expected);
        ASSERT_EQ(walked, expected);
        ASSERT_EQ(direct, walked) << quad[0].x << " " << quad[0].y << ", " << quad[1].x << " " << quad[1].y << ", "
                                  << quad[2].x << " " << quad[2].y << ", " << quad[3].x << " " << quad[3].y;
    }
}

}  // namespace
