// Where a clicked window or door goes: the free span of its wall between the wall's ends, the
// corners of walls joined to it and the sides of walls butting into it, and the middle of that
// span or a set distance from its nearer end.
#include <cmath>

#include "CasePrinting.hpp"
#include "OpeningshiftFixture.hpp"

namespace openingshifttest {
namespace {

using qbtest::PrintTo;

struct SpanCase {
    const char* name;
    std::vector<nlohmann::json> walls;  // wall 1 holds the window (number 10)
    PaletteItem mode;
    double distance;
    double position;
    double expected;
};

// Wall 1 runs from (0, 0) to (6, 0), 0.3 thick, centred on its reference line.
const nlohmann::json Host = Wall(1, {0, 0}, {6, 0}, 0.3);
// Walls joined at both ends, starting on wall 1's side A: their 0.3 thickness covers 0 to 0.3 and
// 5.7 to 6 of it.
const nlohmann::json JoinedAtBegin = Wall(2, {0.15, 0.15}, {0.15, 5}, 0.3);
const nlohmann::json JoinedAtEnd = Wall(3, {5.85, 0.15}, {5.85, 5}, 0.3);
// A wall butting into wall 1's side, its sides at x = 2.4 and 2.6.
const nlohmann::json Butting = Wall(4, {2.5, 0}, {2.5, 5}, 0.2);
// Centred walls meeting wall 1's ends in L corners: the inner faces at x = 0.15 and 5.85.
const nlohmann::json CornerAtBegin = Wall(5, {0, 0}, {0, 5}, 0.3);
const nlohmann::json CornerAtEnd = Wall(6, {6, -5}, {6, 0}, 0.3);
// A wall crossing wall 1, its sides at x = 2.9 and 3.1.
const nlohmann::json Crossing = Wall(7, {3, -2}, {3, 2}, 0.2);

class Span : public OpeningshiftTest, public testing::WithParamInterface<SpanCase> {};

TEST_P(Span, ClickedWindowMovesWithinTheFreeSpan)
{
    const SpanCase& c = GetParam();
    std::vector<nlohmann::json> elements = c.walls;
    elements.push_back(Opening(10, "window", 1, 1.0, c.position));
    LoadElements(elements);
    TogglePalette();
    ChooseMode(c.mode, c.distance);
    Act({{{"do", "clickItem"}, {"dialog", PaletteId}, {"item", MoveExisting}},
         {{"do", "click"}, {"element", Id(10)}},
         {{"do", "click"}, {"escape", true}}});
    EXPECT_NEAR(PositionOf(10), c.expected, 1e-9);
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Quillbrook: Move Window/Door"});
    EXPECT_TRUE(ReportAlerts().empty()) << ReportAlerts().front();
}

INSTANTIATE_TEST_SUITE_P(
    StraightWalls, Span,
    testing::Values(SpanCase{"Middle", {Host}, MiddleRadio, 0.0, 1.5, 3.0},
                    SpanCase{"MiddleIgnoresTheDistance", {Host}, MiddleRadio, 0.7, 1.5, 3.0},
                    SpanCase{"DistanceFromTheBegin", {Host}, CornerRadio, 0.5, 1.5, 1.0},
                    SpanCase{"DistanceFromTheEnd", {Host}, CornerRadio, 0.5, 4.0, 5.0},
                    SpanCase{"ExactMiddleGoesToTheBegin", {Host}, CornerRadio, 0.5, 3.0, 1.0},
                    SpanCase{"JoinedWallsMiddle", {Host, JoinedAtBegin, JoinedAtEnd}, MiddleRadio, 0.0, 1.5, 3.0},
                    SpanCase{"JoinedWallsFromTheBegin", {Host, JoinedAtBegin, JoinedAtEnd}, CornerRadio, 0.5, 1.5, 1.3},
                    SpanCase{"JoinedWallsFromTheEnd", {Host, JoinedAtBegin, JoinedAtEnd}, CornerRadio, 0.5, 4.0, 4.7},
                    SpanCase{"ButtingWallEndsTheSpan", {Host, Butting}, MiddleRadio, 0.0, 1.5, 1.2},
                    SpanCase{"ButtingWallOnTheOtherSide", {Host, Butting}, MiddleRadio, 0.0, 4.0, 4.3},
                    SpanCase{"ButtingWallNearerEnd", {Host, Butting}, CornerRadio, 0.2, 1.5, 1.7},
                    SpanCase{"LCornerAtTheBeginKeepsTheDistanceFromItsFace", {Host, CornerAtBegin}, CornerRadio, 0.25,
                             1.5, 0.9},
                    SpanCase{"LCornerAtTheEndKeepsTheDistanceFromItsFace", {Host, CornerAtEnd}, CornerRadio, 0.25, 4.0,
                             5.1},
                    SpanCase{"LCornersMiddle", {Host, CornerAtBegin, CornerAtEnd}, MiddleRadio, 0.0, 1.5, 3.0},
                    SpanCase{"CrossingWallEndsTheSpan", {Host, Crossing}, MiddleRadio, 0.0, 1.5, 1.45},
                    SpanCase{"CrossingWallOnTheOtherSide", {Host, Crossing}, CornerRadio, 0.5, 4.5, 4.1}),
    [](const testing::TestParamInfo<SpanCase>& info) { return std::string(info.param.name); });

// A quarter circle of radius 5 around the origin, either way round: positions are arc lengths.
INSTANTIATE_TEST_SUITE_P(
    CurvedWalls, Span,
    testing::Values(SpanCase{"CounterClockwiseMiddle", {Wall(1, {5, 0}, {0, 5}, 0.3, Pi / 2)}, MiddleRadio, 0.0, 1.0,
                             Pi / 4 * 5},
                    SpanCase{"ClockwiseMiddle", {Wall(1, {0, 5}, {5, 0}, 0.3, -Pi / 2)}, MiddleRadio, 0.0, 1.0, Pi / 4 * 5},
                    SpanCase{"CounterClockwiseNearerEnd", {Wall(1, {5, 0}, {0, 5}, 0.3, Pi / 2)}, CornerRadio, 0.5, 1.0,
                             1.0},
                    SpanCase{"ClockwiseFromTheEnd", {Wall(1, {0, 5}, {5, 0}, 0.3, -Pi / 2)}, CornerRadio, 0.5, 7.0,
                             Pi / 2 * 5 - 1.0},
                    // A straight wall leaves the arc's begin along +x: the inner corner lies where
                    // the arc's outer face meets the straight wall's face at y = 0.15.
                    SpanCase{"LCornerWithAStraightWall", {Wall(1, {5, 0}, {0, 5}, 0.3, Pi / 2), Wall(8, {5, 0}, {9, 0}, 0.3)},
                             CornerRadio, 0.5, 1.0, 5 * std::atan2(0.15, std::sqrt(5.15 * 5.15 - 0.15 * 0.15)) + 1.0},
                    // A quarter circle of radius 3 begun tangent to a straight wall, inside it (at x = 2,
                    // its mirror image, and at x = 4): the free span begins where its outer side comes
                    // out of the straight wall, not where the side's circle meets that face behind it.
                    SpanCase{"BegunInsideAStraightWall", {Wall(1, {2, 0}, {5, 3}, 0.3, Pi / 2), Wall(8, {0, 0}, {6, 0}, 0.3)},
                             CornerRadio, 0.5, 1.0, 1.0},
                    SpanCase{"BegunInsideAStraightWallMirrored",
                             {Wall(1, {2, 0}, {-1, 3}, 0.3, -Pi / 2), Wall(8, {4, 0}, {-2, 0}, 0.3)}, CornerRadio, 0.5,
                             1.0, 1.0},
                    SpanCase{"BegunFurtherInsideAStraightWall",
                             {Wall(1, {4, 0}, {7, 3}, 0.3, Pi / 2), Wall(8, {0, 0}, {6, 0}, 0.3)}, CornerRadio, 0.5, 1.0,
                             1.0}),
    [](const testing::TestParamInfo<SpanCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace openingshifttest
