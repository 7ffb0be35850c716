// The About page and its documentation button, and the Debug page's check groups.
#include <gtest/gtest.h>

#include <set>

#include "ImportDialogTesting.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "ui/TabPageAbout.hpp"

namespace {

using namespace dialogtest;
using Items = std::set<short>;

// Clicks the documentation button (3503/3) twice and then OK, so the shell must have opened the
// address once per click.
TEST(AboutPage, DescribesTheImporterAndOpensItsDocumentation)
{
    dialogRun run;
    run.read("chair.obj", furnitureScene);
    ASSERT_TRUE(run.run({clickItem(3503, 3), clickItem(3503, 3), ok()}));
    EXPECT_EQ(run.item(3503, 1).text.ToUtf8(),
              "Scenova (version 1.14) is a file format importer for ArchiCad. It can create ArchiCad library parts "
              "from Autodesk FBX, Alias OBJ, 3DStudio 3DS and Collada DAE files.\n\nThis Add-On uses the Autodesk FBX "
              "SDK version 2015.");
    EXPECT_EQ(run.host().Shell().opened,
              (std::vector<std::string>{ui::documentationAddress, ui::documentationAddress}));
    // Checks that the address starts with the https scheme.
    EXPECT_EQ(std::string(ui::documentationAddress).rfind("https://", 0), 0u);
    EXPECT_TRUE(run.faults().empty());
}

class debugPage : public testing::Test {
protected:
    void SetUp() override
    {
        run.read("chair.obj", furnitureScene);
        // Turning the debug marker on makes the Debug page (3506) part of the dialog; the last
        // test in this file shows the dialog without it.
        run.setDebugMarker(true);
    }
    Items enabled()
    {
        // Collects the numbers of the Debug page items that are currently enabled.
        Items items;
        for (const DG::ItemState& item : run.page(3506).items)
            if (item.enabled)
                items.insert(item.number);
        return items;
    }
    dialogRun run;
};

// Returns an inclusive range, so span(6, 11) holds six items.
Items span(short first, short last)
{
    Items items;
    for (short item = first; item <= last; ++item)
        items.insert(item);
    return items;
}

Items join(std::initializer_list<Items> parts)
{
    Items all;
    for (const Items& part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

// The cases run one after another on the same run, so each starts from the switches the previous
// case left. Item 5 enables 6–11, item 13 enables 14–25, and item 27 enables 28–38. The last case
// turns 5 and 27 off, and 13 was already turned off in case four.
TEST_F(debugPage, EnablesEachCheckGroupWithItsSwitch)
{
    const Items always = {1, 2, 3, 4, 5, 12, 13, 26, 27};
    const struct {
        const char* name;
        std::vector<Action> actions;
        Items enabled;
    } cases[] = {
        {"all off", {}, always},
        {"edges on", {clickItem(3506, 13)}, join({always, span(14, 25)})},
        {"vertices on", {clickItem(3506, 5)}, join({always, span(6, 11), span(14, 25)})},
        {"polygons on, edges off", {clickItem(3506, 27), clickItem(3506, 13)}, join({always, span(6, 11), span(28, 38)})},
        {"GDL debug changes no group", {clickItem(3506, 3)}, join({always, span(6, 11), span(28, 38)})},
        {"all off again", {clickItem(3506, 5), clickItem(3506, 27)}, always},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Action> actions = c.actions;
        actions.push_back(ok());
        ASSERT_TRUE(run.run(actions));
        EXPECT_EQ(enabled(), c.enabled);
    }
    EXPECT_TRUE(run.faults().empty());
}

TEST_F(debugPage, KeepsEveryChangeInThePersistentStore)
{
    // Sets or chooses one item from each check group; the expectations below read the same values
    // back from the persistent store.
    ASSERT_TRUE(run.run({setItem(3506, 2, 2.5), clickItem(3506, 3), clickItem(3506, 13), setItem(3506, 15, 10),
                         setItem(3506, 17, 90), chooseEntry(3506, 21, 3), clickItem(3506, 25), clickItem(3506, 27),
                         chooseEntry(3506, 35, 4), setItem(3506, 38, 0.5), ok()}));
    const plugin::prefsClass& prefs = *run.session().prefs;
    EXPECT_DOUBLE_EQ(prefs.getDouble(prefKey::checkTextScale), 2.5);
    EXPECT_EQ(prefs.getInt(prefKey::checkGDLDebug), 1);
    EXPECT_EQ(prefs.getInt(prefKey::checkEdges), 1);
    EXPECT_DOUBLE_EQ(prefs.getDouble(prefKey::checkEdgeRangeMin), 10);
    EXPECT_DOUBLE_EQ(prefs.getDouble(prefKey::checkEdgeRangeMax), 90);
    EXPECT_EQ(prefs.getInt(prefKey::checkEdgeText), 3);
    EXPECT_EQ(prefs.getInt(prefKey::checkEdgeColorNormChange), 1);
    EXPECT_EQ(prefs.getInt(prefKey::checkPolyText), 4);
    EXPECT_DOUBLE_EQ(prefs.getDouble(prefKey::checkPolyNormScale), 0.5);
    EXPECT_TRUE(run.faults().empty());
}

TEST_F(debugPage, IsAbsentWithoutItsMarkerAndItsActionsAreRefused)
{
    run.setDebugMarker(false);
    // Without the marker, plain OK still succeeds, but any action aimed at page 3506 makes the run
    // fail and leaves the store unchanged.
    EXPECT_TRUE(run.run({ok()}));
    EXPECT_FALSE(run.run({clickItem(3506, 3), ok()})) << "no Debug page: the dialog is left with Cancel";
    EXPECT_EQ(run.session().prefs->getInt(prefKey::checkGDLDebug), 0);
    run.host().User().Clear();
}

}  // namespace
