// The test deliverable loaded through dlopen: its dialogs, its palette with the host's messages
// and menu check mark, its host user control, and hostsim answering its dialogs from a script.
#include <cstdio>
#include <fstream>

#include "FunctionRegistry.hpp"
#include "HostAPI/UserControls.h"
#include "dialogs/PaletteWindows.hpp"
#include "fixture/DialogTest.hpp"

namespace dialogtest {
namespace {

// Every test starts with DialogTestAddOn loaded into the fixture's host. A failed load stops the
// test in SetUp with the loader's error.
class AddOnDialogs : public DialogTest {
protected:
    sim::AddOn* addOn = nullptr;

    void SetUp() override
    {
        std::string error;
        addOn = host.Load(qbtest::TestAddOnPath("DialogTestAddOn"), &error);
        ASSERT_NE(addOn, nullptr) << error;
    }

    // The text of the newest report line, or empty when the add-on reported nothing.
    std::string LastReport() { return host.Report().lines.empty() ? "" : host.Report().lines.back().text; }
    // Queues the actions as a script and has the host run it at once, so each call is its own run.
    void Run(std::initializer_list<nlohmann::json> actions)
    {
        Script(actions);
        host.RunScript();
    }
    static nlohmann::json Menu(int item) { return {{"do", "menu"}, {"item", item}}; }
    // The flags of item 4 of the add-on's first menu, which the palette tests compare with
    // HostMenuItem_Checked. at() throws when the add-on has no menu.
    UInt32 CheckMark() { return addOn->menus.at(0).itemFlags[4]; }
    // Only the first live dialog with resource 32505 counts. None being live gives false, as after
    // the palette is closed.
    bool PaletteShown()
    {
        for (const DG::DialogState* dialog : DG::LiveDialogs())
            if (dialog->resourceId == 32505)
                return dialog->visible;
        return false;
    }
};

TEST_F(AddOnDialogs, SettingsDialogWithAHostUserControl)
{
    // The click on item 3 disables edit 4, so the last setItem on it is refused and becomes the
    // one fault checked below.
    Run({Menu(1), {{"do", "setItem"}, {"dialog", 32540}, {"item", 4}, {"value", 250}},
         {{"do", "chooseEntry"}, {"dialog", 32540}, {"item", 5}, {"text", "Times"}},
         {{"do", "setItem"}, {"dialog", 32540}, {"item", 6}, {"value", 12}},
         {{"do", "clickItem"}, {"dialog", 32540}, {"item", 3}},
         {{"do", "setItem"}, {"dialog", 32540}, {"item", 4}, {"value", 1}}, {{"do", "ok"}, {"dialog", 32540}}});
    EXPECT_EQ(LastReport(), "settings: OK, size 100, font Times, pen 12, show size 0");
    ASSERT_EQ(Faults().size(), 1u);  // the size edit was disabled by the check box
    EXPECT_NE(Faults()[0].find("length edit 4 of dialog"), std::string::npos) << Faults()[0];
    // ClosedItem reads an item as recorded when its dialog closed, not a live one.
    const DG::ItemState& pen = ClosedItem(Records(), 32540, 6);
    EXPECT_EQ(pen.userControlType, 0);
    EXPECT_EQ(pen.value, 12);
    EXPECT_FALSE(ClosedItem(Records(), 32540, 4).enabled);

    // With no answers queued, the dialog the menu opens is cancelled.
    Run({Menu(1)});
    EXPECT_EQ(LastReport(), "settings: Cancel");
}

TEST_F(AddOnDialogs, CallbackDialog)
{
    Run({Menu(2), {{"do", "clickItem"}, {"dialog", 32541}, {"item", 5}},
         {{"do", "clickItem"}, {"dialog", 32541}, {"item", 8}}, {{"do", "ok"}, {"dialog", 32541}}});
    EXPECT_EQ(LastReport(), "name check: closed by 1, name Chair0, rename, stored");
    // Unanswered, the dialog closes by -1; clicking item 2 closes it by 2, with no fault in either
    // run.
    Run({Menu(2)});
    EXPECT_EQ(LastReport(), "name check: closed by -1, name Chair, overwrite");
    Run({Menu(2), {{"do", "clickItem"}, {"dialog", 32541}, {"item", 2}}});
    EXPECT_EQ(LastReport(), "name check: closed by 2, name Chair, overwrite");
    EXPECT_TRUE(Faults().empty());
}

TEST_F(AddOnDialogs, RollDownDialogWithATreeThatHandlesItsClicks)
{
    // Actions can address a tab page by its title instead of a dialog id; the resize grows the
    // dialog by 10 and 20.
    Run({Menu(3), {{"do", "clickItem"}, {"tab", "Options"}, {"item", 1}},
         {{"do", "typeText"}, {"tab", "Options"}, {"item", 2}, {"text", "0.25"}},
         {{"do", "clickItem"}, {"tab", "About"}, {"item", 2}},
         {{"do", "clickTree"}, {"dialog", 32552}, {"item", 1}, {"text", "Mesh: Table"}},
         {{"do", "resizeDialog"}, {"dialog", 32552}, {"dh", 10}, {"dv", 20}}, {{"do", "ok"}, {"tab", "About"}}});
    // The streamed message is built only when the expectation fails, so front() is read only from
    // a non-empty list.
    EXPECT_TRUE(Faults().empty()) << Faults().front();
    EXPECT_EQ(host.Report().Texts(), (std::vector<std::string>{"roll-down: the web page button",
                                                                 "roll-down: OK, weld 1, tolerance 0.25 (1 changes), "
                                                                 "import Chair"}));
    const DG::DialogState* items = Records().LastClosed(32552);
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(items->FindItem(2)->visible);
    // The tree item's height after the resize, read from the tab page as recorded at its close.
    EXPECT_EQ(items->FindItem(1)->rect.Height(), 260);
    const DG::TreeViewState& tree = items->FindItem(1)->tree;
    std::vector<Int32> order = tree.DisplayOrder();
    ASSERT_EQ(order.size(), 3u);
    // The third node in display order carries state icon 521 and is the selected one, matching the
    // clicked "Mesh: Table".
    EXPECT_EQ(tree.Find(order[2])->icons[DG_TVIT_STATE], 521);
    EXPECT_TRUE(tree.Find(order[2])->selected);
    EXPECT_EQ(Records().LastClosed(0)->title.ToUtf8(), "Dialog Test -> Roll-down");
}

TEST_F(AddOnDialogs, PaletteFollowsTheMenuTheHostsMessagesAndTheUser)
{
    // The menu opens the palette: it is registered with PaletteWindows with control flags 1015,
    // shown, and its menu item is checked.
    Run({Menu(4)});
    ASSERT_NE(host.Get<sim::PaletteWindows>().Find(32505), nullptr);
    EXPECT_EQ(host.Get<sim::PaletteWindows>().Find(32505)->controlFlags, 1015);
    EXPECT_TRUE(PaletteShown());
    EXPECT_EQ(CheckMark(), HostMenuItem_Checked);

    // hideBegin hides the palette and clears the check mark; hideEnd naming the palette shows it
    // and checks it again.
    Run({{{"do", "paletteMessage"}, {"message", "hideBegin"}}});
    EXPECT_FALSE(PaletteShown());
    EXPECT_EQ(CheckMark(), 0u);
    Run({{{"do", "paletteMessage"}, {"message", "hideEnd"}, {"palette", 32505}}});
    EXPECT_TRUE(PaletteShown());
    EXPECT_EQ(CheckMark(), HostMenuItem_Checked);

    // Each action is reported in order, including the list selection and the list click.
    Run({{{"do", "clickItem"}, {"dialog", 32505}, {"item", 2}},
         {{"do", "selectList"}, {"dialog", 32505}, {"item", 1}, {"row", 2}},
         {{"do", "clickList"}, {"dialog", 32505}, {"item", 1}, {"row", 3}, {"column", 1}},
         {{"do", "clickItem"}, {"dialog", 32505}, {"item", 4}}});
    EXPECT_EQ(host.Report().Texts(), (std::vector<std::string>{"palette: refreshed", "palette: chose Walls (2)",
                                                                 "palette: chose Zones (3)",
                                                                 "palette: showing combinations"}));
    // The icon of list 1, row 3, column 1 in the last live dialog.
    EXPECT_EQ(DGListBoxGetItemIcon(DG::FindDialog(DG::LiveDialogs().back()->id)->id, 1, 3, 1), 32102);

    Run({Menu(4)});  // the menu closes it: closed by the user
    EXPECT_FALSE(PaletteShown());
    EXPECT_EQ(CheckMark(), 0u);
    // After the user's close, a hide and show pair from the host does not reopen the palette.
    Run({{{"do", "paletteMessage"}, {"message", "hideBegin"}}, {{"do", "paletteMessage"}, {"message", "hideEnd"}}});
    EXPECT_FALSE(PaletteShown());  // a palette the user closed stays closed

    Run({Menu(4)});
    EXPECT_TRUE(PaletteShown());
    // The host's close message closes it too, so a later click on 32505 finds no open dialog and
    // becomes the one fault.
    Run({{{"do", "paletteMessage"}, {"message", "close"}}});
    EXPECT_FALSE(PaletteShown());
    Run({{{"do", "clickItem"}, {"dialog", 32505}, {"item", 2}}});
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_NE(Faults()[0].find("no dialog 32505 is open"), std::string::npos);

    host.Unload(addOn);  // AddOnRelease deletes the palette, which leaves the host's windows
    EXPECT_EQ(host.Get<sim::PaletteWindows>().Find(32505), nullptr);
    EXPECT_TRUE(host.Get<sim::PaletteWindows>().Windows().empty());
}

TEST_F(AddOnDialogs, APaletteTheHostRefusesStillOpens)
{
    // FailNext makes the next registration call return APIERR_REFUSEDCMD. The palette still shows,
    // but with no window registered, hideBegin ends in a fault.
    host.FailNext("ACAPI_RegisterModelessWindow", APIERR_REFUSEDCMD);
    Run({Menu(4)});
    EXPECT_EQ(LastReport(), "palette: the host refused the window: " + std::to_string(APIERR_REFUSEDCMD));
    EXPECT_TRUE(PaletteShown());
    Run({{{"do", "paletteMessage"}, {"message", "hideBegin"}}});
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_NE(Faults()[0].find("no window"), std::string::npos);
}

TEST_F(AddOnDialogs, MenuFlagsAndUserControlsRefuseWhatTheyDoNotKnow)
{
    // Both interface handlers are looked up by their FourCC and called directly with the add-on.
    // The menu references and the binding name nothing the host has now, and each call must return
    // APIERR_BADPARS.
    const sim::RequestHandler* get = sim::AllFunctions().FindRequest(sim::Dispatcher::Interface, FourCC("GMIF"));
    const sim::RequestHandler* bind = sim::AllFunctions().FindRequest(sim::Dispatcher::Interface, FourCC("SUCC"));
    ASSERT_NE(get, nullptr);
    ASSERT_NE(bind, nullptr);
    UInt32 flags = 0;
    HostMenuItemRef noItem{32500, 0, 5, {0, 0}};
    HostMenuItemRef noMenu{32501, 0, 1, {0, 0}};
    EXPECT_EQ((*get)(*addOn, &noItem, &flags, nullptr), APIERR_BADPARS);
    EXPECT_EQ((*get)(*addOn, &noMenu, &flags, nullptr), APIERR_BADPARS);
    HostUserControlBinding binding{HostUserControl_Layer, 32540, 6};
    EXPECT_EQ((*bind)(*addOn, &binding, nullptr, nullptr), APIERR_BADPARS);  // no such dialog exists now
}

// ---- hostsim ---------------------------------------------------------------------------------
struct Output {
    // Stays -1 when popen fails or hostsim does not exit normally.
    int exitCode = -1;
    std::string text;
};

Output RunHostsim(const std::string& arguments, const std::filesystem::path& folder)
{
    // Prefs and data point into the given folder, so whatever hostsim stores lands there. 2>&1
    // folds standard error into the captured text.
    std::string command = std::string(HOSTSIM_EXE) + " " + arguments + " --prefs " + (folder / "prefs").string() +
                          " --data " + (folder / "data").string() + " 2>&1";
    Output output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char buffer[4096];
    // Reads in 4096-byte chunks until fread returns 0 at end of file.
    while (size_t read = fread(buffer, 1, sizeof buffer, pipe))
        output.text.append(buffer, read);
    int status = pclose(pipe);
    output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

TEST(HostsimDialogs, AnswersTheDialogsOfAScriptAndPrintsWhatTheyShowed)
{
    qbtest::TempFolder temp;
    Output run = RunHostsim("run " + qbtest::TestAddOnPath("DialogTestAddOn").string() + " --script " +
                                std::string(DIALOG_SCRIPTS) + "/dialogs.json",
                            temp.Path());
    EXPECT_EQ(run.exitCode, 0) << run.text;
    // Each line is looked for with its line end, so a line that is only the start of a longer one
    // does not match; the order of the lines is not checked.
    for (const char* line : {"[dialog] 32540 \"Test Settings\" opened",
                             "[dialog] 32540 \"Test Settings\" closed with OK",
                             "    4 length edit = 3.5",
                             "    5 pop-up \"Times\" (3 of 3)",
                             "    6 user control = 5",
                             "[report] settings: OK, size 3.5, font Times, pen 5, show size 1",
                             "[dialog] 32541 \"Name Check\" closed with item 1",
                             "    7 text edit \"Chair2\"",
                             "[report] name check: closed by 1, name Chair2, rename, stored",
                             "[tab page] 32550 \"Options\" closed",
                             "    2 real edit = 0.5",
                             "[tab page] 32552 \"Items\" closed",
                             "      - \"Group: Root\" greyed expanded",
                             "        - \"Mesh: Table\" [icons 0,521] selected",
                             "[report] roll-down: OK, weld 0, tolerance 0.5 (0 changes), import Chair"})
        EXPECT_NE(run.text.find(std::string(line) + "\n"), std::string::npos) << "missing: " << line << "\n" << run.text;
}

}  // namespace
}  // namespace dialogtest
