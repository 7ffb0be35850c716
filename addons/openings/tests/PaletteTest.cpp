// The palette: its items as the modes enable them, the menu check mark, automatic moving of new
// windows and doors, and the pick loop over existing ones.
#include "DG/DGModel.hpp"
#include "HostAPI/Palettes.h"
#include "OpeningshiftFixture.hpp"
#include "project/ProjectArea.hpp"

namespace openingshifttest {
namespace {

// Wall 1 runs from 0 to 6 and holds window 10 at 1.5 and door 11 at 4.0, both 1 wide. The palette
// is open.
class Palette : public OpeningshiftTest {
protected:
    void SetUp() override
    {
        OpeningshiftTest::SetUp();
        LoadElements({Wall(1, {0, 0}, {6, 0}, 0.3), Opening(10, "window", 1, 1.0, 1.5),
                      Opening(11, "door", 1, 1.0, 4.0)});
        TogglePalette();
    }

    const DG::ItemState& ItemOf(PaletteItem item) const
    {
        const DG::DialogState* palette = LivePalette();
        // Fails the test when the palette is not open.
        EXPECT_NE(palette, nullptr);
        return *palette->FindItem(item);
    }
    bool Enabled(PaletteItem item) const { return ItemOf(item).enabled; }
    double Value(PaletteItem item) const { return ItemOf(item).value; }
    // Reads the check mark of the palette's menu command from the add-on's first menu.
    bool Checked() const { return (addOn->menus[0].itemFlags[1] & HostMenuItem_Checked) != 0; }
    bool Visible() const { return LivePalette() != nullptr && LivePalette()->visible; }
    // The palette's dialog while it exists (its dialog id is not its resource id).
    static const DG::DialogState* LivePalette()
    {
        for (const DG::DialogState* dialog : DG::LiveDialogs())
            if (dialog->resourceId == PaletteId)
                return dialog;
        return nullptr;
    }
    nlohmann::json NewWindow(int number, double position) const
    {
        return Opening(number, "window", 1, 1.0, position);
    }
};

TEST_F(Palette, OpensInTheDefaultModeWithTheCheckMark)
{
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(Checked());
    // A selected radio item reads 1.0.
    EXPECT_EQ(Value(DefaultRadio), 1.0);
    EXPECT_FALSE(Enabled(DistanceEdit));
    EXPECT_FALSE(Enabled(MoveExisting));
    TogglePalette();
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(Checked());
    TogglePalette();
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(Checked());
}

TEST_F(Palette, ModesEnableTheDistanceAndTheCheckButton)
{
    struct Case {
        PaletteItem radio;
        bool distanceEnabled;
        bool checkEnabled;
    };
    // Corner comes again after default to show that the check button is enabled again after
    // default has disabled it.
    for (const Case& c : {Case{MiddleRadio, false, true}, Case{CornerRadio, true, true}, Case{DefaultRadio, false, false},
                          Case{CornerRadio, true, true}}) {
        ChooseMode(c.radio, 0.25);
        EXPECT_EQ(Enabled(DistanceEdit), c.distanceEnabled) << c.radio;
        EXPECT_EQ(Enabled(MoveExisting), c.checkEnabled) << c.radio;
        EXPECT_EQ(Value(c.radio), 1.0);
    }
}

TEST_F(Palette, NewWindowsMoveOnlyInThePositioningModes)
{
    Place(NewWindow(20, 1.5));
    EXPECT_DOUBLE_EQ(PositionOf(20), 1.5) << "the default mode leaves a new window where it was put";

    ChooseMode(MiddleRadio);
    Place(NewWindow(21, 1.5));
    // The middle of the free span from 0 to 6 is 3.0, and a window and a door move there alike.
    EXPECT_DOUBLE_EQ(PositionOf(21), 3.0);
    Place(Opening(22, "door", 1, 1.0, 4.5));
    EXPECT_DOUBLE_EQ(PositionOf(22), 3.0);

    ChooseMode(CornerRadio, 0.5);
    Place(NewWindow(23, 4.0));
    // The window at 4.0 is nearer the end at 6, so it goes to 6 - 0.5 distance - 0.5 half width =
    // 5.0.
    EXPECT_DOUBLE_EQ(PositionOf(23), 5.0);

    ChooseMode(DefaultRadio);
    Place(NewWindow(24, 1.5));
    EXPECT_DOUBLE_EQ(PositionOf(24), 1.5);
    EXPECT_TRUE(ReportAlerts().empty());
}

TEST_F(Palette, ClosingSwitchesAutomaticMovingOff)
{
    ChooseMode(MiddleRadio);
    // Cancelling goes through PanelCloseRequested, which switches automatic placing off.
    Act({{{"do", "cancel"}, {"dialog", PaletteId}}});
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(Checked());
    Place(NewWindow(20, 1.5));
    EXPECT_DOUBLE_EQ(PositionOf(20), 1.5);

    // Shown again it keeps the last radio, but new windows stay until a radio is chosen.
    TogglePalette();
    EXPECT_EQ(Value(MiddleRadio), 1.0);
    Place(NewWindow(21, 1.5));
    EXPECT_DOUBLE_EQ(PositionOf(21), 1.5);
    ChooseMode(CornerRadio, 0.5);
    Place(NewWindow(22, 1.5));
    // Choosing a radio switches automatic placing on again. The window is nearer the begin, so it
    // goes to 0 + 0.5 + 0.5 = 1.0.
    EXPECT_DOUBLE_EQ(PositionOf(22), 1.0);
}

TEST_F(Palette, PickLoopMovesEachClickedOpeningAsOneStep)
{
    ChooseMode(MiddleRadio);
    // Wall 1 is not an opening, so Prepare refuses that click and the loop continues.
    Act({{{"do", "clickItem"}, {"dialog", PaletteId}, {"item", MoveExisting}},
         {{"do", "click"}, {"element", Id(10)}},
         {{"do", "click"}, {"element", Id(1)}, {"point", {0.5, 0.0}}},
         {{"do", "click"}, {"element", Id(11)}},
         {{"do", "click"}, {"escape", true}}});
    EXPECT_DOUBLE_EQ(PositionOf(10), 3.0);
    EXPECT_DOUBLE_EQ(PositionOf(11), 3.0);
    // There is one undo step per moved opening.
    EXPECT_EQ(UndoNames(), (std::vector<std::string>{"Quillbrook: Move Window/Door", "Quillbrook: Move Window/Door"}));
    EXPECT_TRUE(ReportAlerts().empty());
    EXPECT_EQ(Value(MoveExisting), 0.0);
    EXPECT_TRUE(Enabled(MoveExisting));
    EXPECT_TRUE(Enabled(DefaultRadio));

    // Undo reverts only the last step, so the door returns to 4.0 while the window stays at 3.0.
    ASSERT_TRUE(host->Undo());
    EXPECT_DOUBLE_EQ(PositionOf(11), 4.0);
    EXPECT_DOUBLE_EQ(PositionOf(10), 3.0);
}

TEST_F(Palette, PickLoopPromptsInTheAddOnsWords)
{
    ChooseMode(CornerRadio, 0.5);
    // ESC comes at once, so no step is recorded and the point request is made once.
    Act({{{"do", "clickItem"}, {"dialog", PaletteId}, {"item", MoveExisting}}, {{"do", "click"}, {"escape", true}}});
    EXPECT_TRUE(UndoNames().empty());
    EXPECT_TRUE(ReportAlerts().empty());
    EXPECT_DOUBLE_EQ(PositionOf(10), 1.5);
    const auto& inputs = sim::project::Project(*host).Inputs();
    ASSERT_EQ(inputs.size(), 1u);
    // The prompt is the first string of the add-on's prompt list.
    EXPECT_EQ(inputs[0].prompt, "Klikk a mozgatni kívánt ajtón vagy ablakon. [ESC] vége");
}

TEST_F(Palette, FailingUndoStepEndsTheLoopWithAnAlert)
{
    ChooseMode(MiddleRadio);
    // The undoable command fails, so the loop breaks with an alert and the check button is enabled
    // again.
    host->FailNext("HostRunUndoable", APIERR_GENERAL);
    Act({{{"do", "clickItem"}, {"dialog", PaletteId}, {"item", MoveExisting}}, {{"do", "click"}, {"element", Id(10)}}});
    EXPECT_EQ(ReportAlerts(), std::vector<std::string>{"Do_InputAPoint; err = " + std::to_string(APIERR_GENERAL)});
    EXPECT_DOUBLE_EQ(PositionOf(10), 1.5);
    EXPECT_TRUE(Enabled(MoveExisting));
}

TEST_F(Palette, ReleaseRemovesBothHandlersBeforeTheMoverGoes)
{
    ChooseMode(MiddleRadio);
    const int catches = host->CallCount("HostCatchNewElement");
    const int observers = host->CallCount("HostInstallElementObserver");
    // Unloading must call each handler installer once more, as SetAutoPlace(false) does, and must
    // leave no palette behind.
    host->Unload(addOn);
    addOn = nullptr;
    EXPECT_EQ(host->CallCount("HostCatchNewElement"), catches + 1);
    EXPECT_EQ(host->CallCount("HostInstallElementObserver"), observers + 1);
    EXPECT_EQ(LivePalette(), nullptr);
}

}  // namespace
}  // namespace openingshifttest
