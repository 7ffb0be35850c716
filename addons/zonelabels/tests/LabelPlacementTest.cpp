// Where the labels go: the section line of the current section window cut with the zones of the
// floor plan, each case worked out by hand. The labels' x is the position of the middle of each
// stretch inside a zone along the section's direction (from the plan origin), y the zone's base.
#include <cmath>

#include "CasePrinting.hpp"
#include "RoomtagFixture.hpp"

namespace roomtagtest {
namespace {

using qbtest::PrintTo;

const double Root5 = std::sqrt(5.0);

Zone Kitchen() { return RectZone("101", "Kitchen", 0, 0, 4, 3); }
Zone Living() { return RectZone("102", "Living", 4, 0, 10, 3); }

Section AlongX(double y = 1.5, bool direction = true) { return {SectionA, {{-1, y}, {11, y}}, direction}; }

// A U open to the top: its notch between x 2 and 4 reaches down to y 2.
Zone UShaped()
{
    Zone zone;
    zone.number = "103";
    zone.name = "Study";
    zone.coords = {{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 4}, {0, 4}, {0, 0}};
    return zone;
}

// (0, 0) - (10, 3) with the hole (4, 1) - (6, 2) as its second part.
Zone WithHole()
{
    Zone zone;
    zone.number = "105";
    zone.name = "Hall";
    zone.coords = {{0, 0}, {10, 0}, {10, 3}, {0, 3}, {0, 0}, {4, 1}, {6, 1}, {6, 2}, {4, 2}, {4, 1}};
    zone.ends = {5, 10};
    return zone;
}

// (0, 0) - (10, 4) whose top has a notch with its tip at (5, 2): a section at y 2 only touches the
// outline there.
Zone NotchedAtTwo()
{
    Zone zone;
    zone.number = "106";
    zone.name = "Gallery";
    zone.coords = {{0, 0}, {10, 0}, {10, 4}, {6, 4}, {5, 2}, {4, 4}, {0, 4}, {0, 0}};
    return zone;
}

Zone Moved(Zone zone, int story, double bottom, double height)
{
    zone.story = story;
    zone.bottom = bottom;
    zone.height = height;
    return zone;
}

Zone OnLayer(Zone zone, int layer)
{
    zone.layer = layer;
    return zone;
}

struct PlacementCase {
    const char* name;
    Section section;
    std::vector<Zone> zones;
    std::vector<double> storyLevels;
    std::vector<Expected> labels;
};

const std::string KitchenText = "101\nKitchen";
const std::string LivingText = "102\nLiving";

const PlacementCase PlacementCases[] = {
    {"TwoZonesAlongX", AlongX(), {Kitchen(), Living()}, {0.0}, {{2, 0, KitchenText}, {7, 0, LivingText}}},
    {"DirectionFlagReversesX", AlongX(1.5, false), {Kitchen(), Living()}, {0.0},
     {{-2, 0, KitchenText}, {-7, 0, LivingText}}},
    {"UShapedZoneGivesTwoLabels", {SectionA, {{-1, 3}, {7, 3}}, true}, {UShaped()}, {0.0},
     {{1, 0, "103\nStudy"}, {5, 0, "103\nStudy"}}},
    {"ZoneOnHiddenLayerGivesNone", AlongX(), {OnLayer(Kitchen(), HiddenLayer)}, {0.0}, {}},
    {"OnlyTheVisibleZone", AlongX(), {OnLayer(Kitchen(), HiddenLayer), Living()}, {0.0}, {{7, 0, LivingText}}},
    // (-1, 0) -> (5, 3) enters the kitchen at (0, 0.5) and leaves it at (4, 2.5): middle (2, 1.5),
    // along the unit direction (2, 1) / sqrt 5.
    {"DiagonalSection", {SectionA, {{-1, 0}, {5, 3}}, true}, {Kitchen()}, {0.0}, {{5.5 / Root5, 0, KitchenText}}},
    {"DiagonalSectionReversed", {SectionA, {{-1, 0}, {5, 3}}, false}, {Kitchen()}, {0.0},
     {{-5.5 / Root5, 0, KitchenText}}},
    // The circle meets y 1.5 at 5 -/+ sqrt 6.75; the stretch between has its middle at 5.
    {"HalfDiscWithArcEdge", AlongX(), {HalfDisc()}, {0.0}, {{5, 0, "104\nBay"}}},
    // Above the arc's top the section meets nothing.
    {"HalfDiscMissedAboveItsTop", AlongX(3.5), {HalfDisc()}, {0.0}, {}},
    {"ZoneWithHole", AlongX(), {WithHole()}, {0.0}, {{2, 0, "105\nHall"}, {8, 0, "105\nHall"}}},
    // The tip of the notch touches the section line: the outline is not passed there.
    {"OutlineTouchingTheLineAtAVertex", AlongX(2.0), {NotchedAtTwo()}, {0.0},
     {{2.5, 0, "106\nGallery"}, {7.5, 0, "106\nGallery"}}},
    {"ZoneOnUpperStory", AlongX(), {Moved(Kitchen(), 1, 0.5, 3.0)}, {0.0, 3.0}, {{2, 3.5, KitchenText}}},
    // Four coordinates are two segments, each cut on its own and in memo order.
    {"TwoSegmentSectionLine", {SectionA, {{-1, 1.5}, {5, 1.5}, {5, 1.5}, {11, 1.5}}, true}, {Kitchen(), Living()},
     {0.0}, {{2, 0, KitchenText}, {4.5, 0, LivingText}, {7.5, 0, LivingText}}},
    // A trailing coordinate without a partner is not used.
    {"TrailingCoordinateUnused", {SectionA, {{-1, 1.5}, {11, 1.5}, {50, 50}}, true}, {Kitchen(), Living()}, {0.0},
     {{2, 0, KitchenText}, {7, 0, LivingText}}},
    {"SegmentInsideAZone", {SectionA, {{1, 1.5}, {3, 1.5}}, true}, {Kitchen()}, {0.0}, {{2, 0, KitchenText}}},
    {"NoZoneCrossed", AlongX(5.0), {Kitchen(), Living()}, {0.0}, {}},
    // A second zone at the same place gives the same positions: only the first zone's labels.
    {"SamePlaceOnce", AlongX(), {Kitchen(), RectZone("201", "Copy", 0, 0, 4, 3)}, {0.0}, {{2, 0, KitchenText}}},
    // Along the lower side of the zone the stretch counts as inside, along the upper side not.
    {"AlongTheLowerSide", AlongX(0.0), {Kitchen()}, {0.0}, {{2, 0, KitchenText}}},
    {"AlongTheUpperSide", AlongX(3.0), {Kitchen()}, {0.0}, {}},
};

class Placement : public RoomtagTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, LabelsTheStretchesInsideZones)
{
    const PlacementCase& c = GetParam();
    std::vector<json> elements = {SectionElement(c.section)};
    for (const Zone& zone : c.zones)
        elements.push_back(ZoneElement(zone));
    LoadProject(elements, SectionA, c.storyLevels);

    EXPECT_EQ(RunCommand(), NoError);
    ExpectLabels(c.labels);
    EXPECT_EQ(State().currentDatabase.type, HostSectionDatabase) << "the section window is current again";
    if (c.labels.empty()) {
        EXPECT_EQ(ReportAlerts(), std::vector<std::string>{NoZoneAlert});
        EXPECT_TRUE(UndoNames().empty());
    } else {
        EXPECT_TRUE(ReportTexts().empty());
        EXPECT_EQ(UndoNames(), std::vector<std::string>{StepName});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Placement, testing::ValuesIn(PlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the section's height range ------------------------------------------------------------------

struct RangeCase {
    const char* name;
    int vertRange;
    double storyLevel;
    double bottom;
    double height;
    bool labelled;
};

// The section shows 0 to 3 when its range flag is 1; touching the range counts as inside.
const RangeCase RangeCases[] = {
    {"BaseAtTheUpperLimit", 1, 3.0, 0.0, 3.0, true},
    {"BaseAboveTheUpperLimit", 1, 3.1, 0.0, 3.0, false},
    {"TopAtTheLowerLimit", 1, 0.0, -5.0, 5.0, true},
    {"TopBelowTheLowerLimit", 1, 0.0, -5.0, 4.9, false},
    {"WithinTheRange", 1, 0.0, 1.0, 1.0, true},
    {"NoRangeNoTest", 0, 3.1, 0.0, 3.0, true},
    {"OtherFlagNoTest", 2, 0.0, -5.0, 4.9, true},
};

class HeightRange : public RoomtagTest, public testing::WithParamInterface<RangeCase> {};

TEST_P(HeightRange, ZonesOutsideTheShownRangeAreSkipped)
{
    const RangeCase& c = GetParam();
    Section section = AlongX();
    section.vertRange = c.vertRange;
    section.lower = 0.0;
    section.upper = 3.0;
    const int story = c.storyLevel != 0.0 ? 1 : 0;
    LoadProject({SectionElement(section), ZoneElement(Moved(Kitchen(), story, c.bottom, c.height))}, SectionA,
                {0.0, c.storyLevel != 0.0 ? c.storyLevel : 6.0});

    EXPECT_EQ(RunCommand(), NoError);
    if (c.labelled)
        ExpectLabels({{2, c.storyLevel + c.bottom, KitchenText}});
    else
        ExpectLabels({});
}

INSTANTIATE_TEST_SUITE_P(Cases, HeightRange, testing::ValuesIn(RangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- runs ------------------------------------------------------------------------------------------

TEST_F(RoomtagTest, TheMenuRunTwiceLeavesTwoCopiesOfEveryLabel)
{
    LoadProject({SectionElement(AlongX()), ZoneElement(Kitchen())});
    RunCommand();
    RunCommand();
    ExpectLabels({{2, 0, KitchenText}, {2, 0, KitchenText}});
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{StepName, StepName}));
}

TEST_F(RoomtagTest, LabelsGoIntoTheCurrentSectionWindowOnly)
{
    LoadProject({SectionElement(AlongX()), SectionElement({SectionB, {{-1, 1.0}, {11, 1.0}}, false}),
                 ZoneElement(Kitchen())},
                SectionB);
    RunCommand();
    ExpectLabels({{-2, 0, KitchenText}}, SectionB);
    ExpectLabels({}, SectionA);
    EXPECT_TRUE(TextsIn("floorPlan").empty());
}

TEST_F(RoomtagTest, TheFloorPlanCurrentStoresTheSettingsAndLabelsNothing)
{
    LoadProject({SectionElement(AlongX()), ZoneElement(Kitchen())}, "floorPlan");
    EXPECT_EQ(RunCommand({{{"do", "clickItem"}, {"dialog", SettingsDialog}, {"item", 31}},
                          {{"do", "ok"}, {"dialog", SettingsDialog}}}),
              NoError);
    EXPECT_EQ(ReportTexts(), std::vector<std::string>{NotSectionLine});
    EXPECT_TRUE(ReportAlerts().empty());
    EXPECT_TRUE(UndoNames().empty());
    EXPECT_TRUE(TextsIn("floorPlan").empty());
    EXPECT_TRUE(TextsIn(SectionA).empty());
    EXPECT_EQ(State().currentDatabase.type, HostFloorPlanDatabase);
    ASSERT_TRUE(StoredPreferences().has_value());
    EXPECT_EQ(ValueAt<UInt8>(StoredPreferences()->data, 50), 1) << "OK still stores the settings";
}

TEST_F(RoomtagTest, CancelStoresNothingAndLabelsNothing)
{
    LoadProject({SectionElement(AlongX()), ZoneElement(Kitchen())});
    const std::vector<char> before = StoredPreferences()->data;
    EXPECT_EQ(RunCommand({{{"do", "clickItem"}, {"dialog", SettingsDialog}, {"item", 31}},
                          {{"do", "cancel"}, {"dialog", SettingsDialog}}}),
              NoError);
    EXPECT_EQ(StoredPreferences()->data, before);
    EXPECT_TRUE(TextsIn(SectionA).empty());
    EXPECT_TRUE(UndoNames().empty());
    EXPECT_TRUE(ReportTexts().empty());
}

}  // namespace
}  // namespace roomtagtest
