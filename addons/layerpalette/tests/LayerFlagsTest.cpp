// Clicks on the state icons of a row flip the layer's locked or hidden state in the project at
// once (outside any undo step) and the row shows the layer as it then is; clicks elsewhere, and
// any click in combination mode, change nothing.
#include "CasePrinting.hpp"
#include "StrataflipFixture.hpp"

namespace strataflip_test {
namespace {

using qbtest::PrintTo;

// The project's layers 1 to 6 as the fixture has them (4 is a hole).
const std::vector<Int16> StartFlags = {0, 0, 0, -1, H, L};

struct FlagClick {
    const char* name;
    short row;
    Int32 x;
    std::vector<Int16> flags;  // layers 1 to 6 afterwards
    Row shown;                 // the row afterwards
};

class FlagClicks : public StrataflipTest, public testing::WithParamInterface<FlagClick> {};

TEST_P(FlagClicks, FlipTheStateOfTheRowsLayer)
{
    const FlagClick& c = GetParam();
    Toggle();
    ClickRow(c.row, c.x);
    EXPECT_EQ(AllLayerFlags(), c.flags);
    EXPECT_EQ(Rows().at(size_t(c.row - 1)), c.shown);
    EXPECT_EQ(SelectedRow(), c.row);
    EXPECT_TRUE(ReportAlerts().empty());
    EXPECT_TRUE(host->UndoSteps().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlagClicks,
    testing::Values(
        // The first row shows "ArchiCAD Layer" for layer 1 "Main": found by its index all the same.
        FlagClick{"LockTheFirstLayer", 1, 15, {L, 0, 0, -1, H, L}, {Locked, NotHidden, "ArchiCAD Layer", 1}},
        FlagClick{"HideTheFirstLayer", 1, 46, {H, 0, 0, -1, H, L}, {NotLocked, Hidden, "ArchiCAD Layer", 1}},
        FlagClick{"LockDoors", 2, 0, {0, 0, L, -1, H, L}, {Locked, NotHidden, "doors", 3}},
        FlagClick{"LockAtTheColumnsLastPixel", 2, 29, {0, 0, L, -1, H, L}, {Locked, NotHidden, "doors", 3}},
        FlagClick{"ShowFurniture", 3, 30, {0, 0, 0, -1, 0, L}, {NotLocked, NotHidden, "Furniture", 5}},
        FlagClick{"UnlockStructure", 4, 15, {0, 0, 0, -1, H, 0}, {NotLocked, NotHidden, "Structure", 6}},
        FlagClick{"HideStructureKeepsItLocked", 4, 60, {0, 0, 0, -1, H, L | H}, {Locked, Hidden, "Structure", 6}},
        FlagClick{"HideWalls", 5, 46, {0, H, 0, -1, H, L}, {NotLocked, Hidden, "Walls", 2}},
        FlagClick{"NameChangesNothing", 5, 61, StartFlags, {NotLocked, NotHidden, "Walls", 2}},
        FlagClick{"PastTheNameChangesNothing", 3, 400, StartFlags, {NotLocked, Hidden, "Furniture", 5}},
        FlagClick{"LeftOfTheListChangesNothing", 4, -3, StartFlags, {Locked, NotHidden, "Structure", 6}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StrataflipTest, TwoClicksOnAnIconFlipTheStateBack)
{
    Toggle();
    ClickRow(5, 46);
    ClickRow(5, 46);
    EXPECT_EQ(AllLayerFlags(), StartFlags);
    EXPECT_EQ(Rows().at(4), (Row{NotLocked, NotHidden, "Walls", 2}));
}

TEST_F(StrataflipTest, TheRowShowsTheLayerAsItIsAfterAChangeElsewhere)
{
    Toggle();
    SetLayerFlags(2, H);  // hidden since the list was built
    ClickRow(5, 15);
    EXPECT_EQ(LayerFlags(2), H | L);
    EXPECT_EQ(Rows().at(4), (Row{Locked, Hidden, "Walls", 2}));
}

TEST_F(StrataflipTest, ClicksInCombinationModeChangeNoLayer)
{
    Toggle();
    ShowCombinations();
    SelectRow(1);  // applies "Plan"
    for (Int16 index : {1, 2, 3, 5, 6})
        SetLayerFlags(index, 0);
    host->Report().lines.clear();
    for (Int32 x : {0, 15, 46, 100})
        ClickRow(1, x);  // the row stays chosen: no new selection
    EXPECT_EQ(AllLayerFlags(), (std::vector<Int16>{0, 0, 0, -1, 0, 0}));
    EXPECT_TRUE(ReportTexts().empty());
}

// A flip that fails is alerted; the row shows the layer as the project has it.
struct FlipFailure {
    const char* name;
    void (*arrange)(sim::Host& host);
    short row;
    Int32 x;
    const char* alert;
    std::vector<Int16> flags;
    Row shown;
};

class FlipFailures : public StrataflipTest, public testing::WithParamInterface<FlipFailure> {};

TEST_P(FlipFailures, AreAlertedAndTheRowShowsTheRealState)
{
    const FlipFailure& c = GetParam();
    Toggle();
    host->Report().lines.clear();
    c.arrange(*host);
    ClickRow(c.row, c.x);
    EXPECT_EQ(ReportAlerts(), std::vector<std::string>{c.alert});
    EXPECT_EQ(AllLayerFlags(), c.flags);
    EXPECT_EQ(Rows().at(size_t(c.row - 1)), c.shown);
}

void RefuseTheChange(sim::Host& host) { host.FailNext("HostModifyAttribute", APIERR_GENERAL); }
void FailTheRead(sim::Host& host) { host.FailNext("ACAPI_Attribute_Get", APIERR_GENERAL); }
void DeleteFurniture(sim::Host& host)
{
    sim::project::Project(host).State().attributes[HostLayerID].entries.at(4).reset();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlipFailures,
    testing::Values(FlipFailure{"ChangeRefused", RefuseTheChange, 5, 15, "Unable to modify the layer", StartFlags,
                                {NotLocked, NotHidden, "Walls", 2}},
                    FlipFailure{"LayerUnreadable", FailTheRead, 4, 46, "Unable to get the layer definition", StartFlags,
                                {Locked, NotHidden, "Structure", 6}},
                    FlipFailure{"LayerDeletedSinceTheListWasBuilt", DeleteFurniture, 3, 46, "Layer was not found",
                                {0, 0, 0, -1, -1, L}, {NotLocked, Hidden, "Furniture", 5}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace strataflip_test
