// The plan geometry of gutters and downspouts, case by case as computed by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "ZR_GutterGeometry.hpp"

namespace gutter_geometry_test {
namespace {

// Checks the plan geometry that places gutters and downspouts against values worked out by hand.
// It covers offsetting an eave group outwards, the gutter shape and end caps taken from that
// group, and turning and placing a downspout from a click. It also covers keeping a click within a
// gutter's length and the length of the downspout's pipe. Each function is called on plain
// coordinates, and the table-driven cases name themselves through SCOPED_TRACE so a failing row
// can be found. Eps is the tolerance for every near comparison, since the expected values are
// exact hand results.
constexpr double Eps = 1e-9;
constexpr double Pi = 3.141592653589793;

// Packs four points as an eave group: q1 to q2 is the eave itself, and q0 and q3 are the far ends
// of the sides that meet it at q1 and q2, as every case below uses them.
ZR_EaveCorners Corners(ZR_Coord q0, ZR_Coord q1, ZR_Coord q2, ZR_Coord q3) { return {{q0, q1, q2, q3}}; }

void ExpectCoord(const ZR_Coord& actual, const ZR_Coord& expected)
{
    EXPECT_NEAR(actual.x, expected.x, Eps);
    EXPECT_NEAR(actual.y, expected.y, Eps);
}

// One row of the offset table: the pivot line and side flag given to the call, the offset A, the
// eave group before the call and the group expected after it.
struct OffsetCase {
    const char* name;
    ZR_Sector pivot;
    Int32 sideFlag;
    double a;
    ZR_EaveCorners corners;
    ZR_EaveCorners expected;
};

// A 10 x 4 shed roof rising away from its eave on y = 0; the eave group as the eave search gives
// it for the outline drawn counter-clockwise and clockwise.
const ZR_Sector ShedPivot{{0, 0}, {10, 0}};
// Both drawing orders give the same result below, because the call reorders the group so that
// walking from q1 to q2 keeps the roof (y > 0) on the left.
const ZR_EaveCorners ShedCcw = Corners({0, 4}, {0, 0}, {10, 0}, {10, 4});
const ZR_EaveCorners ShedCw = Corners({10, 4}, {10, 0}, {0, 0}, {0, 4});

TEST(OffsetEaveCorners, MovesTheEaveOutwardsAndOrdersItWithTheRoofOnItsLeft)
{
    // In the hip row, an offset of 0.1 moves the eave to y = -0.1. The hip through (3,3) and (0,0)
    // is y = x, which meets that line at (-0.1, -0.1), and the hip y = 10 - x meets it at (10.1,
    // -0.1). The flag 0x100 acts as 0, so only its low byte counts.
    const OffsetCase cases[] = {
        {"counter-clockwise, A 0", ShedPivot, 1, 0.0, ShedCcw, ShedCcw},
        {"counter-clockwise, A 0.1", ShedPivot, 1, 0.1, ShedCcw, Corners({0, 4}, {0, -0.1}, {10, -0.1}, {10, 4})},
        {"clockwise, A 0.1", ShedPivot, 1, 0.1, ShedCw, Corners({0, 4}, {0, -0.1}, {10, -0.1}, {10, 4})},
        {"negative A moves under the roof", ShedPivot, 1, -0.1, ShedCcw, Corners({0, 4}, {0, 0.1}, {10, 0.1}, {10, 4})},
        // The same eave of a roof that rises to the right of a pivot line drawn the other way.
        {"pivot reversed, side flag 0", {{10, 0}, {0, 0}}, 0, 0.1, ShedCcw, Corners({0, 4}, {0, -0.1}, {10, -0.1}, {10, 4})},
        {"only the low byte of the side flag", {{10, 0}, {0, 0}}, 0x100, 0.1, ShedCcw,
         Corners({0, 4}, {0, -0.1}, {10, -0.1}, {10, 4})},
        // A hip eave: the ends slide along the 45 degree hip lines.
        {"hip ends follow the hips", ShedPivot, 1, 0.1, Corners({3, 3}, {0, 0}, {10, 0}, {7, 3}),
         Corners({3, 3}, {-0.1, -0.1}, {10.1, -0.1}, {7, 3})},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZR_EaveCorners corners = c.corners;
        // A false return aborts the whole test, since the corners would then not have been moved.
        ASSERT_TRUE(ZR_OffsetEaveCorners(c.pivot, c.sideFlag, c.a, corners));
        for (int i = 0; i < 4; ++i)
            ExpectCoord(corners.q[i], c.expected.q[i]);
    }
}

TEST(OffsetEaveCorners, ANeighbouringSideAlongTheEaveHasNoIntersection)
{
    // The side from (-5,0) to (0,0) lies on the eave line, so the eave moved by A runs parallel to
    // it and never meets it. The call reports false, and the corners must come back untouched.
    ZR_EaveCorners corners = Corners({-5, 0}, {0, 0}, {10, 0}, {10, 4});
    const ZR_EaveCorners before = corners;
    EXPECT_FALSE(ZR_OffsetEaveCorners(ShedPivot, 1, 0.1, corners));
    for (int i = 0; i < 4; ++i)
        ExpectCoord(corners.q[i], before.q[i]);
}

// length runs along the eave, angle is its direction in radians, left and right are the cap angles
// in degrees, and position is where the gutter starts.
struct ShapeCase {
    const char* name;
    ZR_EaveCorners corners;
    double halfSize;
    double length, angle, left, right;
    Int16 leftCap, rightCap;
    ZR_Coord position;
};

TEST(ShapeOfGutter, LengthAngleEndCapsAndPosition)
{
    // A cap angle is how far each neighbouring side turns from the perpendicular to the eave: the
    // hip side from (0,0) to (3,3) runs at 45 degrees instead of 90, giving -45, and the mirrored
    // side gives 45. In these rows a cap flag is 1 just where that end's angle is 0. The position
    // is q1 moved by the half size to the outer side, for example (0,-0.07) for the shed and
    // (10.05,0) for the eave running north at x = 10.
    const ShapeCase cases[] = {
        {"perpendicular ends", ShedCcw, 0.07, 10, 0, 0, 0, 1, 1, {0, -0.07}},
        {"hip corners", Corners({3, 3}, {0, 0}, {10, 0}, {7, 3}), 0.07, 10, 0, -45, 45, 0, 0, {0, -0.07}},
        {"east eave of a hip roof", Corners({7, 3}, {10, 0}, {10, 6}, {7, 3}), 0.05, 6, Pi / 2, -45, 45, 0, 0,
         {10.05, 0}},
        {"north eave, drawn westwards", Corners({10, 2}, {10, 6}, {0, 6}, {0, 2}), 0.1, 10, Pi, 0, 0, 1, 1, {10, 6.1}},
        {"acute corner", Corners({1, 1}, {0, 0}, {10, 0}, {10, 4}), 0, 10, 0, -45, 0, 0, 1, {0, 0}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ZR_GutterShape shape = ZR_ShapeOfGutter(c.corners, c.halfSize);
        EXPECT_NEAR(shape.length, c.length, Eps);
        EXPECT_NEAR(shape.angle, c.angle, Eps);
        EXPECT_NEAR(shape.leftCapAngle, c.left, Eps);
        EXPECT_NEAR(shape.rightCapAngle, c.right, Eps);
        EXPECT_EQ(shape.leftCap, c.leftCap);
        EXPECT_EQ(shape.rightCap, c.rightCap);
        ExpectCoord(shape.position, c.position);
    }
}

// The click, the gutter's origin and direction and the distance r, followed by the expected turn,
// outlet offset, position and distance along the gutter.
struct DrainCase {
    const char* name;
    ZR_Coord click;
    ZR_Coord gutter;
    double gutterAngle;
    double r;
    double angle, offset;
    ZR_Coord position;
    double along;
};

TEST(PlaceDrain, TurnsToTheGutterAndStandsAtRFromItsAxis)
{
    // The downspout takes the gutter's direction when the click lies left of the axis or on it,
    // and that direction plus Pi when the click lies to the right. The offset is the click's
    // distance from the axis less r: 1 - 0.1 = 0.9, or 0 - 0.1 = -0.1 on the axis. The position is
    // the click's foot on the axis moved by that offset to the downspout's left, giving (5,0.9) or
    // (5,-0.1). The distance along is unsigned, so a click 2 behind the origin gives 2.
    const DrainCase cases[] = {
        {"left of the gutter", {5, 1}, {0, 0}, 0, 0.1, 0, 0.9, {5, 0.9}, 5},
        {"right of the gutter", {5, -1}, {0, 0}, 0, 0.1, Pi, 0.9, {5, -0.9}, 5},
        {"on the axis", {5, 0}, {0, 0}, 0, 0.1, 0, -0.1, {5, -0.1}, 5},
        {"gutter turned by 90 degrees", {-1, 4}, {0, 0}, Pi / 2, 0.2, Pi / 2, 0.8, {-0.8, 4}, 4},
        {"behind the gutter's origin", {-2, 1}, {0, 0}, 0, 0.1, 0, 0.9, {-2, 0.9}, 2},
    };
    for (const DrainCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ZR_DrainPlacement placement = ZR_PlaceDrain(c.click, c.gutter, c.gutterAngle, c.r);
        EXPECT_NEAR(placement.angle, c.angle, Eps);
        EXPECT_NEAR(placement.outletOffset, c.offset, Eps);
        ExpectCoord(placement.position, c.position);
        EXPECT_NEAR(ZR_DistanceAlongGutter(c.click, c.gutter, c.gutterAngle), c.along, Eps);
    }
}

TEST(ClickWithinGutter, AClickBeyondAnEndMovesAlongTheAxisToThatEnd)
{
    struct Case {
        const char* name;
        ZR_Coord gutter;
        double gutterAngle;
        double length;
        ZR_Coord click;
        ZR_Coord kept;
    };
    const double r = std::sqrt(0.5);  // a unit step along a gutter at 45 degrees
    // The click's coordinate along the axis is clamped to 0..length while its distance across is
    // kept. For the gutter at (2,1) pointing west, (3,0) lies 1 before the begin and moves to
    // (2,0), and (-3,2) lies 5 along a length of 4 and moves to (-2,2). The slanting click lies 3
    // along and 1 to the right, and it moves back to 2 along. With no length, every click lands
    // across from the origin.
    const Case cases[] = {
        {"between the ends", {0, 0}, 0, 10, {4, -1}, {4, -1}},
        {"at the begin", {0, 0}, 0, 10, {0, 1}, {0, 1}},
        {"at the far end", {0, 0}, 0, 10, {10, 1}, {10, 1}},
        {"before the begin", {0, 0}, 0, 10, {-0.5, -1}, {0, -1}},
        {"past the far end", {0, 0}, 0, 10, {12, 1}, {10, 1}},
        {"before the begin of a turned gutter", {2, 1}, Pi, 4, {3, 0}, {2, 0}},
        {"past the end of a turned gutter", {2, 1}, Pi, 4, {-3, 2}, {-2, 2}},
        {"past the end of a slanting gutter", {1, 1}, Pi / 4, 2, {1 + 3 * r + r, 1 + 3 * r - r}, {1 + 2 * r + r, 1 + 2 * r - r}},
        {"a gutter without a length", {0, 0}, 0, 0, {3, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectCoord(ZR_ClickWithinGutter(c.click, c.gutter, c.gutterAngle, c.length), c.kept);
    }
}

TEST(PipeLength, TakesOffTheOutletTheLeaderHeadAndTheElbowWithItsAngleInDegrees)
{
    ZR_DrainPipe pipe;
    pipe.height = 3.0;
    pipe.outletUpper = 0.1;
    pipe.outletMiddle = 0.2;
    pipe.outletLower = 0.1;
    // 3.0 less the outlet's three parts, 0.1 + 0.2 + 0.1, gives 2.6.
    EXPECT_NEAR(ZR_PipeLength(pipe), 2.6, Eps);
    pipe.headLeader = true;
    pipe.headLeaderHeight = 0.3;
    // The head leader takes off its height: 2.6 - 0.3 = 2.3.
    EXPECT_NEAR(ZR_PipeLength(pipe), 2.3, Eps);
    pipe.elbow = true;
    pipe.crossSize = 0.1;
    pipe.elbowAngleDegrees = 60.0;
    pipe.elbowLower = 0.2;
    pipe.elbowUpper = 0.1;
    // At 60 degrees the elbow takes off crossSize times sin 60 (0.1 * sqrt 3 / 2), elbowLower
    // times cos 60 (0.5 * 0.2) and elbowUpper (0.1).
    EXPECT_NEAR(ZR_PipeLength(pipe), 2.3 - (0.1 * std::sqrt(3.0) / 2.0 + 0.5 * 0.2 + 0.1), Eps);
}

}  // namespace
}  // namespace gutter_geometry_test
