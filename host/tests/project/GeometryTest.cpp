// The plane-geometry library, each function against a table of cases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HostAPI/Geometry.h"

namespace {

using namespace Geometry;
// Tolerance for angles, lengths and single coordinates; ExpectNear uses the looser 1e-7 for whole
// points.
constexpr double Tol = 1e-9;

// Compares both components of a point with 1e-7 and tags each failure with the name, so a failing
// row of a case table can be told apart.
void ExpectNear(const Coord& actual, const Coord& expected, const std::string& name)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-7) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-7) << name;
}

TEST(Geometry, ComputeFiCoversTheFullTurn)
{
    struct Case {
        Coord from, to;
        double fi;
    };
    // ComputeFi gives the direction of from→to counter-clockwise from +x in [0, 2π): a target just
    // below the x axis, y = -1e-12, wraps to 2π - 1e-12 rather than going negative, and coincident
    // points give 0.
    const std::vector<Case> cases = {
        {{0, 0}, {1, 0}, 0.0},          {{0, 0}, {0, 1}, PI / 2},     {{0, 0}, {-1, 0}, PI},
        {{0, 0}, {0, -1}, 3 * PI / 2},  {{1, 1}, {2, 2}, PI / 4},     {{0, 0}, {1, -1e-12}, 2 * PI - 1e-12},
        {{5, 5}, {5, 5}, 0.0},          {{0, 0}, {-1, -1}, 5 * PI / 4},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ComputeFi(c.from, c.to), c.fi, 1e-9) << c.to.x << "," << c.to.y;
}

TEST(Geometry, RelativeViewAndCornerAngles)
{
    struct Case {
        Vector a, b;
        double rel;
    };
    // The relative angle is signed, positive counter-clockwise, and lies in (-π, π]: the row with
    // b = (-1, -0.0) expects π, so a negative zero y does not flip the result to -π.
    const std::vector<Case> cases = {
        {{1, 0}, {0, 1}, PI / 2},  {{1, 0}, {0, -1}, -PI / 2}, {{1, 0}, {-1, 0}, PI},
        {{1, 0}, {-1, -0.0}, PI},  {{1, 0}, {2, 0}, 0.0},      {{0, 1}, {-1, 1}, PI / 4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GetVectorsRelAngle(c.a, c.b), c.rel, Tol) << c.b.x << "," << c.b.y;
        // The same vectors are anchored at (3, 4), so the view angle must equal the relative angle
        // and the corner angle its absolute value, whatever the common origin.
        Coord origin{3, 4};
        Coord a = AddVectors(origin, c.a), b = AddVectors(origin, c.b);
        EXPECT_NEAR(GetViewAngle(origin, a, b), c.rel, Tol);
        EXPECT_NEAR(GetCornerAngle(origin, a, b), std::fabs(c.rel), Tol);
    }
}

TEST(Geometry, VectorOperations)
{
    // Dot product: 1·3 + 2·4 = 11.
    EXPECT_NEAR(MulsVectors({1, 2}, {3, 4}), 11.0, Tol);
    EXPECT_NEAR(MulvVectors({1, 0}, {0, 1}), 1.0, Tol);
    // (3, 4) has length 5, so the unit vector is (0.6, 0.8); the zero vector must come back as
    // zero instead of dividing by its length.
    ExpectNear(UnitVector({3, 4}), {0.6, 0.8}, "unit");
    ExpectNear(UnitVector({0, 0}), {0, 0}, "unit of zero");
    // NormVector turns a vector 90° counter-clockwise: +x becomes +y.
    ExpectNear(NormVector({1, 0}), {0, 1}, "normal turns left");
    ExpectNear(MiddleCoord({0, 0}, {2, 4}), {1, 2}, "middle");
    EXPECT_NEAR(Dist({0, 0}, {3, 4}), 5.0, Tol);
    Vector3D cross = MulvVectors3D({1, 0, 0}, {0, 1, 0});
    EXPECT_NEAR(cross.z, 1.0, Tol);
    // √(1 + 4 + 4) = 3.
    EXPECT_NEAR(Dist3D({0, 0, 0}, {1, 2, 2}), 3.0, Tol);

    struct Case {
        Vector3D a, b;
        double angle;
    };
    // The 3D angle is unsigned, in [0, π]; a zero vector gives 0, and (1,0,1) against +x has
    // cosine 1/√2, so π/4.
    const std::vector<Case> angles = {
        {{1, 0, 0}, {0, 0, 1}, PI / 2}, {{1, 0, 0}, {1, 0, 0}, 0.0}, {{1, 0, 0}, {-1, 0, 0}, PI},
        {{0, 0, 0}, {1, 0, 0}, 0.0},    {{1, 0, 1}, {1, 0, 0}, PI / 4},
    };
    for (const Case& c : angles)
        EXPECT_NEAR(GetVectors3DAngle(c.a, c.b), c.angle, Tol);
}

TEST(Geometry, RotationFollowsTheRightHandRule)
{
    struct Case {
        Vector3D v, axis;
        double angle;
        Vector3D expected;
    };
    // Rotation by the right-hand rule: +z turned π/2 about +x goes to -y. The axis (0,0,2) shows
    // that the axis length does not scale the turn, and a zero axis leaves the vector as it was.
    const std::vector<Case> cases = {
        {{0, 0, 1}, {1, 0, 0}, PI / 2, {0, -1, 0}},
        {{0, 0, 1}, {1, 0, 0}, -PI / 2, {0, 1, 0}},
        {{1, 0, 0}, {0, 0, 2}, PI / 2, {0, 1, 0}},
        {{0, 0, 1}, {0, 0, 0}, 1.0, {0, 0, 1}},  // no axis: unchanged
        {{0, 0, 1}, {1, 1, 0}, PI, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        Vector3D v = c.v;
        TMRotateVect(&v, c.axis, c.angle);
        EXPECT_NEAR(v.x, c.expected.x, Tol);
        EXPECT_NEAR(v.y, c.expected.y, Tol);
        EXPECT_NEAR(v.z, c.expected.z, Tol);
    }
}

TEST(Geometry, PlanesGiveTheHeightAbovePlanPoints)
{
    Plane plane{};
    // A zero normal defines no plane, so set-up is refused.
    EXPECT_FALSE(SetUpGenPlane(&plane, {0, 0, 0}, {0, 0, 0}));
    struct Case {
        Coord3D origin;
        Vector3D normal;
        Coord at;
        double z;
    };
    // Normal (-1,0,1) through the origin gives the plane z = x, so z = 2 at x = 2. Normal (0,-1,1)
    // through (1,1,1) gives z = y, so 3 at y = 3.
    const std::vector<Case> cases = {
        {{0, 0, 3}, {0, 0, 1}, {5, 7}, 3.0},
        {{0, 0, 0}, {-1, 0, 1}, {2, 0}, 2.0},      // rises 1 per metre towards +x
        {{1, 1, 1}, {0, -1, 1}, {0, 3}, 3.0},
        {{0, 0, 4}, {1, 0, 0}, {2, 2}, 4.0},       // vertical plane: origin's z
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetUpGenPlane(&plane, c.origin, c.normal));
        Coord3D p = PlaneCoord3D(plane, c.at);
        EXPECT_NEAR(p.z, c.z, Tol);
        // Only z is derived; the plan coordinates of the result are the ones given.
        EXPECT_NEAR(p.x, c.at.x, Tol);
    }
}

TEST(Geometry, SectorPointTestWithBoundariesAndTolerance)
{
    // Segment from (0,0) to (10,0). beg and end say whether each end point counts: with beg 0 the
    // start (0,0) misses, with end 0 the end (10,0) misses. With eps 1e-5, y = 0.00001 and a point
    // 0.000005 past the end still count, y = 0.00002 does not, and eps 5 takes in (5,-3).
    const Sector s{{0, 0}, {10, 0}};
    struct Case {
        Coord c;
        Int32 beg, end;
        double eps;
        bool on;
    };
    const std::vector<Case> cases = {
        {{5, 0}, 1, 1, 1e-5, true},       {{5, 0.00001}, 1, 1, 1e-5, true}, {{5, 0.00002}, 1, 1, 1e-5, false},
        {{0, 0}, 1, 1, 1e-5, true},       {{0, 0}, 0, 1, 1e-5, false},      {{10, 0}, 1, 0, 1e-5, false},
        {{10.000005, 0}, 1, 1, 1e-5, true}, {{10.1, 0}, 1, 1, 1e-5, false}, {{-0.1, 0}, 1, 1, 1e-5, false},
        {{5, -3}, 1, 1, 5.0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSectorPointIntersect(s, c.c, c.beg, c.end, c.eps), c.on) << c.c.x << "," << c.c.y;
    // A segment of length 0 is its begin point.
    EXPECT_TRUE(IsSectorPointIntersect({{1, 1}, {1, 1}}, {1, 1}, 1, 1, 1e-5));
    // 0.1 away from a zero-length segment is outside the 1e-5 tolerance.
    EXPECT_FALSE(IsSectorPointIntersect({{1, 1}, {1, 1}}, {1, 1.1}, 1, 1, 1e-5));
}

TEST(Geometry, OffsetSegmentsMoveToTheRightForPositiveDistances)
{
    // A positive distance moves the segment to the right of its direction: heading +x, the right
    // is -y, so both ends go to y = -1.5.
    Sector moved = CalcWithSector({{0, 0}, {4, 0}}, 1.5);
    ExpectNear(moved.c1, {0, -1.5}, "begin");
    ExpectNear(moved.c2, {4, -1.5}, "end");
    moved = CalcWithSector({{0, 0}, {0, 2}}, 1.0);
    ExpectNear(moved.c1, {1, 0}, "right of +y is +x");
    moved = CalcWithSector({{0, 0}, {0, 2}}, -1.0);
    ExpectNear(moved.c2, {-1, 2}, "a negative distance moves to the left");
}

TEST(Geometry, LineAndSegmentCrossings)
{
    struct Case {
        Sector a, b;
        bool linesMeet;
        bool sectorsMeet;  // boundary 1
        bool sectorsMeetOpen;
        Coord at;
    };
    // XLinesEps treats both segments as infinite lines. XSectors with boundary 1 counts the end
    // points and with 0 does not, so a touch at an end is a crossing only in the first case.
    // Parallel and collinear pairs both report no crossing.
    const std::vector<Case> cases = {
        {{{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, true, true, true, {1, 1}},
        {{{0, 0}, {1, 0}}, {{2, -1}, {2, 1}}, true, false, false, {2, 0}},   // lines meet beyond the end
        {{{0, 0}, {2, 0}}, {{2, -1}, {2, 1}}, true, true, false, {2, 0}},    // touches at an end
        {{{0, 0}, {2, 0}}, {{0, 1}, {2, 1}}, false, false, false, {0, 0}},   // parallel
        {{{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, false, false, false, {0, 0}},   // collinear overlap
    };
    for (const Case& c : cases) {
        Coord at{};
        EXPECT_EQ(XLinesEps(c.a, c.b, &at, 1e-6), c.linesMeet);
        // The crossing point is checked only when a crossing is expected.
        if (c.linesMeet)
            ExpectNear(at, c.at, "lines");
        EXPECT_EQ(XSectors(c.a, c.b, 1, &at), c.sectorsMeet);
        if (c.sectorsMeet)
            ExpectNear(at, c.at, "sectors");
        // A null output point is accepted when only the yes/no answer is wanted.
        EXPECT_EQ(XSectors(c.a, c.b, 0, nullptr), c.sectorsMeetOpen);
    }
}

TEST(Geometry, SegmentAndRayCrossings)
{
    // The ray starts at c1 and runs through c2 without end.
    const Sector ray{{0, 0}, {1, 0}};  // from the origin towards +x
    struct Case {
        Sector s;
        bool meets;
        Coord at;
    };
    const std::vector<Case> cases = {
        {{{3, -1}, {3, 1}}, true, {3, 0}},
        {{{-3, -1}, {-3, 1}}, false, {}},        // behind the ray's start
        {{{3, 0}, {3, 1}}, true, {3, 0}},        // at the segment's end
        {{{3, 0.00001}, {3, 1}}, true, {3, 0}},  // within eps2 of the end
        {{{3, 0.001}, {3, 1}}, false, {}},
        {{{1, 1}, {5, 1}}, false, {}},           // parallel
        {{{0, -1}, {0, 1}}, true, {0, 0}},       // at the ray's start
    };
    for (const Case& c : cases) {
        Coord at{};
        // Both tolerances are 1e-5: an end 0.00001 off the ray still meets it, 0.001 off does not.
        EXPECT_EQ(XSectorRayEps(c.s, ray, 1, &at, 1e-5, 1e-5), c.meets) << c.s.c1.x << "," << c.s.c1.y;
        if (c.meets)
            ExpectNear(at, c.at, "ray");
    }
}

TEST(Geometry, ArcsFromTwoPointsAndAnAngle)
{
    struct Case {
        Coord beg, end;
        double angle;
        Coord centre;
        double radius;
        double length;
    };
    // A positive angle runs counter-clockwise and a negative one sets reflected. Last row: chord 2
    // and angle π/2 give r = 1/sin(π/4) = √2, a centre 1 to the left of the chord's midpoint at
    // (1,1), and a length of r·|angle| = √2·π/2.
    const std::vector<Case> cases = {
        {{1, 0}, {0, 1}, PI / 2, {0, 0}, 1.0, PI / 2},
        {{0, 1}, {1, 0}, -PI / 2, {0, 0}, 1.0, PI / 2},
        {{-1, 0}, {1, 0}, -PI, {0, 0}, 1.0, PI},
        {{0, 0}, {2, 0}, PI / 2, {1, 1}, std::sqrt(2.0), std::sqrt(2.0) * PI / 2},  // centre left of the chord
    };
    for (const Case& c : cases) {
        GenArc arc = SetGenArc(c.beg, c.end, c.angle);
        ExpectNear(arc.origo, c.centre, "centre");
        EXPECT_NEAR(arc.r, c.radius, 1e-9);
        EXPECT_NEAR(GenArcLength(arc), c.length, 1e-9);
        EXPECT_EQ(arc.reflected, c.angle < 0);
    }
    // A zero angle gives radius 0, and such an arc accepts no point.
    GenArc flat = SetGenArc({0, 0}, {1, 0}, 0.0);
    EXPECT_EQ(flat.r, 0.0);
    EXPECT_FALSE(ValidGenArcPoint(flat, {0.5, 0}));
}

TEST(Geometry, ArcRangeTestsLookOnlyAtTheAngle)
{
    // ValidGenArcPoint tests only the direction of the point from the centre, so (5,5) and
    // (0.1,0.1) are in range although they are off the circle. IsGenArcPointOn also needs the
    // distance to be r within eps. The clockwise arc over the same quadrant must answer the same.
    const GenArc quarter = SetGenArc({1, 0}, {0, 1}, PI / 2);  // first quadrant, counter-clockwise
    const GenArc quarterCw = SetGenArc({0, 1}, {1, 0}, -PI / 2);
    struct Case {
        Coord c;
        bool inRange;
        bool onArc;
    };
    const std::vector<Case> cases = {
        {{std::sqrt(0.5), std::sqrt(0.5)}, true, true},
        {{5, 5}, true, false},          // in the range, far from the circle
        {{0.1, 0.1}, true, false},
        {{-1, 0}, false, false},        // on the circle, outside the range
        {{1, 0}, true, true},           // an end
        {{1, -0.001}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidGenArcPoint(quarter, c.c), c.inRange) << c.c.x << "," << c.c.y;
        EXPECT_EQ(ValidGenArcPoint(quarterCw, c.c), c.inRange) << c.c.x << "," << c.c.y;
        EXPECT_EQ(IsGenArcPointOn(quarter, c.c, 1e-5), c.onArc) << c.c.x << "," << c.c.y;
    }
    // A wider eps of 1e-4 takes in a point just 0.00001 below the start of the range.
    EXPECT_TRUE(ValidGenArcPointEps(quarter, {1, -0.00001}, 1e-4));
}

TEST(Geometry, ArcCrossingsWithSegmentsRaysAndArcs)
{
    const GenArc upper = SetGenArc({1, 0}, {-1, 0}, PI);  // upper half of the unit circle
    struct Case {
        Sector s;
        Int32 segmentBits;
        Int32 rayBits;
    };
    // The result is a bit set: 1 for the first crossing along the segment, 2 for the second. At y
    // = 0.5 the circle is met at x = ±√0.75. The segment starting at (0,0.5) lies inside the
    // circle, so only bit 2 is set. The vertical segment ends at y = 0.5 inside the circle, but
    // the ray goes on to (-0.5, √0.75).
    const std::vector<Case> cases = {
        {{{-2, 0.5}, {2, 0.5}}, 3, 3},   // crosses twice
        {{{0, 0.5}, {2, 0.5}}, 2, 2},    // starts inside: only the second crossing
        {{{-2, -0.5}, {2, -0.5}}, 0, 0}, // crosses the lower half only
        {{{-2, 1}, {2, 1}}, 1, 1},       // tangent at the top: one point
        {{{-2, 2}, {2, 2}}, 0, 0},
        {{{-0.5, 0}, {-0.5, 0.5}}, 0, 2},// the segment stops short, the ray goes on (its second root)
    };
    for (const Case& c : cases) {
        Coord first{}, second{};
        EXPECT_EQ(XGenArcSectorEps(upper, c.s, &first, &second, 1e-5), c.segmentBits) << c.s.c1.x << "," << c.s.c1.y;
        EXPECT_EQ(XGenArcRayEps(upper, c.s, &first, &second, 1e-5), c.rayBits) << c.s.c1.x << "," << c.s.c1.y;
    }
    Coord first{}, second{};
    // At y = 0.6, x = ±0.8 because 0.64 + 0.36 = 1; the crossing nearer the segment's start at x =
    // -2 is returned as first.
    ASSERT_EQ(XGenArcSectorEps(upper, {{-2, 0.6}, {2, 0.6}}, &first, &second, 1e-5), 3);
    ExpectNear(first, {-0.8, 0.6}, "first along the segment");
    ExpectNear(second, {0.8, 0.6}, "second");

    struct ArcCase {
        GenArc other;
        Int32 count;
    };
    // The unit circle and the circle of radius 1 around (1,0) meet at (0.5, ±√0.75). Only the
    // upper point lies on both upper halves; the other arc's lower half holds only the lower
    // point, and the same circle gives no count.
    const std::vector<ArcCase> arcs = {
        {SetGenArc({2, 0}, {0, 0}, PI), 1},          // circle around (1,0): meets the upper half once
        {SetGenArc({0, 0}, {2, 0}, PI), 0},          // its lower half: the crossing is below
        {SetGenArc({3, 0}, {5, 0}, PI), 0},          // far away
        {SetGenArc({1, 0}, {-1, 0}, -PI), 0},        // same circle, other half: concentric
    };
    for (const ArcCase& c : arcs)
        EXPECT_EQ(XGenArcsEps(upper, c.other, &first, &second, 1e-5), c.count);
    ASSERT_EQ(XGenArcsEps(upper, SetGenArc({2, 0}, {0, 0}, PI), &first, &second, 1e-5), 1);
    ExpectNear(first, {0.5, std::sqrt(0.75)}, "arc crossing");
}

}  // namespace
