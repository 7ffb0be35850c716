// The Basic Settings page: its enable and visibility rules, the folder chooser, and options kept
// in the persistent store.
#include <gtest/gtest.h>

#include <set>

#include "ImportDialogTesting.hpp"
#include "prefs/ImporterPrefs.hpp"

namespace {

using namespace dialogtest;
using Items = std::set<short>;

// The Basic Settings page's item number, used for every action and lookup below.
constexpr short basicPage = 3501;

// Converts a stored UTF-16 value to UTF-8 and treats null as the empty string.
std::string text(const char16_t* value) { return GS::UniString(value != nullptr ? value : u"").ToUtf8(); }

class basicSettings : public testing::Test {
protected:
    void SetUp() override { run.read("chair.obj", furnitureScene); }
    // Collects the numbers of the page's items that pass the given test.
    Items where(bool (*test)(const DG::ItemState&))
    {
        Items items;
        for (const DG::ItemState& item : run.page(basicPage).items)
            if (test(item))
                items.insert(item.number);
        return items;
    }
    dialogRun run;
};

TEST_F(basicSettings, EnablesTheFolderAndMaterialItemsByTheirSwitches)
{
    const struct {
        const char* name;
        std::vector<Action> actions;
        Items disabled;
        Items hidden;
    } cases[] = {
        {"defaults", {}, {5, 6, 8, 9, 10}, {10}},
        {"custom folder", {clickItem(basicPage, 2)}, {3, 4, 8, 9, 10}, {10}},
        {"embedded again", {clickItem(basicPage, 2)}, {5, 6, 8, 9, 10}, {10}},
        {"materials", {clickItem(basicPage, 7)}, {5, 6}, {10}},
        {"custom prefix", {chooseEntry(basicPage, 9, 2)}, {5, 6}, {}},
        {"materials off, prefix still custom", {clickItem(basicPage, 7)}, {5, 6, 8, 9, 10}, {}},
        {"materials on, no prefix", {clickItem(basicPage, 7), chooseEntry(basicPage, 9, 3)}, {5, 6}, {10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Action> actions = c.actions;
        actions.push_back(ok());
        ASSERT_TRUE(run.run(actions));
        EXPECT_EQ(where([](const DG::ItemState& item) { return !item.enabled; }), c.disabled);
        EXPECT_EQ(where([](const DG::ItemState& item) { return !item.visible; }), c.hidden);
    }
    EXPECT_TRUE(run.faults().empty());
}

TEST_F(basicSettings, TheFolderChooserSetsTheCustomFolderUnlessCancelled)
{
    const Action chosen = {{"do", "chooseFolder"}, {"path", "/library/custom"}};
    const Action cancelled = {{"do", "chooseFolder"}, {"path", ""}};
    const struct {
        const char* name;
        std::vector<Action> actions;
        const char* folder;
    } cases[] = {
        {"chosen", {clickItem(basicPage, 2), clickItem(basicPage, 5), chosen, ok()}, "/library/custom"},
        {"cancelled", {clickItem(basicPage, 5), cancelled, ok()}, "/library/custom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(run.run(c.actions));
        EXPECT_EQ(text(run.session().prefs->getString(prefKey::libCustomFolder)), c.folder);
        EXPECT_EQ(run.item(basicPage, 6).text.ToUtf8(), c.folder);
    }
    // Each click on item 5 opens one chooser, which makes two in all.
    ASSERT_EQ(run.host().Choosers().size(), 2u);
    EXPECT_EQ(run.host().Choosers()[0].title, "Select the Custom Import folder");
    EXPECT_TRUE(run.faults().empty());
}

TEST_F(basicSettings, KeepsEveryChangeInThePersistentStore)
{
    // Changes the folder text, three checks and two popups on one run; each of them must reach the
    // persistent store.
    ASSERT_TRUE(run.run({typeText(basicPage, 4, "Imports"), clickItem(basicPage, 12), clickItem(basicPage, 18), chooseEntry(basicPage, 21, 3),
                         clickItem(basicPage, 23), chooseEntry(basicPage, 25, 1), ok()}));
    const plugin::prefsClass& prefs = *run.session().prefs;
    EXPECT_EQ(text(prefs.getString(prefKey::libFolder)), "Imports");
    EXPECT_EQ(prefs.getInt(prefKey::libAdd2DHotspots), 0);
    EXPECT_EQ(prefs.getInt(prefKey::libShowMiniTool2D), 1);
    EXPECT_EQ(prefs.getInt(prefKey::lib2DStyle), 3);
    EXPECT_EQ(prefs.getInt(prefKey::libPlaceOnGround), 0);
    EXPECT_EQ(prefs.getInt(prefKey::reportLevel), 1);
    EXPECT_EQ(run.item(basicPage, 25).value, 1);
}

}  // namespace
