// The change-layer button moves the selected elements to the chosen layer in one undo step;
// elements on locked layers or outside the current window stay. The palette follows the
// selection: its layer's row is chosen and the button works while something is selected.
#include "CasePrinting.hpp"
#include "StrataflipFixture.hpp"

namespace strataflip_test {
namespace {

using qbtest::PrintTo;

// Rows of the layer list: 1 "ArchiCAD Layer" (1), 2 "doors" (3), 3 "Furniture" (5),
// 4 "Structure" (6), 5 "Walls" (2).
constexpr short FirstLayerRow = 1;
constexpr short DoorsRow = 2;
constexpr short FurnitureRow = 3;
constexpr short StructureRow = 4;
constexpr short WallsRow = 5;

// The order that ElementLayers reports: the walls, doors and structure objects, then the section
// text, which lies outside the current window.
const char* const Elements[] = {WallsObject, DoorsObject, StructureObject, SectionText};

class ChangeLayer : public StrataflipTest {
protected:
    // Every test starts with the palette open and an empty report, so the report checks see only
    // what the test itself causes.
    void SetUp() override
    {
        StrataflipTest::SetUp();
        Toggle();
        host->Report().lines.clear();
    }
    // The layers of the four elements: the walls, doors and structure objects and the section text.
    std::vector<Int16> ElementLayers()
    {
        std::vector<Int16> layers;
        for (const char* guid : Elements)
            layers.push_back(ElementLayer(guid));
        return layers;
    }
    const sim::UndoStep& OnlyStep()
    {
        // Exactly one undo step must have been recorded, and its name must end with the palette's
        // step title.
        EXPECT_EQ(UndoNames(), std::vector<std::string>{"Quillbrook: Change Layers"});
        return host->UndoSteps().at(0);
    }
};

// The walls object is on layer 2, the doors object on 3, the structure object on 6 (a locked
// layer) and the section text on 2.
const std::vector<Int16> StartLayers = {2, 3, 6, 2};

TEST_F(ChangeLayer, MovesTheSelectedElementInOneUndoStep)
{
    SelectElements({WallsObject});
    SelectRow(DoorsRow);
    ClickItem(ChangeLayerItem);
    // Only the walls object moves, from layer 2 to layer 3, the layer of the doors row.
    EXPECT_EQ(ElementLayers(), (std::vector<Int16>{3, 3, 6, 2}));
    EXPECT_EQ(OnlyStep().result, NoError);
    EXPECT_TRUE(ReportTexts().empty());

    // One undo reverts the whole step.
    ASSERT_TRUE(host->Undo());
    EXPECT_EQ(ElementLayers(), StartLayers);
}

struct Move {
    const char* name;
    std::vector<std::string> selection;
    short targetRow;
    std::vector<Int16> layers;  // of the four elements afterwards
    GSErrCode result;
    std::vector<std::string> report;
};

class Moves : public ChangeLayer, public testing::WithParamInterface<Move> {};

TEST_P(Moves, ChangeTheLayerOfTheElementsThatMayChange)
{
    const Move& c = GetParam();
    SelectElements(c.selection);
    SelectRow(c.targetRow);
    ClickItem(ChangeLayerItem);
    EXPECT_EQ(ElementLayers(), c.layers);
    EXPECT_EQ(OnlyStep().result, c.result);
    EXPECT_EQ(ReportTexts(), c.report);
    EXPECT_TRUE(ReportAlerts().empty());
}

// A locked source layer or another window skips the element without an error. A locked target
// fails the first change, and that error ends the loop, so the doors object is never tried.
INSTANTIATE_TEST_SUITE_P(
    Cases, Moves,
    testing::Values(
        Move{"TwoElementsToTheFirstLayer", {WallsObject, DoorsObject}, FirstLayerRow, {1, 1, 6, 2}, NoError, {}},
        Move{"OntoAHiddenLayer", {DoorsObject}, FurnitureRow, {2, 5, 6, 2}, NoError, {}},
        Move{"AnElementOnALockedLayerStays", {StructureObject, WallsObject}, DoorsRow, {3, 3, 6, 2}, NoError, {}},
        Move{"AnElementOfAnotherWindowStays", {SectionText, DoorsObject}, FirstLayerRow, {2, 1, 6, 2}, NoError, {}},
        Move{"TheSameLayerChangesNothing", {WallsObject}, WallsRow, StartLayers, NoError, {}},
        Move{"ALockedTargetStopsAtTheFirstElement",
             {WallsObject, DoorsObject},
             StructureRow,
             StartLayers,
             APIERR_LOCKEDLAY,
             {"ZR_mPalette::ChangeSelElemsLayer:ACAPI_Element_Change error (-2130312913)."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeLayer, AFailedChangeEndsTheStepAndKeepsTheEarlierMoves)
{
    SelectElements({WallsObject, DoorsObject});
    SelectRow(FurnitureRow);
    // The first change passes and the second fails. Walls is already on layer 5 when doors fails,
    // so that earlier move is kept while the step answers the error.
    host->FailNext("ACAPI_Element_Change", NoError);
    host->FailNext("ACAPI_Element_Change", APIERR_GENERAL);
    ClickItem(ChangeLayerItem);
    EXPECT_EQ(ElementLayers(), (std::vector<Int16>{5, 3, 6, 2}));
    EXPECT_EQ(OnlyStep().result, APIERR_GENERAL);
    EXPECT_EQ(ReportTexts(), std::vector<std::string>{"ZR_mPalette::ChangeSelElemsLayer:ACAPI_Element_Change error (-2130313215)."});
}

TEST_F(ChangeLayer, ATargetLayerThatNoLongerExistsMovesNothing)
{
    SelectElements({WallsObject});
    SelectRow(FurnitureRow);
    // Resetting entry 4 removes layer 5, the Furniture layer. LayerExists then fails before any
    // element is touched.
    State().attributes[HostLayerID].entries.at(4).reset();  // deleted since the list was built
    ClickItem(ChangeLayerItem);
    EXPECT_EQ(ElementLayers(), StartLayers);
    EXPECT_EQ(OnlyStep().result, APIERR_BADINDEX);
    EXPECT_EQ(ReportTexts(), std::vector<std::string>{"ZR_mPalette::ChangeSelElemsLayer: no layer 5 to move the elements to."});
}

TEST_F(ChangeLayer, WithoutAChosenRowNothingMoves)
{
    SelectElements({WallsObject});
    // With no chosen row the selected value is 0, which LayerExists rejects because it is below 1.
    ClickItem(RefreshItem);  // the rebuilt list has no chosen row
    ClickItem(ChangeLayerItem);
    EXPECT_EQ(ElementLayers(), StartLayers);
    EXPECT_EQ(OnlyStep().result, APIERR_BADINDEX);
    EXPECT_EQ(ReportTexts(), std::vector<std::string>{"ZR_mPalette::ChangeSelElemsLayer: no layer 0 to move the elements to."});
}

TEST_F(ChangeLayer, WithNothingSelectedTheStepChangesNothing)
{
    SelectRow(DoorsRow);
    ClickItem(ChangeLayerItem);  // before the host told of any selection the button works
    EXPECT_EQ(ElementLayers(), StartLayers);
    // An empty selection still runs the step. The read turns no-selection into NoError and returns
    // before the mode and target checks.
    EXPECT_EQ(OnlyStep().result, NoError);
    EXPECT_TRUE(ReportTexts().empty());
}

TEST_F(ChangeLayer, ASelectionThatCannotBeReadEndsTheStep)
{
    SelectElements({WallsObject});
    SelectRow(DoorsRow);
    // The failed read becomes the step's result before any element is looked at.
    host->FailNext("HostGetSelection", APIERR_MEMFULL);
    ClickItem(ChangeLayerItem);
    EXPECT_EQ(ElementLayers(), StartLayers);
    EXPECT_EQ(OnlyStep().result, APIERR_MEMFULL);
}

TEST_F(ChangeLayer, TheSelectionChoosesItsLayersRowAndEnablesTheButton)
{
    struct Step {
        std::vector<std::string> selection;
        short row;
        bool enabled;
    };
    // SectionText lies on layer 2, so it chooses the walls row even though it is outside the
    // current window. An empty selection disables the button without clearing the row.
    const Step steps[] = {
        {{WallsObject}, WallsRow, true},
        {{StructureObject, DoorsObject}, StructureRow, true},  // the first selected element's layer
        {{}, StructureRow, false},                             // the row stays
        {{DoorsObject}, DoorsRow, true},
        {{SectionText}, WallsRow, true},
    };
    for (const Step& step : steps) {
        SelectElements(step.selection);
        EXPECT_EQ(SelectedRow(), step.row) << step.selection.size() << " elements";
        EXPECT_EQ(ChangeLayerEnabled(), step.enabled) << step.selection.size() << " elements";
    }
    // Following the selection records no undo step.
    EXPECT_TRUE(host->UndoSteps().empty());
}

TEST_F(ChangeLayer, AnElementWhoseHeaderCannotBeReadLeavesTheRowSilently)
{
    SelectElements({WallsObject});
    // Only the next header read fails, while DoorsObject is selected. Layer 0 leaves the walls row
    // chosen, and the same selection made again then reaches the doors row.
    host->FailNext("HostGetElementHeader", APIERR_BADID);
    SelectElements({DoorsObject});
    EXPECT_EQ(SelectedRow(), WallsRow);
    EXPECT_TRUE(ChangeLayerEnabled());
    EXPECT_TRUE(ReportTexts().empty());
    SelectElements({DoorsObject});
    EXPECT_EQ(SelectedRow(), DoorsRow);
}

TEST_F(ChangeLayer, InCombinationModeTheButtonIsDisabledAndNoRowFollowsTheSelection)
{
    ShowCombinations();
    SelectElements({WallsObject});
    EXPECT_FALSE(ChangeLayerEnabled());
    // In combination mode the selection chooses no row. The layer flags keep their start values,
    // because no combination was chosen.
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_EQ(AllLayerFlags(), (std::vector<Int16>{0, 0, 0, -1, HostLayerFlag_Hidden, HostLayerFlag_Locked}));

    ShowLayers();
    EXPECT_TRUE(ChangeLayerEnabled());
    // Emptying the selection in layer mode disables the button. Switching modes back and forth
    // keeps it disabled, because each switch recomputes it from the stored selection flag.
    SelectElements({});
    ShowCombinations();
    ShowLayers();
    EXPECT_FALSE(ChangeLayerEnabled());
}

TEST_F(ChangeLayer, AHiddenPaletteDoesNotFollowTheSelection)
{
    // While the palette is closed it ignores selection changes, so after reopening no row is
    // chosen.
    Toggle();  // closes it
    SelectElements({WallsObject});
    SelectElements({});
    Toggle();
    EXPECT_EQ(SelectedRow(), 0);
}

class ChangeLayerWithoutFilter : public ChangeLayer {
protected:
    sim::HostOptions Options() const override
    {
        sim::HostOptions options = ChangeLayer::Options();
        // Without HostFilterElement, MayChange is false for every element.
        options.omittedFunctions.insert("HostFilterElement");
        return options;
    }
};

TEST_F(ChangeLayerWithoutFilter, AHostWithoutTheElementFilterMovesNothing)
{
    SelectElements({WallsObject});
    SelectRow(DoorsRow);
    // The walls object stays on layer 2, and the step still answers NoError.
    ClickItem(ChangeLayerItem);
    EXPECT_EQ(ElementLayers(), StartLayers);
    EXPECT_EQ(OnlyStep().result, NoError);
    EXPECT_TRUE(ReportTexts().empty());
}

}  // namespace
}  // namespace strataflip_test
