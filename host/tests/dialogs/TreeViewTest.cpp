// Tree views: hierarchy, icons, status and expansion set by the program; selection and clicks by
// the scripted user.
#include "fixture/DialogTest.hpp"
#include "fixture/EveryKindDialog.hpp"

namespace dialogtest {
namespace {

// Every test starts from the four-item tree that SetUp builds in the multi-select tree.
class TreeView : public DialogTest {
protected:
    EveryKindDialog dialog;
    DG::MultiSelTreeView& tree = dialog.multiTree;
    // These are tree item ids, set in SetUp and used to check order, parents and selection.
    Int32 group = 0, chair = 0, table = 0, lamp = 0;

    // Group: Root (greyed, expanded) with Mesh: Chair and Mesh: Table; Mesh: Lamp at the top level.
    void SetUp() override
    {
        // AppendItem returns the new item's id, and passing an item id makes the new item that
        // item's last child.
        group = tree.AppendItem(DG::TreeView::RootItem);
        tree.SetItemText(group, "Group: Root");
        tree.SetItemStatus(group, DG_TVIS_GRAYED);
        chair = tree.AppendItem(group);
        tree.SetItemText(chair, "Mesh: Chair                                (vertexNum:8, polygonNum:6)");
        // An item holds a normal icon and a state icon separately, and the test reads each one
        // back by its slot.
        tree.SetItemIcon(chair, DG_TVIT_NORMAL, 522);
        tree.SetItemIcon(chair, DG_TVIT_STATE, 520);
        table = tree.AppendItem(group);
        tree.SetItemText(table, "Mesh: Table");
        tree.ExpandItem(group);
        // BottomItem puts Lamp after Group among the top-level items, which gives the display
        // order group, chair, table, lamp.
        lamp = tree.InsertItem(DG::TreeView::RootItem, DG::TreeView::BottomItem);
        tree.SetItemText(lamp, "Mesh: Lamp");
    }

    // Returns the host's recorded state of the multi-select tree, read fresh on each call.
    const DG::TreeViewState& State() { return DG::FindDialog(dialog.GetId())->FindItem(MultiTree)->tree; }

    std::vector<std::string> Events()
    {
        const auto& events = dialog.log.events;
        // The first and last log lines are dropped when there are at least two; a shorter log is
        // returned as it is.
        return events.size() < 2 ? events : std::vector<std::string>(events.begin() + 1, events.end() - 1);
    }

    // The fields are filled first and then do, dialog and item are set, so every action targets
    // the multi-select tree of the EveryKind dialog.
    static nlohmann::json Act(const char* kind, nlohmann::json fields)
    {
        fields["do"] = kind;
        fields["dialog"] = EveryKind;
        fields["item"] = MultiTree;
        return fields;
    }
};

TEST_F(TreeView, KeepsTheHierarchyTheProgramBuilt)
{
    EXPECT_EQ(State().DisplayOrder(), (std::vector<Int32>{group, chair, table, lamp}));
    EXPECT_EQ(State().Depth(chair), 1);
    EXPECT_EQ(tree.GetParentItem(table), group);
    EXPECT_EQ(tree.GetItemCount(), 4);
    EXPECT_TRUE(tree.IsItemExpanded(group));
    EXPECT_EQ(tree.GetItemStatus(group), DG_TVIS_GRAYED);
    EXPECT_EQ(tree.GetItemIcon(chair, DG_TVIT_STATE), 520);
    EXPECT_EQ(DGTreeViewGetItemIcon(dialog.GetId(), MultiTree, chair, DG_TVIT_NORMAL), 522);

    // TopItem makes the new item Group's first child, and passing chair inserts the next item
    // after Chair. The order becomes group, first, chair, middle, table, lamp.
    Int32 first = tree.InsertItem(group, DG::TreeView::TopItem);
    Int32 middle = tree.InsertItem(group, chair);
    EXPECT_EQ(State().DisplayOrder(), (std::vector<Int32>{group, first, chair, middle, table, lamp}));
    tree.CollapseItem(group);
    EXPECT_FALSE(tree.IsItemExpanded(group));
    EXPECT_TRUE(Faults().empty());
}

TEST_F(TreeView, DeletesSubtreesAndKeepsNumberingAfterDeletingAll)
{
    // Deleting Group removes Chair and Table with it.
    tree.DeleteItem(group);
    EXPECT_EQ(State().DisplayOrder(), (std::vector<Int32>{lamp}));
    EXPECT_EQ(State().Find(chair), nullptr);
    tree.DeleteItem(DG::TreeView::AllItems);
    EXPECT_EQ(tree.GetItemCount(), 0);
    // Lamp was the fourth id handed out, and after a full delete the next id is one past it.
    EXPECT_EQ(tree.AppendItem(DG::TreeView::RootItem), lamp + 1);  // ids are not reused
}

// A chain of items far deeper than calls may nest: shown in order, described in lines of a
// length that stops growing with the depth, and deleted at once.
TEST_F(TreeView, AChainOfItemsIsShownDescribedAndDeletedWhateverItsDepth)
{
    constexpr Int32 depth = 200000;
    // Each new item is the child of the previous one, so item nk sits at depth k under Lamp.
    std::vector<Int32> chain{tree.AppendItem(lamp)};
    tree.SetItemText(chain.back(), "n1");
    while (Int32(chain.size()) < depth) {
        chain.push_back(tree.AppendItem(chain.back()));
        tree.SetItemText(chain.back(), ("n" + std::to_string(chain.size())).c_str());
    }
    std::vector<Int32> shown{group, chair, table, lamp};
    shown.insert(shown.end(), chain.begin(), chain.end());
    EXPECT_EQ(State().DisplayOrder(), shown);

    const std::vector<std::string> lines = sim::DescribeDialog(*DG::FindDialog(dialog.GetId()));
    // The tree's lines start with Group, indented by six spaces at depth 0.
    const auto first = std::find(lines.begin(), lines.end(), "      - \"Group: Root\" greyed expanded");
    ASSERT_NE(first, lines.end());
    ASSERT_GE(lines.end() - first, std::ptrdiff_t(shown.size()));
    const std::vector<std::string> treeLines(first, first + std::ptrdiff_t(shown.size()));
    // The indent is six spaces plus two per level, so depth 1 gives eight spaces.
    const auto indent = [](int depth) { return std::string(6 + 2 * size_t(depth), ' '); };
    EXPECT_EQ(treeLines[2], indent(1) + "- \"Mesh: Table\"");
    EXPECT_EQ(treeLines[3], indent(0) + "- \"Mesh: Lamp\"");
    EXPECT_EQ(treeLines[4], indent(1) + "- \"n1\"");
    // nk sits at index k + 3, after group, chair, table and lamp. The indent grows only up to
    // depth 16. Deeper lines keep that indent and carry their true depth in brackets, so n17 and
    // n200000 share n16's indent.
    EXPECT_EQ(treeLines[19], indent(16) + "- \"n16\"");
    EXPECT_EQ(treeLines[20], indent(16) + "- [depth 17] \"n17\"");
    EXPECT_EQ(treeLines.back(), indent(16) + "- [depth 200000] \"n200000\"");
    for (const std::string& line : treeLines)
        ASSERT_LE(line.size(), 100u) << line;

    // A single delete of the chain's head removes all 200000 items.
    tree.DeleteItem(chain.front());
    EXPECT_EQ(State().DisplayOrder(), (std::vector<Int32>{group, chair, table, lamp}));
    EXPECT_EQ(tree.GetItemCount(), 4);
    EXPECT_TRUE(Faults().empty());
}

TEST_F(TreeView, ProgramSelectionFollowsTheTreeKind)
{
    tree.SelectItem(chair);
    tree.SelectItem(table);
    // The multi-select tree adds each selected item to the selection.
    EXPECT_EQ(tree.GetSelectedItems(), (GS::Array<Int32>{chair, table}));
    tree.DeselectAllItems();
    EXPECT_EQ(tree.GetSelectedCount(), 0);

    DG::TreeView& single = dialog.tree;
    Int32 a = single.AppendItem(DG::TreeView::RootItem);
    Int32 b = single.AppendItem(DG::TreeView::RootItem);
    single.SelectItem(a);
    single.SelectItem(b);
    // The single-select tree keeps only the last item selected, and selection by the program
    // raises no events.
    EXPECT_EQ(single.GetSelectedItems(), (GS::Array<Int32>{b}));
    EXPECT_TRUE(dialog.log.events.empty());
}

TEST_F(TreeView, ScriptedSelectionByRowsOrTextsRaisesOneEvent)
{
    // Rows count from 1 in display order, so rows 2 and 3 are Chair and Table, the same items the
    // texts name. Only two of the three actions change the selection, hence two events. A text
    // selects the item whose text begins with it.
    Script({Act("selectTree", {{"rows", {2, 3}}}), Act("selectTree", {{"texts", {"Mesh: Chair", "Mesh: Table"}}}),
            Act("selectTree", {{"text", "Mesh: L"}})});
    dialog.Invoke();
    EXPECT_EQ(Events(), (std::vector<std::string>{"tree selection 26", "tree selection 26"}));
    EXPECT_EQ(tree.GetSelectedItems(), (GS::Array<Int32>{lamp}));
    EXPECT_TRUE(Faults().empty());
}

TEST_F(TreeView, AHandledClickLeavesTheSelectionToTheObserver)
{
    // Returning true marks the click as handled, so no selection event follows and the selection
    // stays as the observer set it.
    dialog.log.handlesTreeClick = [&](Int32 item) {
        tree.SelectItem(item);  // the observer adds the item to the selection itself
        return true;
    };
    tree.SelectItem(chair);
    Script({Act("clickTree", {{"row", 3}})});
    dialog.Invoke();
    EXPECT_EQ(Events(), (std::vector<std::string>{"tree click 26 item " + std::to_string(table)}));
    EXPECT_EQ(tree.GetSelectedItems(), (GS::Array<Int32>{chair, table}));
}

TEST_F(TreeView, AnUnhandledClickSelectsTheClickedItemAlone)
{
    tree.SelectItem(chair);
    tree.SelectItem(table);
    // With no observer handling it, the click on Group raises a click event and then a selection
    // event, and it replaces Chair and Table with Group.
    Script({Act("clickTree", {{"text", "Group"}})});
    dialog.Invoke();
    EXPECT_EQ(Events(), (std::vector<std::string>{"tree click 26 item " + std::to_string(group), "tree selection 26"}));
    EXPECT_EQ(tree.GetSelectedItems(), (GS::Array<Int32>{group}));
}

TEST_F(TreeView, RefusesWhatTheTreeCannotTake)
{
    DG::TreeView& single = dialog.tree;
    single.AppendItem(DG::TreeView::RootItem);
    single.AppendItem(DG::TreeView::RootItem);
    // The first action names the single-select tree directly, and two rows are refused there. Each
    // refused action records a fault and raises no event.
    Script({{{"do", "selectTree"}, {"item", Tree}, {"rows", {1, 2}}},
            Act("clickTree", {{"row", 9}}),
            Act("selectTree", {{"text", "Nothing like it"}})});
    dialog.Invoke();
    EXPECT_EQ(Events(), std::vector<std::string>{});
    ASSERT_EQ(Faults().size(), 3u);
    EXPECT_NE(Faults()[0].find("selects one item at a time"), std::string::npos);
    EXPECT_NE(Faults()[1].find("no row 9"), std::string::npos);
    EXPECT_NE(Faults()[2].find("begins with \"Nothing like it\""), std::string::npos);
}

}  // namespace
}  // namespace dialogtest
