// Tree-view state and the DG functions on tree views.
#include <algorithm>
#include <utility>

#include "DG/DGFunctions.h"
#include "ItemCall.hpp"

using namespace DG;
using namespace DG::detail;

namespace DG {

const TreeItemState* TreeViewState::Find(Int32 id) const
{
    auto found = items.find(id);
    return found == items.end() ? nullptr : &found->second;
}

// The non-const overload reuses the const lookup and removes const from the result.
TreeItemState* TreeViewState::Find(Int32 id) { return const_cast<TreeItemState*>(std::as_const(*this).Find(id)); }

std::vector<Int32> TreeViewState::DisplayOrder() const
{
    // With a stack of the items still to show, the next on top: a tree may be nested very deeply.
    std::vector<Int32> order;
    // Pushing in reverse puts the first item on top, so the output is preorder: each parent comes
    // before its children, in stored order. For roots 1 and 2, where 1 has children 3 and 4, it
    // gives 1, 3, 4, 2.
    std::vector<Int32> pending(roots.rbegin(), roots.rend());
    while (!pending.empty()) {
        const Int32 id = pending.back();
        pending.pop_back();
        order.push_back(id);
        if (const TreeItemState* item = Find(id))
            pending.insert(pending.end(), item->children.rbegin(), item->children.rend());
    }
    return order;
}

// Counts ancestors below the root, so a root item has depth 0 and its child has depth 1. An
// unknown id also gives 0.
Int32 TreeViewState::Depth(Int32 id) const
{
    Int32 depth = 0;
    for (const TreeItemState* item = Find(id); item != nullptr && item->parent != DG_TVI_ROOT; item = Find(item->parent))
        ++depth;
    return depth;
}

}  // namespace DG

namespace {

// Returns roots for DG_TVI_ROOT, the item's children for a known item, and null for an unknown
// parent.
std::vector<Int32>* ChildrenOf(TreeViewState& tree, Int32 parent)
{
    if (parent == DG_TVI_ROOT)
        return &tree.roots;
    TreeItemState* item = tree.Find(parent);
    return item == nullptr ? nullptr : &item->children;
}

// The lookup is only by id; the fault names the tree view and dialog numbers.
TreeItemState* TreeItemFor(const char* caller, short dialId, ItemState& item, Int32 treeItem)
{
    TreeItemState* found = item.tree.Find(treeItem);
    if (found == nullptr)
        Fault(std::string(caller) + ": tree view " + std::to_string(item.number) + " of dialog " +
              std::to_string(dialId) + " has no tree item " + std::to_string(treeItem));
    return found;
}

// Each item's child ids are read before the item is erased. The parent's children list is not
// touched, so callers unlink the id first.
void EraseSubtree(TreeViewState& tree, Int32 id)
{
    std::vector<Int32> pending{id};
    while (!pending.empty()) {
        const Int32 next = pending.back();
        pending.pop_back();
        if (const TreeItemState* item = tree.Find(next)) {
            pending.insert(pending.end(), item->children.begin(), item->children.end());
            tree.items.erase(next);
        }
    }
}

}  // namespace

// position is DG_TVI_TOP, DG_TVI_BOTTOM or an existing sibling id to insert after. With siblings 5
// and 7, position 5 gives 5, new, 7. An id that is not a sibling is a fault and returns 0.
Int32 DGTreeViewInsertItem(short dialId, short item, Int32 parent, Int32 position)
{
    return OnItem("DGTreeViewInsertItem", dialId, item, TreeKinds, Int32(0), [&](ItemState& state) {
        TreeViewState& tree = state.tree;
        std::vector<Int32>* siblings = ChildrenOf(tree, parent);
        if (siblings == nullptr) {
            // This call is made only to report the fault for the unknown parent.
            TreeItemFor("DGTreeViewInsertItem", dialId, state, parent);
            return Int32(0);
        }
        auto where = siblings->end();
        if (position == DG_TVI_TOP) {
            where = siblings->begin();
        } else if (position != DG_TVI_BOTTOM) {
            auto after = std::find(siblings->begin(), siblings->end(), position);
            if (after == siblings->end()) {
                Fault("DGTreeViewInsertItem: tree item " + std::to_string(position) + " is not a child of " +
                      std::to_string(parent) + " in tree view " + std::to_string(item) + " of dialog " +
                      std::to_string(dialId));
                return Int32(0);
            }
            where = after + 1;
        }
        // nextId only grows in this code, so the ids of deleted items are not handed out again.
        // Text, icons and flags keep their TreeItemState defaults.
        Int32 id = tree.nextId++;
        siblings->insert(where, id);
        TreeItemState added;
        added.id = id;
        added.parent = parent;
        tree.items.emplace(id, added);
        return id;
    });
}

void DGTreeViewDeleteItem(short dialId, short item, Int32 treeItem)
{
    OnItem("DGTreeViewDeleteItem", dialId, item, TreeKinds, [&](ItemState& state) {
        TreeViewState& tree = state.tree;
        // DG_TVI_ROOT empties the whole tree, but nextId keeps counting.
        if (treeItem == DG_TVI_ROOT) {
            tree.items.clear();
            tree.roots.clear();
            return;
        }
        TreeItemState* found = TreeItemFor("DGTreeViewDeleteItem", dialId, state, treeItem);
        if (found == nullptr)
            return;
        // The item is unlinked from its parent's list first, then it and its descendants are
        // erased.
        std::vector<Int32>* siblings = ChildrenOf(tree, found->parent);
        siblings->erase(std::remove(siblings->begin(), siblings->end(), treeItem), siblings->end());
        EraseSubtree(tree, treeItem);
    });
}

// Every item at every depth is counted, not just the roots.
Int32 DGTreeViewGetItemCount(short dialId, short item)
{
    return OnItem("DGTreeViewGetItemCount", dialId, item, TreeKinds, Int32(0),
                  [](ItemState& state) { return Int32(state.tree.items.size()); });
}

Int32 DGTreeViewGetParentItem(short dialId, short item, Int32 treeItem)
{
    return OnItem("DGTreeViewGetParentItem", dialId, item, TreeKinds, Int32(0), [&](ItemState& state) {
        TreeItemState* found = TreeItemFor("DGTreeViewGetParentItem", dialId, state, treeItem);
        return found == nullptr ? Int32(0) : found->parent;
    });
}

void DGTreeViewSetItemText(short dialId, short item, Int32 treeItem, const GS::UniString& text)
{
    OnItem("DGTreeViewSetItemText", dialId, item, TreeKinds, [&](ItemState& state) {
        if (TreeItemState* found = TreeItemFor("DGTreeViewSetItemText", dialId, state, treeItem))
            found->text = text;
    });
}

GS::UniString DGTreeViewGetItemText(short dialId, short item, Int32 treeItem)
{
    return OnItem("DGTreeViewGetItemText", dialId, item, TreeKinds, GS::UniString(), [&](ItemState& state) {
        TreeItemState* found = TreeItemFor("DGTreeViewGetItemText", dialId, state, treeItem);
        return found == nullptr ? GS::UniString() : found->text;
    });
}

void DGTreeViewSetItemIcon(short dialId, short item, Int32 treeItem, short iconKind, Int32 iconId)
{
    OnItem("DGTreeViewSetItemIcon", dialId, item, TreeKinds, [&](ItemState& state) {
        // Only the two icon kinds are used as indexes into icons; any other kind is a fault.
        if (iconKind != DG_TVIT_NORMAL && iconKind != DG_TVIT_STATE) {
            Fault("DGTreeViewSetItemIcon: no icon kind " + std::to_string(iconKind));
            return;
        }
        if (TreeItemState* found = TreeItemFor("DGTreeViewSetItemIcon", dialId, state, treeItem))
            found->icons[iconKind] = iconId;
    });
}

Int32 DGTreeViewGetItemIcon(short dialId, short item, Int32 treeItem, short iconKind)
{
    return OnItem("DGTreeViewGetItemIcon", dialId, item, TreeKinds, Int32(0), [&](ItemState& state) {
        TreeItemState* found = TreeItemFor("DGTreeViewGetItemIcon", dialId, state, treeItem);
        // An unknown icon kind returns 0 without a fault, unlike the setter.
        if (found == nullptr || (iconKind != DG_TVIT_NORMAL && iconKind != DG_TVIT_STATE))
            return Int32(0);
        return found->icons[iconKind];
    });
}

void DGTreeViewSetItemStatus(short dialId, short item, Int32 treeItem, short status)
{
    OnItem("DGTreeViewSetItemStatus", dialId, item, TreeKinds, [&](ItemState& state) {
        if (TreeItemState* found = TreeItemFor("DGTreeViewSetItemStatus", dialId, state, treeItem))
            found->status = status;
    });
}

short DGTreeViewGetItemStatus(short dialId, short item, Int32 treeItem)
{
    return OnItem("DGTreeViewGetItemStatus", dialId, item, TreeKinds, short(0), [&](ItemState& state) {
        TreeItemState* found = TreeItemFor("DGTreeViewGetItemStatus", dialId, state, treeItem);
        return found == nullptr ? short(0) : found->status;
    });
}

namespace {
void SetExpanded(const char* caller, short dialId, short item, Int32 treeItem, bool expanded)
{
    OnItem(caller, dialId, item, TreeKinds, [&](ItemState& state) {
        if (TreeItemState* found = TreeItemFor(caller, dialId, state, treeItem))
            found->expanded = expanded;
    });
}
}  // namespace

void DGTreeViewExpandItem(short dialId, short item, Int32 treeItem)
{
    SetExpanded("DGTreeViewExpandItem", dialId, item, treeItem, true);
}

void DGTreeViewCollapseItem(short dialId, short item, Int32 treeItem)
{
    SetExpanded("DGTreeViewCollapseItem", dialId, item, treeItem, false);
}

bool DGTreeViewIsItemExpanded(short dialId, short item, Int32 treeItem)
{
    return OnItem("DGTreeViewIsItemExpanded", dialId, item, TreeKinds, false, [&](ItemState& state) {
        TreeItemState* found = TreeItemFor("DGTreeViewIsItemExpanded", dialId, state, treeItem);
        return found != nullptr && found->expanded;
    });
}

void DGTreeViewSelectItem(short dialId, short item, Int32 treeItem, bool select)
{
    OnItem("DGTreeViewSelectItem", dialId, item, TreeKinds, [&](ItemState& state) {
        TreeItemState* found = TreeItemFor("DGTreeViewSelectItem", dialId, state, treeItem);
        if (found == nullptr)
            return;
        // In single-selection mode, selecting clears every other item first; deselecting never
        // touches the other items.
        if (select && !state.tree.multiSelection)
            for (auto& [id, other] : state.tree.items)
                other.selected = false;
        found->selected = select;
    });
}

bool DGTreeViewIsItemSelected(short dialId, short item, Int32 treeItem)
{
    return OnItem("DGTreeViewIsItemSelected", dialId, item, TreeKinds, false, [&](ItemState& state) {
        TreeItemState* found = TreeItemFor("DGTreeViewIsItemSelected", dialId, state, treeItem);
        return found != nullptr && found->selected;
    });
}

// The scan runs over display order, starting after the given item, or from the start for
// DG_TVI_ROOT. It returns 0 when nothing follows or the item is not in the order. With order 1, 3,
// 4, 2 and items 3 and 2 selected, after 3 gives 2.
Int32 DGTreeViewGetNextSelected(short dialId, short item, Int32 after)
{
    return OnItem("DGTreeViewGetNextSelected", dialId, item, TreeKinds, Int32(0), [&](ItemState& state) {
        std::vector<Int32> order = state.tree.DisplayOrder();
        auto from = order.begin();
        if (after != DG_TVI_ROOT) {
            from = std::find(order.begin(), order.end(), after);
            if (from == order.end())
                return Int32(0);
            ++from;
        }
        for (auto it = from; it != order.end(); ++it)
            if (state.tree.Find(*it)->selected)
                return *it;
        return Int32(0);
    });
}
