// The scripted user's actions on every kind of item: what each changes, which events it raises,
// and which it refuses.
#include <functional>

#include "CasePrinting.hpp"
#include "fixture/DialogTest.hpp"
#include "fixture/EveryKindDialog.hpp"

namespace dialogtest {
namespace {

using qbtest::PrintTo;

// Each row drives one parameterized test. prepare runs on a fresh dialog before the scripted
// action. events must match exactly and in order, while each entry of lines need only appear
// somewhere in the closed dialog's description.
struct ActionCase {
    const char* name;
    std::function<void(EveryKindDialog&)> prepare;  // program changes before the dialog runs
    nlohmann::json action;
    std::vector<std::string> events;  // between "opened" and "closed"
    std::vector<std::string> lines;   // item lines of the closed dialog's description
    std::string fault;                // part of the one recorded fault; empty: none
};

// The prepare step for cases that start from the dialog as built.
void Nothing(EveryKindDialog&) {}

// The given fields are filled first, so do, dialog and item always overwrite any keys of those
// names. Every action built here is addressed to the EveryKind dialog.
nlohmann::json Act(const char* kind, short item, nlohmann::json fields = nlohmann::json::object())
{
    fields["do"] = kind;
    fields["dialog"] = EveryKind;
    fields["item"] = item;
    return fields;
}

const std::vector<ActionCase>& Cases()
{
    // Each row reads as name, prepare, action, events, lines, fault. A refused action expects no
    // event and an unchanged item: entry 4 of a three-entry pop-up leaves it on One (1 of 3) and
    // records a fault containing "has no entry 4". Out-of-range values are clamped or converted
    // rather than refused: 300 in the integer edit becomes 255, typed 12.6 becomes 13, and eleven
    // typed letters are cut to eight. An action that changes nothing, such as checking a checked
    // box, raises no event.
    static const std::vector<ActionCase> cases = {
        {"CheckBoxToggles", Nothing, Act("clickItem", Check), {"check 3"}, {"3 check box \"Check\" on"}, ""},
        {"CheckBoxSetToItsStateRaisesNothing", [](EveryKindDialog& d) { d.check.Check(); },
         Act("setItem", Check, {{"value", true}}), {}, {"3 check box \"Check\" on"}, ""},
        {"RadioSelectsAndClearsItsGroup", [](EveryKindDialog& d) { d.left.Select(); }, Act("clickItem", RadioRight),
         {"radio 5"}, {"4 radio button \"Left\" off", "5 radio button \"Right\" on"}, ""},
        {"SelectedRadioClickedAgainRaisesNothing", [](EveryKindDialog& d) { d.left.Select(); },
         Act("clickItem", RadioLeft), {}, {"4 radio button \"Left\" on"}, ""},
        {"IconPushRadio", Nothing, Act("clickItem", IconRadioB), {"radio 7"},
         {"6 icon push radio \"\" off [image 501]", "7 icon push radio \"\" on [image 502]"}, ""},
        {"IconPushCheck", Nothing, Act("clickItem", IconCheck), {"check 8"}, {"8 icon push check \"\" on [image 503]"}, ""},
        {"PopUpByEntry", Nothing, Act("chooseEntry", Choice, {{"entry", 3}}), {"popup 9 from 1"},
         {"9 pop-up \"Three\" (3 of 3)"}, ""},
        {"PopUpByText", Nothing, Act("chooseEntry", Choice, {{"text", "Two"}}), {"popup 9 from 1"},
         {"9 pop-up \"Two\" (2 of 3)"}, ""},
        {"PopUpByValue", Nothing, Act("setItem", Choice, {{"value", 2}}), {"popup 9 from 1"},
         {"9 pop-up \"Two\" (2 of 3)"}, ""},
        {"PopUpEntryOutOfRangeIsRefused", Nothing, Act("chooseEntry", Choice, {{"entry", 4}}), {},
         {"9 pop-up \"One\" (1 of 3)"}, "has no entry 4"},
        {"TextIsCutToTheEditsLength", Nothing, Act("typeText", Name, {{"text", "abcdefghijk"}}), {"text 10"},
         {"10 text edit \"abcdefgh\""}, ""},
        {"IntegerEditKeepsItsMaximum", Nothing, Act("setItem", Pen, {{"value", 300}}), {"int 11 from 7"},
         {"11 integer edit = 255"}, ""},
        {"IntegerEditRoundsTypedNumbers", Nothing, Act("typeText", Pen, {{"text", "12.6"}}), {"int 11 from 7"},
         {"11 integer edit = 13"}, ""},
        {"IntegerEditRefusesText", Nothing, Act("typeText", Pen, {{"text", "abc"}}), {}, {"11 integer edit = 7"},
         "not a number"},
        {"RealEditKeepsItsMinimum", Nothing, Act("setItem", Scale, {{"value", 0.01}}), {"real 12 from 1"},
         {"12 real edit = 0.05"}, ""},
        {"LengthEditKeepsItsMaximum", Nothing, Act("setItem", Size, {{"value", 150}}), {"real 13 from 0"},
         {"13 length edit = 100"}, ""},
        {"AngleEditTakesTypedNumber", Nothing, Act("typeText", Angle, {{"text", "1.5"}}), {"real 27 from 0"},
         {"27 angle edit = 1.5"}, ""},
        {"SpinStepsItsEdit", Nothing, Act("clickItem", CountSpin, {{"step", 2}}), {"int 14 from 0", "spin 15"},
         {"14 integer edit = 2", "15 spin edit = 2"}, ""},
        {"SpinStopsAtTheLimit",
         [](EveryKindDialog& d) {
             // The edit and its spin both start at 10, where this case expects a click to stop. So
             // no event follows, and both still read 10.
             d.count.SetValue(10);
             d.spin.SetValue(10);
         },
         Act("clickItem", CountSpin), {}, {"14 integer edit = 10", "15 spin edit = 10"}, ""},
        {"DateControl", Nothing, Act("setItem", Date, {{"value", 20240131}}), {"date 16"},
         {"16 date control = 20240131"}, ""},
        {"UserControlKeepsItsRange", Nothing, Act("setItem", Arrows, {{"value", 9}}), {"user control 24"},
         {"24 user control = 4"}, ""},
        {"ButtonClick", Nothing, Act("clickItem", ApplyButton), {"button 31"}, {"31 button \"Apply\""}, ""},
        {"DisabledButtonIsRefused", Nothing, Act("clickItem", DisabledButton), {},
         {"28 button \"Disabled\" [disabled]"}, "button 28 of dialog"},
        {"ItemDisabledByTheProgramIsRefused", [](EveryKindDialog& d) { d.check.Disable(); }, Act("clickItem", Check),
         {}, {"3 check box \"Check\" off [disabled]"}, "is disabled"},
        {"HiddenItemIsRefused", Nothing, Act("clickItem", HiddenCheck), {}, {"29 check box \"Hidden\" off [hidden]"},
         "is hidden"},
        {"ItemHiddenByTheProgramIsRefused", [](EveryKindDialog& d) { d.choice.Hide(); },
         Act("chooseEntry", Choice, {{"entry", 2}}), {}, {"9 pop-up \"One\" (1 of 3) [hidden]"}, "is hidden"},
        {"StaticTextTakesNoClick", Nothing, Act("clickItem", Label), {}, {"17 static text \"Label\""},
         "does not take a click"},
        {"CheckBoxTakesNoText", Nothing, Act("typeText", Check, {{"text", "x"}}), {}, {"3 check box \"Check\" off"},
         "does not take typed text"},
        {"RadioIsNotClearedDirectly", [](EveryKindDialog& d) { d.left.Select(); },
         Act("setItem", RadioLeft, {{"value", false}}), {}, {"4 radio button \"Left\" on"}, "cleared only by choosing"},
        {"SeparatorTakesNoValue", Nothing, Act("setItem", Line, {{"value", 1}}), {}, {"19 separator"},
         "does not take a value"},
        {"MissingItemIsRefused", Nothing, Act("clickItem", 99), {}, {}, "has no item 99"},
        {"ActionWithoutItemIsMalformed", Nothing, nlohmann::json{{"do", "clickItem"}, {"dialog", EveryKind}}, {}, {},
         "malformed action"},
    };
    // The list is built once, on the first call; INSTANTIATE_TEST_SUITE_P calls this function when
    // the suite is registered.
    return cases;
}

// DialogTest supplies Script, Records and Faults, and GetParam yields one ActionCase.
class ScriptedActions : public DialogTest, public testing::WithParamInterface<ActionCase> {};

// Leading spaces are dropped so a case can name a line such as 3 check box "Check" on without its
// indentation.
std::vector<std::string> ItemLines(const DG::DialogState& dialog)
{
    std::vector<std::string> lines;
    for (const std::string& line : sim::DescribeDialog(dialog))
        lines.push_back(line.substr(line.find_first_not_of(' ')));
    return lines;
}

TEST_P(ScriptedActions, ChangeTheItemAndRaiseItsEventsOrAreRefused)
{
    const ActionCase& c = GetParam();
    EveryKindDialog dialog;
    // prepare runs before the script is set and before Invoke, so the program's changes are in
    // place when the dialog opens.
    c.prepare(dialog);
    Script({c.action});
    EXPECT_FALSE(dialog.Invoke());  // nothing answers OK: the dialog ends with Cancel

    std::vector<std::string> events = dialog.log.events;
    // This is checked first so the slice below, which drops the opened and closed lines, is never
    // taken on fewer than two events.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front(), "opened 100");
    EXPECT_EQ(events.back(), "closed 100");
    EXPECT_EQ(std::vector<std::string>(events.begin() + 1, events.end() - 1), c.events);

    // A missing closed record stops the test here instead of dereferencing null.
    const DG::DialogState* closed = Records().LastClosed(EveryKind);
    ASSERT_NE(closed, nullptr);
    std::vector<std::string> lines = ItemLines(*closed);
    // Extra lines in the description are ignored. For the missing-item and malformed cases lines
    // is empty, so nothing is checked.
    for (const std::string& line : c.lines)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << "missing: " << line;

    // An empty fault means no fault at all may be recorded; otherwise exactly one fault must exist
    // and it must contain the case's text. front() is streamed only when the expectation fails,
    // that is, when faults exist.
    if (c.fault.empty()) {
        EXPECT_TRUE(Faults().empty()) << Faults().front();
    } else {
        ASSERT_EQ(Faults().size(), 1u);
        EXPECT_NE(Faults()[0].find(c.fault), std::string::npos) << Faults()[0];
    }
}

// Each test is named after its case, so case names must stay unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryItemKind, ScriptedActions, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dialogtest
