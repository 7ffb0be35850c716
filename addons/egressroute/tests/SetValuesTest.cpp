// The menu's second and third items: the info dialog before the pick, the pick of a route, the
// input dialog, and the connected length or the section's height difference stored and shown.
#include "CasePrinting.hpp"
#include "EgresspathFixture.hpp"

namespace egresstest {
namespace {

using qbtest::PrintTo;

// Types a number into item 5 of the input dialog 32545.
json Value(double value) { return SetItem(32545, 5, value); }
// Ticks item 4 of the info dialog 32547, the "Do not show this message again." box.
json TickInfo() { return ClickItem(32547, 4); }

// One use of a set command on the route (0,0)-(10,0) with start length 5.
struct SetCase {
    const char* name;
    // Menu item 2 sets the connected length; item 3 sets the height of the clicked section.
    int item;
    double clickX, clickY;
    double value;
    std::string text;
    std::vector<RouteEntry> data;
    const char* title;
    const char* prompt;
    // The number the input dialog opens with: the stored start for item 2, and 0 for a section
    // with no height.
    double shownValue;
};

// With a start of 5 on a section of 10: a connected length of 7 gives 7 + 10 = 17, and -10 gives
// 0.00. A height of ±3 is stored on the clicked section's pair (1, 2), and its sign does not
// change the length. A height of 0.00001 is stored as typed but measured as level.
const SetCase Sets[] = {
    {"ConnectedLength", 2, 5, 0, 7.0, "17.00", {{0, 0, 7.0}, {1, 2, 0.0}, {0, 0, 0.0}}, "Connected egresspath length",
     "Set connected EP length:", 5.0},
    {"NegativeConnectedLength", 2, 2, 0, -10.0, "0.00", {{0, 0, -10.0}, {1, 2, 0.0}, {0, 0, 0.0}},
     "Connected egresspath length", "Set connected EP length:", 5.0},
    // 5 + sqrt(10^2 + 3^2)
    {"SectionHeight", 3, 5, 0, 3.0, "15.44", {{0, 0, 5.0}, {1, 2, 3.0}, {0, 0, 0.0}}, "Set Egresspath segment height!",
     "Set the height:", 0.0},
    {"SectionDepth", 3, 9, 0, -3.0, "15.44", {{0, 0, 5.0}, {1, 2, -3.0}, {0, 0, 0.0}},
     "Set Egresspath segment height!", "Set the height:", 0.0},
    // Up to 0.00001 counts as level.
    {"NegligibleHeight", 3, 5, 0, 0.00001, "15.00", {{0, 0, 5.0}, {1, 2, 0.00001}, {0, 0, 0.0}},
     "Set Egresspath segment height!", "Set the height:", 0.0},
};

class SetValue : public EgresspathTest, public testing::WithParamInterface<SetCase> {};

TEST_P(SetValue, StoresTheValueAndShowsTheNewLength)
{
    const SetCase& c = GetParam();
    const GS::Guid route = CreateRoute(StartRoute);
    const GS::Guid text = OnlyText();
    // Emptying the undo list leaves only the command's own step to be checked below.
    host->UndoSteps().clear();
    // The order is menu, OK on the info dialog, pick, value, then OK on the input dialog.
    Run({Menu(c.item), Ok(32547), Click(c.clickX, c.clickY, &route), Value(c.value), Ok(32545)});
    ExpectScriptDone();
    EXPECT_TRUE(ReportTexts().empty()) << ReportTexts().front();
    EXPECT_EQ(RouteData(route), c.data);
    EXPECT_EQ(OnlyText(), text);
    EXPECT_EQ(TextOf(text), c.text);
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Quillbrook: Egresspath"});

    const DG::DialogState* input = host->Get<sim::DialogRecords>().LastClosed(32545);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->title.ToUtf8(), c.title);
    EXPECT_EQ(input->FindItem(4)->text.ToUtf8(), c.prompt);
    EXPECT_EQ(input->width, 270);
    EXPECT_EQ(input->height, 107);
}

INSTANTIATE_TEST_SUITE_P(Sets, SetValue, testing::ValuesIn(Sets),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancel at the input dialog keeps the stored data and the text at their creation values, 5 and
// "15.00".
TEST_P(SetValue, TheInputDialogStartsFromTheStoredValueAndItsCancelChangesNothing)
{
    const SetCase& c = GetParam();
    const GS::Guid route = CreateRoute(StartRoute);
    Run({Menu(c.item), Ok(32547), Click(c.clickX, c.clickY, &route), Cancel(32545)});
    ExpectScriptDone();
    const DG::DialogState* input = host->Get<sim::DialogRecords>().LastClosed(32545);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->FindItem(5)->value, c.shownValue);
    EXPECT_EQ(RouteData(route), (std::vector<RouteEntry>{{0, 0, 5.0}, {1, 2, 0.0}, {0, 0, 0.0}}));
    EXPECT_EQ(TextOf(OnlyText()), "15.00");
}

TEST_F(EgresspathTest, AStoredHeightIsShownWhenTheSectionIsPickedAgain)
{
    const GS::Guid route = CreateRoute(StartRoute);
    Run({Menu(3), Ok(32547), Click(5, 0, &route), Value(3.0), Ok(32545)});
    // The click at (2,0) hits the same section (1, 2), so the dialog opens with the stored 3.0.
    Run({Menu(3), Ok(32547), Click(2, 0, &route), Cancel(32545)});
    EXPECT_EQ(host->Get<sim::DialogRecords>().LastClosed(32545)->FindItem(5)->value, 3.0);
    // The edit keeps its height: the section's ids stay.
    Run({{{"do", "moveElement"}, {"element", GuidText(route)}, {"by", {1, 1}}}});
    EXPECT_EQ(TextOf(OnlyText()), "15.44");
}

// Picks that find no route: the pick's alert; nothing is written and no text is made.
struct RefusalCase {
    const char* name;
    int item;
    bool ordinaryPolyline;  // else a click on nothing
    const char* alert;
};

const RefusalCase Refusals[] = {
    {"ConnectedLengthOnAnOrdinaryPolyline", 2, true, "Select a polyline to set connected EP length!"},
    {"SectionHeightOnAnOrdinaryPolyline", 3, true, "Select a polyline to set EP section height!"},
    {"ConnectedLengthOnNothing", 2, false, "Select a polyline to set connected EP length!"},
    {"SectionHeightOnNothing", 3, false, "Select a polyline to set EP section height!"},
};

class SetRefused : public EgresspathTest, public testing::WithParamInterface<RefusalCase> {};

// The placed polyline carries no route data. Clicking it, or clicking (50,50) where nothing lies,
// must end before the input dialog: no user data, no text, no link.
TEST_P(SetRefused, ShowsThePicksAlertAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    Run({{{"do", "placeElement"}, {"type", "polyline"}, {"memo", {{"coords", {{0, 0}, {10, 0}}}}}}});
    const GS::Guid ordinary = ElementsOf(HostPolyLineID).at(0);
    Run({Menu(c.item), Ok(32547), c.ordinaryPolyline ? Click(5, 0, &ordinary) : Click(50, 50)});
    ExpectScriptDone();
    EXPECT_EQ(ReportAlerts(), std::vector<std::string>{c.alert});
    EXPECT_EQ(UserData(ordinary), nullptr);
    EXPECT_TRUE(ElementsOf(HostTextID).empty());
    EXPECT_TRUE(State().links.empty());
    EXPECT_EQ(host->Get<sim::DialogRecords>().LastClosed(32545), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Refusals, SetRefused, testing::ValuesIn(Refusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EgresspathTest, EscapeAtThePickShowsThePicksAlert)
{
    // An escaped pick raises the same alert as a failed one, once per command and in the order the
    // commands ran.
    Run({Menu(2), Ok(32547), {{"do", "click"}, {"escape", true}}});
    Run({Menu(3), Ok(32547), {{"do", "click"}, {"escape", true}}});
    ExpectScriptDone();
    EXPECT_EQ(ReportAlerts(), (std::vector<std::string>{"Select a polyline to set connected EP length!",
                                                  "Select a polyline to set EP section height!"}));
}

// The click at (5,2) names the route but lies 2 off its only section. The command then ends
// without an alert and without the input dialog, and the length stays 15.00.
TEST_F(EgresspathTest, AClickBesideEverySectionEndsTheHeightCommandSilently)
{
    const GS::Guid route = CreateRoute(StartRoute);
    Run({Menu(3), Ok(32547), Click(5, 2, &route)});
    ExpectScriptDone();
    EXPECT_TRUE(ReportTexts().empty());
    EXPECT_EQ(host->Get<sim::DialogRecords>().LastClosed(32545), nullptr);
    EXPECT_EQ(TextOf(OnlyText()), "15.00");
}

TEST_F(EgresspathTest, SettingAValueOnARouteWhoseTextWasDeletedLinksTheNewText)
{
    const GS::Guid route = CreateRoute(StartRoute);
    Run({{{"do", "deleteElement"}, {"element", GuidText(OnlyText())}}});
    // With the text deleted, a connected length of 1 gives 1 + 10 = 11.00 in a new text linked to
    // the route. The later height of 3 gives 1 + sqrt(109) = 11.44 in that same text.
    Run({Menu(2), Ok(32547), Click(5, 0, &route), Value(1.0), Ok(32545)});
    const GS::Guid remade = OnlyText();
    EXPECT_EQ(TextOf(remade), "11.00");
    EXPECT_EQ(LinkedTexts(route), std::vector<GS::Guid>{remade});
    Run({Menu(3), Ok(32547), Click(5, 0, &route), Value(3.0), Ok(32545)});
    EXPECT_EQ(OnlyText(), remade);
    EXPECT_EQ(TextOf(remade), "11.44");
}

// ---- the info dialogs and their "do not show" flags ------------------------------------------

struct InfoCase {
    const char* name;
    int item;
    const char* message;
    // Byte offset, in the stored preference record, of this command's Int16 "do not show" flag.
    size_t flagOffset;
    // The other command's flag, which this command's tick must leave at 0.
    size_t otherFlagOffset;
};

const InfoCase Infos[] = {
    {"ConnectedLength", 2, "Select a Egresspath line to set the connected Egresspath length!", 66, 68},
    {"SectionHeight", 3, "Select one of the section of a Egresspath line to set height of this segments!", 68, 66},
};

class InfoDialog : public EgresspathTest, public testing::WithParamInterface<InfoCase> {
protected:
    // Counts every info dialog closed so far, across all the scripts this test has run.
    int InfoShownCount()
    {
        int count = 0;
        for (const DG::DialogState& dialog : host->Get<sim::DialogRecords>().Closed())
            count += dialog.resourceId == 32547 ? 1 : 0;
        return count;
    }
};

// The third run has no Ok(32547), because the ticked flag skips the info dialog and the count
// stays at 2. The other command's flag is untouched, so its run raises the count to 3.
TEST_P(InfoDialog, ShowsItsMessageUntilTheBoxIsTickedOnce)
{
    const InfoCase& c = GetParam();
    const GS::Guid route = CreateRoute(StartRoute);

    // OK without the box: the pick follows, the flag stays clear.
    Run({Menu(c.item), Ok(32547), Click(5, 0, &route), Cancel(32545)});
    ExpectScriptDone();
    const DG::DialogState* info = host->Get<sim::DialogRecords>().LastClosed(32547);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->title.ToUtf8(), "Info...");
    EXPECT_EQ(info->width, 330);
    EXPECT_EQ(info->height, 130);
    EXPECT_EQ(info->FindItem(3)->text.ToUtf8(), c.message);
    EXPECT_EQ(info->FindItem(4)->text.ToUtf8(), "Do not show this message again.");
    EXPECT_EQ(info->FindItem(4)->value, 0.0);
    EXPECT_EQ(ValueAt<Int16>(*StoredPrefs(), c.flagOffset), 0);

    // Ticked and OK: stored, and the pick follows at once from now on.
    Run({Menu(c.item), TickInfo(), Ok(32547), Click(5, 0, &route), Cancel(32545)});
    ExpectScriptDone();
    EXPECT_EQ(ValueAt<Int16>(*StoredPrefs(), c.flagOffset), 1);
    EXPECT_EQ(ValueAt<Int16>(*StoredPrefs(), c.otherFlagOffset), 0);
    EXPECT_EQ(InfoShownCount(), 2);
    Run({Menu(c.item), Click(5, 0, &route), Cancel(32545)});
    ExpectScriptDone();
    EXPECT_EQ(InfoShownCount(), 2);

    // The other command's info is still shown.
    Run({Menu(c.item == 2 ? 3 : 2), Ok(32547), Click(5, 0, &route), Cancel(32545)});
    ExpectScriptDone();
    EXPECT_EQ(InfoShownCount(), 3);
}

// Cancel at the info dialog ends the command before the pick, so no input prompt appears. The undo
// step is still opened, and a ticked box is stored all the same.
TEST_P(InfoDialog, CancelEndsTheCommandButATickedBoxIsStoredAllTheSame)
{
    const InfoCase& c = GetParam();
    Run({Menu(c.item), Cancel(32547)});
    ExpectScriptDone();
    EXPECT_TRUE(InputPrompts().empty());
    EXPECT_EQ(ValueAt<Int16>(*StoredPrefs(), c.flagOffset), 0);
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Quillbrook: Egresspath"});

    Run({Menu(c.item), TickInfo(), Cancel(32547)});
    ExpectScriptDone();
    EXPECT_TRUE(InputPrompts().empty());
    EXPECT_EQ(ValueAt<Int16>(*StoredPrefs(), c.flagOffset), 1);
    EXPECT_TRUE(ReportAlerts().empty());
}

INSTANTIATE_TEST_SUITE_P(Infos, InfoDialog, testing::ValuesIn(Infos),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EgresspathTest, AMenuItemOutsideTheThreeOpensAnEmptyStep)
{
    // Item 4 of menu 32500 returns NoError and opens the undo step with nothing else reported.
    EXPECT_EQ(host->RunMenuCommand(*addOn, 32500, 4), NoError);
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Quillbrook: Egresspath"});
    EXPECT_TRUE(ReportTexts().empty());
}

}  // namespace
}  // namespace egresstest
