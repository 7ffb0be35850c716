// Choosing a layer combination in the list applies its layer states at once (outside any undo
// step), each time the choice changes to it; failures are written to the report.
#include "StrataflipFixture.hpp"

namespace strataflip_test {
namespace {

// Layers 1 to 6 after each combination (4 is a hole).
const std::vector<Int16> OnlyWalls = {H, 0, H, -1, H, H};
const std::vector<Int16> Plan = {L, H, 0, -1, 0, H | L};

// Rows of the combination list: the first combination stays first.
constexpr short PlanRow = 1;
constexpr short OnlyWallsRow = 2;

class Combinations : public StrataflipTest {
protected:
    void SetUp() override
    {
        StrataflipTest::SetUp();
        Toggle();
        ShowCombinations();
        host->Report().lines.clear();
    }
};

TEST_F(Combinations, AChosenCombinationSetsEveryLayersFlags)
{
    SelectRow(PlanRow);
    EXPECT_EQ(AllLayerFlags(), Plan);
    SelectRow(OnlyWallsRow);
    EXPECT_EQ(AllLayerFlags(), OnlyWalls);
    EXPECT_TRUE(ReportTexts().empty());
    EXPECT_TRUE(host->UndoSteps().empty());
}

TEST_F(Combinations, ChoosingACombinationAgainAppliesItAgain)
{
    SelectRow(PlanRow);
    SetLayerFlags(1, 0);  // changed elsewhere since
    SetLayerFlags(6, 0);
    SelectRow(OnlyWallsRow);
    SetLayerFlags(3, 0);
    SelectRow(PlanRow);
    EXPECT_EQ(AllLayerFlags(), Plan);
}

TEST_F(Combinations, TheLayerListShowsTheAppliedStates)
{
    SelectRow(PlanRow);
    ShowLayers();
    EXPECT_EQ(Rows(), (std::vector<Row>{{Locked, NotHidden, "ArchiCAD Layer", 1},
                                        {NotLocked, NotHidden, "doors", 3},
                                        {NotLocked, NotHidden, "Furniture", 5},
                                        {Locked, Hidden, "Structure", 6},
                                        {NotLocked, Hidden, "Walls", 2}}));
}

TEST_F(Combinations, AStatusOfADeletedLayerIsReportedAndTheOthersAreSet)
{
    auto& stats = State().attributes[HostLayerCombID].entries.at(0)->layerStats;
    stats.insert(stats.begin() + 1, HostLayerStat{4, H, 0});
    State().attributes[HostLayerCombID].entries.at(0)->record.layerComb.lNumb = Int16(stats.size());
    SelectRow(PlanRow);
    EXPECT_EQ(AllLayerFlags(), Plan);
    EXPECT_EQ(ReportTexts(), std::vector<std::string>{"Unable to get the layer definition : -2130312914"});
    EXPECT_TRUE(ReportAlerts().empty());
}

TEST_F(Combinations, OnlyTheStatusesTheHostHandedOverAreRead)
{
    // The record counts more statuses than the details hold.
    State().attributes[HostLayerCombID].entries.at(0)->record.layerComb.lNumb = 400;
    SelectRow(PlanRow);
    EXPECT_EQ(AllLayerFlags(), Plan);
    EXPECT_TRUE(ReportTexts().empty());

    // ... or fewer: only that many are applied.
    for (Int16 index : {1, 2, 3, 5, 6})
        SetLayerFlags(index, 0);
    State().attributes[HostLayerCombID].entries.at(1)->record.layerComb.lNumb = 2;
    SelectRow(OnlyWallsRow);
    EXPECT_EQ(AllLayerFlags(), (std::vector<Int16>{H, 0, 0, -1, 0, 0}));
}

// A failing read of the combination writes its report line; the layers stay as they are.
struct ApplyFailure {
    const char* function;
    const char* line;
    friend void PrintTo(const ApplyFailure& c, std::ostream* os) { *os << c.function; }
};

class ApplyFailures : public Combinations, public testing::WithParamInterface<ApplyFailure> {};

TEST_P(ApplyFailures, AreReportedWithoutAlertAndChangeNothing)
{
    host->FailNext(GetParam().function, APIERR_GENERAL);
    SelectRow(PlanRow);
    EXPECT_EQ(ReportTexts(), std::vector<std::string>{GetParam().line});
    EXPECT_TRUE(ReportAlerts().empty());
    EXPECT_EQ(AllLayerFlags(), (std::vector<Int16>{0, 0, 0, -1, H, L}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplyFailures,
                         testing::Values(ApplyFailure{"ACAPI_Attribute_Search", "ACAPI_Attribute_Search : -2130313215"},
                                         ApplyFailure{"ACAPI_Attribute_Get", "ACAPI_Attribute_Get : -2130313215"},
                                         ApplyFailure{"HostGetAttributeDetails", "ACAPI_Attribute_Get : -2130313215"}),
                         [](const auto& info) { return std::string(info.param.function); });

// Setting a layer's flags fails: its report line, and the other layers are still set.
struct SetFailure {
    const char* function;
    int passing;  // calls that pass before the one for layer 2
    const char* line;
    friend void PrintTo(const SetFailure& c, std::ostream* os) { *os << c.function; }
};

class SetFailures : public Combinations, public testing::WithParamInterface<SetFailure> {};

TEST_P(SetFailures, AreReportedAndTheOtherLayersAreSet)
{
    host->FailNext(GetParam().function, NoError, GetParam().passing);
    host->FailNext(GetParam().function, APIERR_GENERAL);
    SelectRow(PlanRow);
    EXPECT_EQ(ReportTexts(), std::vector<std::string>{GetParam().line});
    EXPECT_EQ(AllLayerFlags(), (std::vector<Int16>{L, 0, 0, -1, 0, H | L}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetFailures,
    // Reads: the combination, then layer 1; changes: layer 1.
    testing::Values(SetFailure{"ACAPI_Attribute_Get", 2, "Unable to get the layer definition : -2130313215"},
                    SetFailure{"HostModifyAttribute", 1, "Unable to modify the layer : -2130313215"}),
    [](const auto& info) { return std::string(info.param.function); });

}  // namespace
}  // namespace strataflip_test
