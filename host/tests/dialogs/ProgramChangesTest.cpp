// What the add-on's own calls do: they raise no events, keep values inside limits, report calls
// that do not fit the item as faults, and leave the final state readable after the dialog closed.
#include <functional>

#include "CasePrinting.hpp"
#include "fixture/DialogTest.hpp"
#include "fixture/EveryKindDialog.hpp"

namespace dialogtest {
namespace {

using qbtest::PrintTo;
using ProgramChanges = DialogTest;

TEST_F(ProgramChanges, RaiseNoEventsBeforeOrWhileTheDialogRuns)
{
    EveryKindDialog dialog;
    // Sets every kind of item through both the classes and the C calls, so each way of changing an
    // item is checked for stray events.
    auto changeEverything = [&dialog] {
        // Read on each call; the id is already valid before Invoke.
        short id = dialog.GetId();
        dialog.check.Check();
        dialog.right.Select();
        dialog.iconB.Select();
        dialog.iconCheck.Check();
        dialog.choice.SelectItem(3);
        dialog.name.SetText("typed");
        dialog.pen.SetValue(9);
        dialog.scale.SetValue(2.0);
        dialog.size.SetValue(5.0);
        dialog.spin.SetValue(3);
        dialog.date.SetValue(7);
        dialog.arrows.SetValue(2);
        DGSetItemValLong(id, Check, 0);
        DGSetItemValDouble(id, Angle, 1.0);
        DGSetItemText(id, Label, "changed");
        // AppendItem returns the new item's id, which the selection needs.
        Int32 treeItem = dialog.tree.AppendItem(DG::TreeView::RootItem);
        dialog.tree.SelectItem(treeItem);
        dialog.list.AppendItem();
        dialog.list.SelectItem(1);
    };
    // Runs once before Invoke, and again from every button event while the dialog runs.
    changeEverything();
    dialog.log.onButton = [&](short item) {
        changeEverything();
        if (item == OkButton)
            dialog.PostCloseRequest(DG::ModalDialog::Accept);
    };
    Script({{{"do", "ok"}}});
    // Invoke returns true because the OK handler posted Accept.
    EXPECT_TRUE(dialog.Invoke());
    // Only the user's OK shows in the log; none of the program's changes raised an event.
    EXPECT_EQ(dialog.log.events, (std::vector<std::string>{"opened 100", "button 1", "closed 100 accepted"}));
    EXPECT_TRUE(Faults().empty());
}

// change runs on a fresh dialog; value is the value expected afterwards in item's stored state.
struct LimitCase {
    const char* name;
    // Takes the dialog's id so the cases can use the C calls.
    std::function<void(short dialId)> change;
    short item;
    double value;
};

class Limits : public DialogTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(Limits, KeepTheValueAsTheEditWould)
{
    EveryKindDialog dialog;
    GetParam().change(dialog.GetId());
    // Reads the item's stored state directly rather than through a typed getter.
    EXPECT_DOUBLE_EQ(DG::FindDialog(dialog.GetId())->FindItem(GetParam().item)->value, GetParam().value);
    EXPECT_TRUE(Faults().empty());
}

// Pen starts at 7 from its text, within 1 to 255; Pen's 0 is raised to 1 and Scale's 0.0 to 0.05;
// Count rounds 2.4 to 2; the check box stores 5 as 1; Angle has no bounds and keeps -1e30.
INSTANTIATE_TEST_SUITE_P(
    ProgramChanges, Limits,
    testing::Values(
        LimitCase{"StartsAtItsTextInsideItsLimits", [](short) {}, Pen, 7},
        LimitCase{"RealBelowTheMinimum", [](short d) { DGSetItemValDouble(d, Scale, 0.0); }, Scale, 0.05},
        LimitCase{"LongBelowTheMinimum", [](short d) { DGSetItemValLong(d, Pen, 0); }, Pen, 1},
        LimitCase{"NewMaximumPullsTheValueDown",
                  [](short d) {
                      // 200 fits the first range of 1 to 255 and is kept until the new maximum of
                      // 100 pulls it down.
                      DGSetItemValLong(d, Pen, 200);
                      DGSetItemMaxLong(d, Pen, 100);
                  },
                  Pen, 100},
        LimitCase{"NewMinimumPullsTheValueUp", [](short d) { DGSetItemMinDouble(d, Size, 5.0); }, Size, 5},
        LimitCase{"IntegerEditRoundsADouble", [](short d) { DGSetItemValDouble(d, Count, 2.4); }, Count, 2},
        LimitCase{"NumberAsText", [](short d) { DGSetItemText(d, Pen, "42"); }, Pen, 42},
        LimitCase{"UserControlKeepsItsRange", [](short d) { DGSetItemValLong(d, Arrows, 0); }, Arrows, 1},
        LimitCase{"UnboundedRealKeepsAnything", [](short d) { DGSetItemValDouble(d, Angle, -1e30); }, Angle, -1e30},
        LimitCase{"CheckBoxTakesAnyNonZeroAsChecked", [](short d) { DGSetItemValLong(d, Check, 5); }, Check, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Pen keeps 1 to 255, Scale has a lower bound only, Angle reports DG_DBL_MIN as its minimum, and a
// new maximum reads back through the C call.
TEST_F(ProgramChanges, LimitsReadBack)
{
    EveryKindDialog dialog;
    short id = dialog.GetId();
    EXPECT_EQ(DGGetItemMinLong(id, Pen), 1);
    EXPECT_EQ(DGGetItemMaxLong(id, Pen), 255);
    EXPECT_DOUBLE_EQ(dialog.scale.GetMin(), 0.05);
    EXPECT_EQ(dialog.scale.GetMax(), DG_DBL_MAX);
    EXPECT_EQ(DGGetItemMinDouble(id, Angle), DG_DBL_MIN);
    dialog.scale.SetMax(3.0);
    EXPECT_DOUBLE_EQ(DGGetItemMaxDouble(id, Scale), 3.0);
}

// call must make exactly one request that does not fit; fault is a substring of the expected
// message.
struct MisfitCase {
    const char* name;
    std::function<void(EveryKindDialog&)> call;
    std::string fault;
};

class MisfitCalls : public DialogTest, public testing::WithParamInterface<MisfitCase> {};

// One text per item combining its shown text, value, enabled and visible flags, image, list row
// count and tree item count.
std::vector<std::string> Shown(short dialId)
{
    std::vector<std::string> shown;
    for (const DG::ItemState& item : DG::FindDialog(dialId)->items)
        shown.push_back(DG::ShownText(item).ToUtf8() + "|" + std::to_string(item.value) + "|" +
                        std::to_string(item.enabled) + std::to_string(item.visible) + "|" +
                        std::to_string(item.imageId) + "|" + std::to_string(item.list.rows.size()) + "|" +
                        std::to_string(item.tree.items.size()));
    return shown;
}

TEST_P(MisfitCalls, AreFaultsAndChangeNothing)
{
    EveryKindDialog dialog;
    std::vector<std::string> before = Shown(dialog.GetId());
    GetParam().call(dialog);
    // Equal snapshots show that the refused call left every item as it was.
    EXPECT_EQ(Shown(dialog.GetId()), before);
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_NE(Faults()[0].find(GetParam().fault), std::string::npos) << Faults()[0];
}

// The pop-up holds three entries, so positions 5 and 0 are refused; a call of the wrong kind names
// the item's real kind in the fault.
INSTANTIATE_TEST_SUITE_P(
    ProgramChanges, MisfitCalls,
    testing::Values(
        MisfitCase{"CheckBoxCallOnAPopUp", [](auto& d) { DGSetCheckBoxState(d.GetId(), Choice, true); },
                   "item 9 of dialog"},
        MisfitCase{"PopUpValueOutOfRange", [](auto& d) { DGSetItemValLong(d.GetId(), Choice, 5); }, "has no entry 5"},
        MisfitCase{"PopUpZero", [](auto& d) { d.choice.SelectItem(0); }, "has no entry 0"},
        MisfitCase{"RadioCallOnACheckBox", [](auto& d) { DGSelectRadio(d.GetId(), Check); }, "is a check box"},
        MisfitCase{"DoubleOnACheckBox", [](auto& d) { DGSetItemValDouble(d.GetId(), Check, 1.0); }, "is a check box"},
        MisfitCase{"LongFromAStaticText", [](auto& d) { DGGetItemValLong(d.GetId(), Label); }, "is a static text"},
        MisfitCase{"TextThatIsNoNumber", [](auto& d) { DGSetItemText(d.GetId(), Pen, "abc"); }, "is not a number"},
        MisfitCase{"ImageOfATextEdit", [](auto& d) { DGSetItemImage(d.GetId(), Name, 5); }, "is a text edit"},
        MisfitCase{"BackgroundOfAButton", [](auto& d) { DGUserSetBackgroundColor(d.GetId(), OkButton, 1, 2, 3); },
                   "is a button"},
        MisfitCase{"ListCallOnATree", [](auto& d) { DGListBoxInsertItem(d.GetId(), Tree, DG_LIST_BOTTOM); },
                   "is a tree view"},
        MisfitCase{"TreeCallOnAList", [](auto& d) { DGTreeViewInsertItem(d.GetId(), List, 0, DG_TVI_BOTTOM); },
                   "is a list box"},
        MisfitCase{"DeletingAMissingEntry", [](auto& d) { d.choice.DeleteItem(9); }, "no entry position 9"},
        MisfitCase{"NoSuchDialog", [](auto&) { DGSetItemValLong(9999, 1, 1); }, "there is no dialog 9999"},
        MisfitCase{"NoSuchItem", [](auto& d) { DGDisableItem(d.GetId(), 99); }, "has no item 99"},
        MisfitCase{"TreeItemThatDoesNotExist", [](auto& d) { d.tree.SetItemText(42, "x"); }, "no tree item 42"},
        MisfitCase{"ListRowThatDoesNotExist", [](auto& d) { d.list.SetTabItemText(3, 1, "x"); }, "has no row 3"},
        MisfitCase{"ClassOnAnItemOfAnotherKind", [](auto& d) { EXPECT_FALSE(DG::CheckBox(d, Choice).IsValid()); },
                   "DG::CheckBox: item 9"},
        MisfitCase{"UnknownNumberFormat", [](auto&) { DGDoubleToString(1.0, 99); }, "no number format 99"}),
    [](const auto& info) { return std::string(info.param.name); });

// Trace: after the insert at 1, the selection follows "Two" to position 3; deleting row 1 brings
// it back to 2; deleting the selected entry moves it to "Three", now at 2; emptying leaves 0, and
// the next appended entry is selected.
TEST_F(ProgramChanges, PopUpEntriesKeepTheSelectionOnItsEntry)
{
    EveryKindDialog dialog;
    DG::PopUp& popUp = dialog.choice;
    popUp.SelectItem(2);                            // "Two"
    popUp.InsertItem(1);                            // before "One"
    popUp.SetItemText(1, "Zero");
    EXPECT_EQ(popUp.GetSelectedText().ToUtf8(), "Two");
    popUp.DeleteItem(1);
    EXPECT_EQ(popUp.GetSelectedItem(), 2);
    popUp.DeleteItem(2);                            // the selected entry goes
    EXPECT_EQ(popUp.GetItemCount(), 2);
    EXPECT_EQ(popUp.GetSelectedText().ToUtf8(), "Three");
    popUp.DeleteItem(DG::PopUp::AllItems);
    EXPECT_EQ(popUp.GetSelectedItem(), 0);
    popUp.AppendItem();
    popUp.SetItemText(DG::PopUp::BottomItem, "Only");
    EXPECT_EQ(popUp.GetSelectedText().ToUtf8(), "Only");
    EXPECT_TRUE(Faults().empty());
}

TEST_F(ProgramChanges, FinalStatesAndTitleStayReadableAfterTheDialogCloses)
{
    EveryKindDialog dialog;
    dialog.SetTitle("Renamed");
    // The changes run during the OK event, before the close request is posted.
    dialog.log.onButton = [&](short item) {
        dialog.size.Disable();
        dialog.iconCheck.SetIcon(504);
        dialog.swatch.SetBackgroundColor(32512, 16256, 65025);
        dialog.label.Hide();
        if (item == OkButton)
            dialog.PostCloseRequest(DG::ModalDialog::Accept);
    };
    // The 12.5 set on Size and the handler's later Disable both reach the closed record.
    Script({{{"do", "setItem"}, {"item", Size}, {"value", 12.5}}, {{"do", "ok"}, {"dialog", EveryKind}}});
    EXPECT_TRUE(dialog.Invoke());
    // GetResult keeps the answer after Invoke returns.
    EXPECT_EQ(dialog.GetResult(), DG::ModalDialog::Accept);

    // LastClosed keeps the title, the result and the item states as they were at closing.
    const DG::DialogState* closed = Records().LastClosed(EveryKind);
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->title.ToUtf8(), "Renamed");
    EXPECT_EQ(closed->result, DG::ModalDialog::Accept);
    EXPECT_TRUE(closed->closedByUserAnswer);
    EXPECT_DOUBLE_EQ(closed->FindItem(Size)->value, 12.5);
    EXPECT_FALSE(closed->FindItem(Size)->enabled);
    EXPECT_FALSE(closed->FindItem(Label)->visible);
    EXPECT_EQ(closed->FindItem(IconCheck)->imageId, 504);
    UInt16 rgb[3] = {};
    // Returns true and fills the three colour components that were set in the handler.
    EXPECT_TRUE(DGUserGetBackgroundColor(dialog.GetId(), Swatch, &rgb[0], &rgb[1], &rgb[2]));
    EXPECT_EQ(rgb[0], 32512);
    EXPECT_EQ(rgb[2], 65025);
    // The add-on still reads its items after Invoke, as long as the dialog object lives.
    EXPECT_DOUBLE_EQ(dialog.size.GetValue(), 12.5);
    EXPECT_EQ(DGGetDialogTitle(dialog.GetId()).ToUtf8(), "Renamed");
    EXPECT_TRUE(Faults().empty());
}

TEST_F(ProgramChanges, PlacementMovesAndGrowsItems)
{
    EveryKindDialog dialog;
    short id = dialog.GetId();
    DGRect before = DGGetItemRect(id, Name);
    // Moves and resizes are bracketed by Begin and End; DGMoveItem shifts the item 5 right and 10
    // up and keeps its size.
    DGBeginMoveGrowItems(id);
    DGMoveItem(id, Name, 5, -10);
    dialog.tree.Resize(20, 30);
    DGEndMoveGrowItems(id);
    DGRect after = DGGetItemRect(id, Name);
    EXPECT_EQ(after.left, before.left + 5);
    EXPECT_EQ(after.top, before.top - 10);
    EXPECT_EQ(after.Width(), before.Width());
    DGRect tree = dialog.tree.GetRect();
    EXPECT_EQ(tree.Width(), 120);
    // Growing by 20 and 30 gives 120 by 48, so the tree started 100 by 18.
    EXPECT_EQ(tree.Height(), 48);
    EXPECT_EQ(DGGetDialogItemCount(id), 31);
}

// units is installed before value is converted with format; text is the expected result.
struct NumberCase {
    const char* name;
    DGUnitData units;
    double value;
    Int32 format;
    const char* text;
};

// Fields not set here keep DGUnitData's defaults; when omitted, realDecimals is 2.
DGUnitData Units(Int32 lengthUnit, Int32 lengthDecimals, Int32 realDecimals = 2)
{
    DGUnitData units;
    units.lengthUnit = lengthUnit;
    units.lengthDecimals = lengthDecimals;
    units.realDecimals = realDecimals;
    return units;
}

class NumberTexts : public DialogTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(NumberTexts, FollowTheUnitRecord)
{
    // DGSetUnit replaces the unit record that DGDoubleToString reads.
    DGSetUnit(&GetParam().units);
    EXPECT_EQ(DGDoubleToString(GetParam().value, GetParam().format).ToUtf8(), GetParam().text);
}

// Lengths are given in metres and angles in radians: 1.2346 m is 123.46 cm, shown with 1 decimal
// as 123.5; 0.3048 m is 1 foot; pi is 180 degrees; the integer format rounds 2.6 to 3.
INSTANTIATE_TEST_SUITE_P(
    Units, NumberTexts,
    testing::Values(NumberCase{"LengthInMetres", Units(DG_UNIT_METER, 2), 12.345, DG_FORMAT_LENGTH, "12.35"},
                    NumberCase{"LengthInCentimetres", Units(DG_UNIT_CENTIMETER, 1), 1.2346, DG_FORMAT_LENGTH, "123.5"},
                    NumberCase{"LengthInMillimetres", Units(DG_UNIT_MILLIMETER, 0), 0.0124, DG_FORMAT_LENGTH, "12"},
                    NumberCase{"LengthInFeet", Units(DG_UNIT_FOOT, 3), 0.3048, DG_FORMAT_LENGTH, "1.000"},
                    NumberCase{"RaisedPrecision", Units(DG_UNIT_METER, 4), 0.04, DG_FORMAT_LENGTH, "0.0400"},
                    NumberCase{"Real", Units(DG_UNIT_METER, 2, 3), 2.0, DG_FORMAT_REAL, "2.000"},
                    NumberCase{"AngleInDegrees", Units(DG_UNIT_METER, 2), 3.14159265358979, DG_FORMAT_ANGLE,
                               "180.00"},
                    NumberCase{"Integer", Units(DG_UNIT_METER, 2), 2.6, DG_FORMAT_INTEGER, "3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The record starts with 2 length decimals and keeps whatever DGSetUnit stores.
TEST_F(ProgramChanges, UnitRecordRoundTripsAndANewHostStartsFromTheDefaults)
{
    DGUnitData units;
    DGGetUnit(&units);
    EXPECT_EQ(units.lengthDecimals, 2);
    units.lengthDecimals = 4;
    units.realDecimals = 5;
    DGSetUnit(&units);
    DGUnitData read;
    DGGetUnit(&read);
    EXPECT_EQ(read.lengthDecimals, 4);
    EXPECT_EQ(read.realDecimals, 5);
    {
        // A new host answers DGGetUnit from the defaults again, not from the values set above; it
        // is destroyed at the end of this block.
        sim::Host next(qbtest::QuietOptions(temp.Path()));
        DGGetUnit(&read);
        EXPECT_EQ(read.lengthDecimals, 2);
        EXPECT_EQ(read.realDecimals, 2);
    }
}

}  // namespace
}  // namespace dialogtest
