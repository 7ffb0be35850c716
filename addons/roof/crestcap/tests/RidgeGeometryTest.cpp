// The ridge search's geometry on its own: the shared part of two sides and the tile values.
#include <gtest/gtest.h>

#include <cmath>

#include "ZR_RidgeSearch.hpp"
#include "ZR_RidgeTile.hpp"

namespace {

struct SharedCase {
    const char* name;
    ZR_3DPoint a1, a2, b1, b2;
    bool shared;
    // With b first, the same end points are expected, though possibly in reverse order.
    ZR_3DPoint p1, p2;  // the shared part, as found with a first
};

TEST(CommonSegment, FindsTheSharedPartWhateverTheOrderOfSidesAndEnds)
{
    // Sides whose plan lines coincide but lie at other heights share nothing, and neither do sides
    // meeting only at one point. A shared length of 0.09 is rejected while 0.11 is kept.
    const SharedCase cases[] = {
        {"the same side, opposite directions", {10, 3, 5}, {0, 3, 5}, {0, 3, 5}, {10, 3, 5}, true, {10, 3, 5}, {0, 3, 5}},
        {"b inside a", {10, 3, 5}, {0, 3, 5}, {2, 3, 5}, {6, 3, 5}, true, {2, 3, 5}, {6, 3, 5}},
        {"overlapping ends", {10, 3, 5}, {0, 3, 5}, {5, 3, 5}, {15, 3, 5}, true, {10, 3, 5}, {5, 3, 5}},
        {"a common end and b inside a", {10, 3, 5}, {0, 3, 5}, {10, 3, 5}, {5, 3, 5}, true, {10, 3, 5}, {5, 3, 5}},
        {"a common end and a inside b", {10, 3, 5}, {5, 3, 5}, {10, 3, 5}, {0, 3, 5}, true, {10, 3, 5}, {5, 3, 5}},
        {"a sloped hip", {0, 0, 3}, {3, 3, 6}, {3, 3, 6}, {0, 0, 3}, true, {0, 0, 3}, {3, 3, 6}},
        {"only one common point", {10, 0, 5}, {10, 3, 5}, {10, 6, 5}, {10, 3, 5}, false, {}, {}},
        {"0.09 shared", {10, 3, 5}, {0, 3, 5}, {9.91, 3, 5}, {12, 3, 5}, false, {}, {}},
        {"0.11 shared", {10, 3, 5}, {0, 3, 5}, {9.89, 3, 5}, {12, 3, 5}, true, {10, 3, 5}, {9.89, 3, 5}},
        {"the same plan, other heights", {10, 3, 5}, {0, 3, 5}, {10, 3, 6}, {0, 3, 6}, false, {}, {}},
    };
    for (const SharedCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZR_3DPoint p1, p2, q1, q2;
        EXPECT_EQ(ZR_CommonSegment(c.a1, c.a2, c.b1, c.b2, p1, p2), c.shared);
        // The other side first gives the same part.
        EXPECT_EQ(ZR_CommonSegment(c.b1, c.b2, c.a1, c.a2, q1, q2), c.shared);
        if (!c.shared)
            continue;
        EXPECT_EQ(p1, c.p1);
        EXPECT_EQ(p2, c.p2);
        const bool sameOrder = q1 == p1 && q2 == p2;
        const bool reversed = q1 == p2 && q2 == p1;
        EXPECT_TRUE(sameOrder || reversed);
    }
}

TEST(TileValues, AVerticalEdgeHasNoTile)
{
    ZR_TileValues values;
    // An edge straight up from (2,2,3) to (2,2,6) has no plan length and gives no tile, yet tilt
    // is still left as a number rather than NaN; an edge of zero length is rejected as well.
    EXPECT_FALSE(ZR_CalcTileValues({2, 2, 3}, {2, 2, 6}, {0, 0.5, std::sqrt(0.75)}, 0.1, 0.01, values));
    EXPECT_FALSE(std::isnan(values.tilt));
    EXPECT_FALSE(ZR_CalcTileValues({2, 2, 3}, {2, 2, 3}, {0, 0, 1}, 0.1, 0.01, values));
}

TEST(RidgeSide, TheTestPointLiesWhereThePlaneFallsAway)
{
    // A plane rising towards y = 3 from its eave on y = 0 (30 degrees).
    const Geometry::Vector3D normal{0.0, -0.5, std::sqrt(0.75)};
    // The side's midpoint (5,3) moves to y = 2.95, towards −y, where the normal's y component of
    // −0.5 points, into the plane below the side.
    const ZR_Coord point = ZR_LowerSidePoint({10, 3, 5}, {0, 3, 5}, normal);
    EXPECT_NEAR(point.x, 5.0, 1e-12);
    EXPECT_NEAR(point.y, 2.95, 1e-12);
    GS::Array<ZR_3DPoint> outline;
    // The outline is closed by repeating its first point.
    for (const ZR_3DPoint& p : {ZR_3DPoint{0, 0, 0}, ZR_3DPoint{10, 0, 0}, ZR_3DPoint{10, 3, 0}, ZR_3DPoint{0, 3, 0},
                                ZR_3DPoint{0, 0, 0}})
        outline.Push(p);
    EXPECT_TRUE(ZR_IsInsideOutline(outline, point));
    // The mirror point across the side, (5,3.05), lies outside the plane.
    EXPECT_FALSE(ZR_IsInsideOutline(outline, {5.0, 3.05}));
}

}  // namespace
