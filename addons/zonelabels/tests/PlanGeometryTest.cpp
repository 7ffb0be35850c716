// Roomtag's plan geometry on its own: the inside test by the half-open rule and the cut of one
// section segment with a zone's edges.
#include <gtest/gtest.h>

#include <cmath>

#include "CasePrinting.hpp"
#include "HostAPI/Geometry.h"
#include "ZR_InsideTest.hpp"
#include "ZR_SectionCut.hpp"

namespace roomtagtest {
namespace {

using qbtest::PrintTo;
using Geometry::Coord;

GS::Array<ZR_Section> Polygon(const std::vector<Coord>& vertices)
{
    GS::Array<ZR_Section> edges;
    for (size_t i = 0; i < vertices.size(); ++i)
        edges.Push(ZR_Section(Geometry::Sector{vertices[i], vertices[(i + 1) % vertices.size()]}));
    return edges;
}

// The half of the circle around (5, 0) with radius 3 above the x axis, drawn from (2, 0) to (8, 0)
// and back along the arc, travelled either way round.
GS::Array<ZR_Section> HalfDiscSections(bool clockwise)
{
    GS::Array<ZR_Section> edges;
    if (clockwise) {
        edges.Push(ZR_Section(Geometry::SetGenArc({2, 0}, {8, 0}, -Geometry::PI)));
        edges.Push(ZR_Section(Geometry::Sector{{8, 0}, {2, 0}}));
    } else {
        edges.Push(ZR_Section(Geometry::Sector{{2, 0}, {8, 0}}));
        edges.Push(ZR_Section(Geometry::SetGenArc({8, 0}, {2, 0}, Geometry::PI)));
    }
    return edges;
}

struct InsideCase {
    const char* name;
    std::vector<Coord> polygon;  // empty: the half disc
    Coord point;
    bool inside;
};

const std::vector<Coord> Square = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
// A notch in the top whose tip (5, 2) touches the line y = 2 from above.
const std::vector<Coord> Notched = {{0, 0}, {10, 0}, {10, 4}, {6, 4}, {5, 2}, {4, 4}, {0, 4}};
// A diamond whose left and right corners lie on the line y = 2.
const std::vector<Coord> Diamond = {{2, 0}, {4, 2}, {2, 4}, {0, 2}};
// A step whose lower side runs along the line y = 1 between x 2 and 4.
const std::vector<Coord> Step = {{0, 0}, {2, 0}, {2, 1}, {4, 1}, {4, 3}, {0, 3}};

const InsideCase InsideCases[] = {
    {"SquareCentre", Square, {2, 1.5}, true},
    {"SquareLeftOf", Square, {-1, 1.5}, false},
    {"SquareRightOf", Square, {5, 1.5}, false},
    {"LowerSideCountsInside", Square, {2, 0}, true},
    {"UpperSideCountsOutside", Square, {2, 3}, false},
    {"RayTouchesANotchTip", Notched, {2.5, 2}, true},
    {"RightOfTheNotchTip", Notched, {7.5, 2}, true},
    {"RayThroughTwoPassingCorners", Diamond, {-1, 2}, false},
    {"BetweenTwoPassingCorners", Diamond, {2, 2}, true},
    {"RayAlongASide", Step, {1, 1}, true},
    {"RightOfTheStep", Step, {5, 1}, false},
    {"AboveTheStepSide", Step, {3, 2}, true},
    {"BelowTheStepSide", Step, {3, 0.5}, false},
};

class InsideTest : public testing::TestWithParam<InsideCase> {};

TEST_P(InsideTest, CountsEachCrossingOnce)
{
    const InsideCase& c = GetParam();
    EXPECT_EQ(ZR_IsInside(Polygon(c.polygon), c.point), c.inside);
}

INSTANTIATE_TEST_SUITE_P(Straight, InsideTest, testing::ValuesIn(InsideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArcInsideTest, BothWaysRoundTheHalfDiscCountTheArcOnce)
{
    struct Case {
        Coord point;
        bool inside;
    };
    const Case cases[] = {
        {{5, 1.5}, true},   {{2.5, 1.5}, true},  {{7.5, 1.5}, true}, {{1, 1.5}, false}, {{9, 1.5}, false},
        {{5, 2.99}, true},  {{5, 3.0}, false},   {{1, 3.0}, false},  {{5, -0.5}, false}, {{3, 0}, true},
        {{8.1, 0.0}, false}, {{1.9, 0.0}, false},
    };
    for (bool clockwise : {false, true})
        for (const Case& c : cases)
            EXPECT_EQ(ZR_IsInside(HalfDiscSections(clockwise), c.point), c.inside)
                << (clockwise ? "clockwise " : "counter-clockwise ") << c.point.x << ", " << c.point.y;
}

TEST(ArcInsideTest, AnArcAcrossTheTopAndTheBottomOfItsCircle)
{
    // The disc of radius 5 around the origin with its left cut off at x -3: the arc runs from
    // (-3, -4) counter-clockwise through the bottom (0, -5), (5, 0) and the top (0, 5) to (-3, 4).
    GS::Array<ZR_Section> edges;
    edges.Push(ZR_Section(Geometry::SetGenArc({-3, -4}, {-3, 4}, 2.0 * Geometry::PI - 2.0 * std::atan2(4.0, 3.0))));
    edges.Push(ZR_Section(Geometry::Sector{{-3, 4}, {-3, -4}}));
    EXPECT_TRUE(ZR_IsInside(edges, {0, 0}));
    EXPECT_TRUE(ZR_IsInside(edges, {4.9, 0}));
    EXPECT_TRUE(ZR_IsInside(edges, {-2.9, 3.9}));
    EXPECT_FALSE(ZR_IsInside(edges, {-3.5, 0}));
    EXPECT_FALSE(ZR_IsInside(edges, {0, 5}));
    EXPECT_TRUE(ZR_IsInside(edges, {0, -4.99}));
    EXPECT_FALSE(ZR_IsInside(edges, {0, 5.01}));
}

ZR_ZoneLabel Template(double level)
{
    ZR_ZoneLabel label;
    label.SetTexts(u"Kitchen", u"101", level);
    return label;
}

TEST(SectionCutTest, OneLabelPerStretchInsideAtItsMiddle)
{
    GS::Array<ZR_ZoneLabel> labels;
    CutSectionSegment(ZR_Section({-1, 1.5}, {11, 1.5}, true), Polygon(Square), Template(0.5), labels);
    ASSERT_EQ(labels.GetSize(), 1u);
    EXPECT_DOUBLE_EQ(labels[0].x, 2.0);
    EXPECT_DOUBLE_EQ(labels[0].y, 0.5);
    EXPECT_STREQ(labels[0].name, "Kitchen");
    EXPECT_STREQ(labels[0].number, "101");
}

TEST(SectionCutTest, TheDirectionFlagMirrorsX)
{
    for (bool direction : {true, false}) {
        GS::Array<ZR_ZoneLabel> labels;
        CutSectionSegment(ZR_Section({11, 1.5}, {-1, 1.5}, direction), Polygon(Square), Template(0.0), labels);
        ASSERT_EQ(labels.GetSize(), 1u);
        EXPECT_DOUBLE_EQ(labels[0].x, direction ? -2.0 : 2.0);
    }
}

TEST(SectionCutTest, LabelsAtTheSamePlaceAreKeptOnce)
{
    GS::Array<ZR_ZoneLabel> labels;
    CutSectionSegment(ZR_Section({-1, 1.5}, {11, 1.5}, true), Polygon(Square), Template(0.0), labels);
    CutSectionSegment(ZR_Section({-1, 1.5 + 1e-6}, {11, 1.5 + 1e-6}, true), Polygon(Square), Template(0.0), labels);
    EXPECT_EQ(labels.GetSize(), 1u);
    CutSectionSegment(ZR_Section({-1, 1.5}, {11, 1.5}, true), Polygon(Square), Template(1.0), labels);
    EXPECT_EQ(labels.GetSize(), 2u) << "another level is another place";
}

TEST(SectionCutTest, ASegmentWithoutLengthLabelsNothing)
{
    GS::Array<ZR_ZoneLabel> labels;
    CutSectionSegment(ZR_Section({2, 1.5}, {2, 1.5}, true), Polygon(Square), Template(0.0), labels);
    EXPECT_TRUE(labels.IsEmpty());
}

}  // namespace
}  // namespace roomtagtest
