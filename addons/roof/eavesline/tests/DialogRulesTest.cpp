// The settings dialogs' enable rules and pictures, as the user's choices change them.
#include "EaveslineFixture.hpp"
#include "dialogs/DialogRecords.hpp"

namespace eavestest {
namespace {

// Adds nothing to EavesTest; it only groups the settings dialog tests under one name.
class SettingsDialogs : public EavesTest {};

// Builds the script action that picks entry `entry` of pop-up item `item` in dialog `dialog`.
// Other files write the same action inline.
json ChooseEntry(int dialog, int item, int entry)
{
    return {{"do", "chooseEntry"}, {"dialog", dialog}, {"item", item}, {"entry", entry}};
}

// One scenario. It gives the parts the project loads, the menu item that opens `dialog`, and the
// choices made before Cancel. It then gives the image id item 5 must show and the items that must
// be enabled or disabled; items in neither list are not checked.
struct RuleCase {
    const char* name;
    std::vector<std::string> parts;
    int menuItem;
    int dialog;
    std::vector<json> choices;
    Int32 picture;
    std::vector<short> enabled;
    std::vector<short> disabled;
};

TEST_F(SettingsDialogs, EnableRulesAndPictureFollowTheChoices)
{
    const RuleCase cases[] = {
        {"international gutter, defaults", International, 1, 32545, {}, 32104 + 7 + 1 + 40,
         {20, 21, 36, 37, 38, 39, 40, 41}, {22, 23, 24, 25}},
        {"international gutter, profile 2 without hangers", International, 1, 32545,
         {ClickItem(32545, 18), ClickItem(32545, 29)}, 32159, {22, 23, 24, 25}, {20, 21, 36, 37, 38, 39, 40, 41}},
        {"international gutter, profile 3, hanger 6, lower edge", International, 1, 32545,
         {ClickItem(32545, 19), ClickItem(32545, 35), ClickItem(32545, 15)}, 32104 + 21 + 6, {22, 25, 36, 41}, {20, 21}},
        {"US gutter, profile 8, hanger 3, lower edge", Us, 1, 32548,
         {ChooseEntry(32548, 17, 8), ClickItem(32548, 30), ClickItem(32548, 15)}, 32124,
         {20, 21, 22, 23, 32, 33, 34, 35, 36, 37}, {18, 19}},
        {"US gutter, profile 7, upper edge", Us, 1, 32548, {ChooseEntry(32548, 17, 7)}, 32111 + 2 + 40, {18, 19},
         {20, 21, 22, 23}},
        {"US gutter, standard profile 3 without hangers", Us, 1, 32548,
         {ChooseEntry(32548, 17, 3), ClickItem(32548, 27)}, 32118 + 40, {},
         {18, 19, 20, 21, 22, 23, 32, 33, 34, 35, 36, 37}},
        {"US gutter, profile 9, hanger 4", Us, 1, 32548, {ChooseEntry(32548, 17, 9), ClickItem(32548, 31)},
         32125 + 5 + 40, {20, 23}, {18, 19}},
        {"international downspout, defaults", International, 2, 32546, {}, 32104, {17, 18, 27, 28, 29, 30, 31, 32},
         {19, 20, 21, 22}},
        {"international downspout, profile 2 without hangers", International, 2, 32546,
         {ClickItem(32546, 15), ClickItem(32546, 26)}, 32104, {19, 20, 21, 22}, {17, 18, 27, 28, 29, 30, 31, 32}},
        {"US downspout, profile 10", Us, 2, 32549, {ChooseEntry(32549, 14, 10)}, 32104, {25, 26},
         {15, 16, 17, 18, 19, 20}},
        {"US downspout, profile 11", Us, 2, 32549, {ChooseEntry(32549, 14, 11)}, 32104, {15, 16}, {17, 18, 19, 20}},
        {"US downspout, profile 12", Us, 2, 32549, {ChooseEntry(32549, 14, 12)}, 32104, {17, 18, 19, 20}, {15, 16}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts over and opens its own project, so one case's choices cannot carry into
        // the next case's dialog.
        Fresh();
        // The project has the edition's parts and no elements. No roof is needed, because Cancel
        // closes the dialog before anything is placed.
        Open(StoryProject(c.parts, {}));
        // The script is the menu item, then every choice in order, then Cancel. The recorded state
        // is the one at closing, so it reflects the last choice made.
        json script = json::array({Menu(c.menuItem)});
        for (const json& choice : c.choices)
            script.push_back(choice);
        script.push_back(Cancel(c.dialog));
        RunScript(script);
        // The state is read after the dialog closed. ASSERT_NE returns from the whole test, so a
        // missing dialog also skips the cases after it.
        const DG::DialogState* dialog = host->Get<sim::DialogRecords>().LastClosed(static_cast<short>(c.dialog));
        ASSERT_NE(dialog, nullptr);
        // Item 5 holds the picture, and its image id changes with the profile, hanger and edge
        // choices.
        EXPECT_EQ(dialog->FindItem(5)->imageId, c.picture);
        // The item number is streamed into the failure message, so a failed check names the
        // control.
        for (short item : c.enabled)
            EXPECT_TRUE(dialog->FindItem(item)->enabled) << "item " << item;
        for (short item : c.disabled)
            EXPECT_FALSE(dialog->FindItem(item)->enabled) << "item " << item;
    }
}

TEST_F(SettingsDialogs, OpenWithTheRecordsValuesAndTheHostsControls)
{
    Open(StoryProject(International, {}));
    // With no choices made, the closed state is the dialog's opening state: its title, control
    // types and default values.
    Run({Menu(1), Cancel(32545)});
    const DG::DialogState* dialog = host->Get<sim::DialogRecords>().LastClosed(32545);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title.ToUtf8(), "Place gutter...");
    EXPECT_EQ(dialog->FindItem(11)->userControlType, 18);
    EXPECT_EQ(dialog->FindItem(27)->userControlType, 16);
    EXPECT_EQ(dialog->FindItem(41)->userControlType, 16);
    EXPECT_EQ(dialog->FindItem(11)->value, 1.0);
    EXPECT_EQ(dialog->FindItem(27)->value, 41.0);
    EXPECT_EQ(dialog->FindItem(41)->value, 40.0);
    EXPECT_EQ(dialog->FindItem(21)->value, 0.07);
    EXPECT_EQ(dialog->FindItem(37)->value, 0.9);
    EXPECT_EQ(dialog->FindItem(14)->value, 1.0);
    EXPECT_EQ(dialog->FindItem(17)->value, 1.0);
    EXPECT_EQ(dialog->FindItem(30)->value, 1.0);
}

TEST_F(SettingsDialogs, TheUsPopUpsListThePartsProfiles)
{
    Open(StoryProject(Us, {}));
    // Both dialogs are opened and cancelled in one run. The records keep each one apart by its
    // resource id.
    Run({Menu(1), Cancel(32548), Menu(2), Cancel(32549)});
    const DG::DialogState* gutter = host->Get<sim::DialogRecords>().LastClosed(32548);
    const DG::DialogState* downspout = host->Get<sim::DialogRecords>().LastClosed(32549);
    ASSERT_NE(gutter, nullptr);
    ASSERT_NE(downspout, nullptr);
    std::vector<std::string> gutterEntries;
    for (const GS::UniString& entry : gutter->FindItem(17)->entries)
        gutterEntries.push_back(entry.ToUtf8());
    // The gutter pop-up's entry texts must equal the US gutter profile names in the same order.
    // The downspout pop-up is checked by entry count only.
    EXPECT_EQ(gutterEntries, sim::parts::NamesOf(sim::parts::GutterProfilesUs()));
    EXPECT_EQ(downspout->FindItem(14)->entries.size(), sim::parts::DownspoutProfilesUs().size());
    // The pop-up opens on its first entry; entries count from 1, as in ChooseEntry.
    EXPECT_EQ(gutter->FindItem(17)->value, 1.0);
}

}  // namespace
}  // namespace eavestest
