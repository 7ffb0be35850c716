// The Scene Item View: the tree in hierarchy and list mode, clicks and multi-selection switching
// the import and visible flags, the selection items, the statistics they update, and resizing.
#include <gtest/gtest.h>

#include "HostAPI/Resources.h"
#include "ImportDialogTesting.hpp"
#include "prefs/ImporterPrefs.hpp"

namespace {

using namespace dialogtest;

constexpr short itemViewPage = 3502;
// The gap between a mesh's name and its counts in the row text.
const std::string blanks(32, ' ');

// One tree row flattened to plain values, so whole trees compare with the defaulted equality.
struct treeRow {
    std::string text;
    int depth;
    Int32 normalIcon;  // 0 for none
    Int32 stateIcon;
    short status;
    bool operator==(const treeRow&) const = default;
};

// Lets gtest print rows when a comparison fails.
std::ostream& operator<<(std::ostream& out, const treeRow& row)
{
    return out << "{\"" << row.text << "\", depth " << row.depth << ", icons " << row.normalIcon << "," << row.stateIcon
               << ", status " << row.status << "}";
}

class sceneItemView : public testing::Test {
protected:
    void SetUp() override { run.read("chair.obj", furnitureScene); }

    std::vector<treeRow> rows()
    {
        // Depth comes from the tree state, while treeItems supplies the rows in display order.
        const DG::TreeViewState& tree = run.item(itemViewPage, 3).tree;
        std::vector<treeRow> list;
        for (const DG::TreeItemState* item : run.treeItems())
            list.push_back({item->text.ToUtf8(), int(tree.Depth(item->id)), item->icons[0], item->icons[1], item->status});
        return list;
    }
    // One flag per scene item in session order, Chair, Table, Shade; the Lamp group has no scene
    // item.
    std::vector<int> importFlags()
    {
        std::vector<int> flags;
        for (const sceneItem& item : run.session().sceneItems)
            flags.push_back(item.import);
        return flags;
    }
    // Items 39 to 41 of page 3500; for the whole furniture scene they read 3, 24 and 18: items,
    // vertices and polygons to import.
    std::vector<std::string> statistics()
    {
        return {run.item(3500, 39).text.ToUtf8(), run.item(3500, 40).text.ToUtf8(), run.item(3500, 41).text.ToUtf8()};
    }

    dialogRun run;
};

// Mesh rows carry icons 522 and 520 while visible and imported; the group row has no icons and is
// grayed.
const treeRow chair{"Mesh: Chair" + blanks + "(vertexNum:8, polygonNum:6)", 0, 522, 520, DG_TVIS_NORMAL};
const treeRow table{"Mesh: Table" + blanks + "(vertexNum:8, polygonNum:6)", 0, 522, 520, DG_TVIS_NORMAL};
const treeRow lamp{"Null: Lamp", 0, 0, 0, DG_TVIS_GRAYED};
// Shade sits one level below Lamp in hierarchy mode.
const treeRow shade{"Mesh: Shade" + blanks + "(vertexNum:8, polygonNum:6)", 1, 522, 520, DG_TVIS_NORMAL};

treeRow atDepth(treeRow row, int depth)
{
    row.depth = depth;
    return row;
}

TEST_F(sceneItemView, ShowsTheNodesAsATreeOrAsAList)
{
    // The runs share one session, so the view mode chosen in one run is the mode the next opens
    // in.
    ASSERT_TRUE(run.run({ok()}));
    EXPECT_EQ(rows(), (std::vector<treeRow>{chair, table, lamp, shade}));
    const DG::TreeViewState& tree = run.item(itemViewPage, 3).tree;
    // Row 2 is the Lamp group.
    EXPECT_TRUE(tree.Find(run.treeItems()[2]->id)->expanded) << "the group shows its mesh";

    // List mode drops the group and lifts Shade to depth 0.
    ASSERT_TRUE(run.run({chooseEntry(itemViewPage, 2, 2), ok()}));
    EXPECT_EQ(rows(), (std::vector<treeRow>{chair, table, atDepth(shade, 0)})) << "the group is left out";
    EXPECT_EQ(run.session().prefs->getInt(prefKey::sceneViewMode), 2);

    ASSERT_TRUE(run.run({ok()}));
    EXPECT_EQ(rows().size(), 3u) << "the next dialog of the session opens in list mode";
    ASSERT_TRUE(run.run({chooseEntry(itemViewPage, 2, 1), ok()}));
    EXPECT_EQ(rows(), (std::vector<treeRow>{chair, table, lamp, shade}));
    EXPECT_TRUE(run.faults().empty());
}

TEST_F(sceneItemView, HidesTheSelectionItemsWhileNothingIsSelected)
{
    // The cases run one after another on one session; the last clears the selection by sending an
    // empty rows list.
    const struct {
        const char* name;
        std::vector<Action> actions;
        bool shown;
        bool importChecked;
    } cases[] = {
        {"nothing selected", {}, false, false},
        {"a mesh selected", {selectTree({"Mesh: Table"})}, true, true},
        {"the group selected: the check shows no item", {selectTree({"Null: Lamp"})}, true, false},
        {"selection cleared", {selectTree({"Mesh: Table"}), {{"do", "selectTree"}, {"dialog", 3502}, {"item", 3}, {"rows", nlohmann::json::array()}}}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Action> actions = c.actions;
        actions.push_back(ok());
        ASSERT_TRUE(run.run(actions));
        // Items 4 to 6 are shown only while something is selected.
        for (short item = 4; item <= 6; ++item)
            EXPECT_EQ(run.item(itemViewPage, item).visible, c.shown) << "item " << item;
        if (c.shown) {
            // A selected group shows item 5 unchecked, since the group has no import flag.
            EXPECT_EQ(run.item(itemViewPage, 5).value != 0, c.importChecked);
        }
    }
    EXPECT_EQ(importFlags(), (std::vector<int>{1, 1, 1})) << "selecting changes no flag";
}

TEST_F(sceneItemView, AClickSwitchesTheImportFlagOfTheClickedItemAlone)
{
    // Flags carry from case to case. A click on an item outside the selection toggles that item
    // alone. A click on a selected item gives every selected item the clicked item's new flag: the
    // Table goes from 1 to 0, so the Chair stays 0 and Shade becomes 0, not 1.
    const struct {
        const char* name;
        std::vector<Action> actions;
        std::vector<int> flags;
        std::vector<std::string> statistics;
        double height;
    } cases[] = {
        {"click the table", {clickTree("Mesh: Table")}, {1, 0, 1}, {"2", "16", "12"}, 2},
        {"click it again", {clickTree("Mesh: Table")}, {1, 1, 1}, {"3", "24", "18"}, 2},
        {"click the chair while the others are selected",
         {selectTree({"Mesh: Table", "Mesh: Shade"}), clickTree("Mesh: Chair")}, {0, 1, 1}, {"2", "16", "12"}, 1},
        {"a click on a selected item switches the whole selection",
         {selectTree({"Mesh: Chair", "Mesh: Table", "Mesh: Shade"}), clickTree("Mesh: Table")}, {0, 0, 0}, {"0", "0", "0"}, 0},
        {"a click on the group changes nothing", {clickTree("Null: Lamp")}, {0, 0, 0}, {"0", "0", "0"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Action> actions = c.actions;
        actions.push_back(ok());
        ASSERT_TRUE(run.run(actions));
        EXPECT_EQ(importFlags(), c.flags);
        // After the first case, Chair and Shade remain: 2 items, 8 + 8 vertices and 6 + 6
        // polygons.
        EXPECT_EQ(statistics(), c.statistics);
        // Item 18 shows the height of the imported meshes together: 2 while the Chair is in, 1
        // with only Table and Shade, 0 with none.
        EXPECT_NEAR(run.item(3500, 18).value, c.height, 1e-20) << "the shown height";
        for (size_t i = 0; i < c.flags.size(); ++i) {
            // Session item 2 is Shade, shown on tree row 3 behind the Lamp row.
            const DG::TreeItemState* row = run.treeItems()[i == 2 ? 3 : i];
            // State icon 520 marks an imported item and 521 an item left out.
            EXPECT_EQ(row->icons[1], c.flags[i] != 0 ? 520 : 521) << "row of item " << i;
        }
    }
    EXPECT_TRUE(run.faults().empty());
}

TEST_F(sceneItemView, TheCheckBoxAndTheIconSetTheFlagsOfEverySelectedItem)
{
    // With all three meshes selected, item 5 turns every import flag off, starting from all on.
    ASSERT_TRUE(run.run({selectTree({"Mesh: Chair", "Mesh: Table", "Mesh: Shade"}), clickItem(itemViewPage, 5), ok()}));
    EXPECT_EQ(importFlags(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(run.item(3500, 39).text.ToUtf8(), "0");
    EXPECT_NEAR(run.item(3500, 19).value, 0.0, 1e-20) << "nothing to measure";

    // With Chair and Lamp selected, item 5 turns the Chair back on and skips the group, and item 6
    // hides the Chair, whose normal icon becomes 523.
    ASSERT_TRUE(run.run({selectTree({"Mesh: Chair", "Null: Lamp"}), clickItem(itemViewPage, 5), clickItem(itemViewPage, 6), ok()}));
    EXPECT_EQ(importFlags(), (std::vector<int>{1, 0, 0})) << "the group has no flag";
    EXPECT_EQ(run.session().sceneItems[0].visible, 0);
    EXPECT_EQ(run.session().sceneItems[1].visible, 1);
    EXPECT_EQ(run.treeItems()[0]->icons[0], 523);
    EXPECT_EQ(run.treeItems()[1]->icons[0], 522);
    EXPECT_EQ(run.item(itemViewPage, 6).imageId, 523) << "the icon shows the first selected item";
    EXPECT_EQ(run.item(itemViewPage, 6).value, 0);
    EXPECT_EQ(run.item(3500, 39).text.ToUtf8(), "1");
    EXPECT_DOUBLE_EQ(run.item(3500, 18).value, 2.0) << "a hidden item is still imported";

    ASSERT_TRUE(run.run({selectTree({"Mesh: Chair"}), clickItem(itemViewPage, 6), ok()}));
    EXPECT_EQ(run.session().sceneItems[0].visible, 1);
    EXPECT_EQ(run.item(itemViewPage, 6).imageId, 522);
    EXPECT_TRUE(run.faults().empty());
}

TEST_F(sceneItemView, SwitchingTheModeKeepsEveryFlag)
{
    // The Table is left out and Shade is hidden before the switch to list mode.
    ASSERT_TRUE(run.run({clickTree("Mesh: Table"), selectTree({"Mesh: Shade"}), clickItem(itemViewPage, 6), chooseEntry(itemViewPage, 2, 2),
                         ok()}));
    EXPECT_EQ(importFlags(), (std::vector<int>{1, 0, 1}));
    std::vector<Int32> icons;
    for (const DG::TreeItemState* row : run.treeItems()) {
        icons.push_back(row->icons[0]);
        icons.push_back(row->icons[1]);
    }
    // Pairs of normal and state icons for Chair, Table and Shade: the Table keeps 521 and Shade
    // keeps 523.
    EXPECT_EQ(icons, (std::vector<Int32>{522, 520, 522, 521, 523, 520}));
    EXPECT_FALSE(run.item(itemViewPage, 5).visible) << "the rebuilt tree has no selection";
}

TEST_F(sceneItemView, GrowsTheTreeAndMovesTheSelectionItemsWithThePanel)
{
    // The resizes add up to 40 − 10 = 30 across and 20 + 5 = 25 down.
    ASSERT_TRUE(run.run({selectTree({"Mesh: Chair"}), resize(40, 20), resize(-10, 5), ok()}));
    const HostResDialog* resource = AddOnResources().FindDialog(itemViewPage);
    // Resource items count from 0, so index 2 is item 3, the tree.
    const HostRect tree = resource->items[2].rect;
    // The tree keeps its top left corner and grows by the whole change.
    EXPECT_EQ(run.item(itemViewPage, 3).rect, (HostRect{tree.left, tree.top, tree.right + 30, tree.bottom + 25}));
    for (short item = 4; item <= 6; ++item) {
        const HostRect was = resource->items[size_t(item - 1)].rect;
        // Items 4 to 6 move by the whole change without growing.
        EXPECT_EQ(run.item(itemViewPage, item).rect, (HostRect{was.left + 30, was.top + 25, was.right + 30, was.bottom + 25}))
            << "item " << item;
    }
    const HostRect label = AddOnResources().FindDialog(itemViewPage)->items[0].rect;
    // The label, item 1, stays where the resource puts it.
    EXPECT_EQ(run.item(itemViewPage, 1).rect, label);
}

}  // namespace
