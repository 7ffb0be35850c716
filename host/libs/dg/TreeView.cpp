/*
 * Wraps one tree-view item of a panel's dialog as an object. Each method forwards to the matching
 * DG tree-view function with the panel id and item id, so the tree itself lives in the registry's
 * item state rather than in this object. The constructor accepts either tree kind and can turn on
 * multiple selection in the item's state. UserAction turns tree selection and item-click actions
 * into observer notifications.
 */
#include "DG/DGFunctions.h"
#include "DG/DGTreeView.hpp"
#include "Registry.hpp"

namespace DG {

void TreeViewObserver::TreeViewSelectionChanged(const TreeViewSelectionEvent&) {}
void TreeViewObserver::TreeViewItemClicked(const TreeViewItemClickEvent&, bool*) {}

TreeView::TreeView(const Panel& panel, short item, const char* className, bool multiSelection)
    : Item(panel, item, {HostItemKind::TreeView, HostItemKind::MultiSelTreeView}, className)
{
    // Only true is written, so passing false keeps whatever the item state already holds.
    if (multiSelection)
        if (detail::LiveDialog* dialog = detail::Find(GetPanelId()))
            if (ItemState* state = dialog->state.FindItem(item))
                state->tree.multiSelection = true;
}

Int32 TreeView::InsertItem(Int32 parent, Int32 position)
{
    return DGTreeViewInsertItem(GetPanelId(), GetId(), parent, position);
}

void TreeView::DeleteItem(Int32 treeItem) { DGTreeViewDeleteItem(GetPanelId(), GetId(), treeItem); }
Int32 TreeView::GetItemCount() const { return DGTreeViewGetItemCount(GetPanelId(), GetId()); }
Int32 TreeView::GetParentItem(Int32 treeItem) const { return DGTreeViewGetParentItem(GetPanelId(), GetId(), treeItem); }

void TreeView::SetItemText(Int32 treeItem, const GS::UniString& text)
{
    DGTreeViewSetItemText(GetPanelId(), GetId(), treeItem, text);
}

GS::UniString TreeView::GetItemText(Int32 treeItem) const
{
    return DGTreeViewGetItemText(GetPanelId(), GetId(), treeItem);
}

void TreeView::SetItemIcon(Int32 treeItem, short iconKind, Int32 iconId)
{
    DGTreeViewSetItemIcon(GetPanelId(), GetId(), treeItem, iconKind, iconId);
}

Int32 TreeView::GetItemIcon(Int32 treeItem, short iconKind) const
{
    return DGTreeViewGetItemIcon(GetPanelId(), GetId(), treeItem, iconKind);
}

void TreeView::SetItemStatus(Int32 treeItem, short status)
{
    DGTreeViewSetItemStatus(GetPanelId(), GetId(), treeItem, status);
}

short TreeView::GetItemStatus(Int32 treeItem) const { return DGTreeViewGetItemStatus(GetPanelId(), GetId(), treeItem); }
void TreeView::ExpandItem(Int32 treeItem) { DGTreeViewExpandItem(GetPanelId(), GetId(), treeItem); }
void TreeView::CollapseItem(Int32 treeItem) { DGTreeViewCollapseItem(GetPanelId(), GetId(), treeItem); }
bool TreeView::IsItemExpanded(Int32 treeItem) const { return DGTreeViewIsItemExpanded(GetPanelId(), GetId(), treeItem); }
void TreeView::SelectItem(Int32 treeItem) { DGTreeViewSelectItem(GetPanelId(), GetId(), treeItem, true); }
void TreeView::DeselectItem(Int32 treeItem) { DGTreeViewSelectItem(GetPanelId(), GetId(), treeItem, false); }

// The selection list is taken in full before any item is deselected.
void TreeView::DeselectAllItems()
{
    for (Int32 id : GetSelectedItems())
        DeselectItem(id);
}

bool TreeView::IsItemSelected(Int32 treeItem) const
{
    return DGTreeViewIsItemSelected(GetPanelId(), GetId(), treeItem);
}

Int32 TreeView::GetSelectedItem() const { return DGTreeViewGetNextSelected(GetPanelId(), GetId(), RootItem); }
// The count comes from building the whole selection list.
Int32 TreeView::GetSelectedCount() const { return Int32(GetSelectedItems().GetSize()); }

GS::Array<Int32> TreeView::GetSelectedItems() const
{
    GS::Array<Int32> selected;
    // The chain starts at the first selected item and ends when GetNextSelected returns 0, so the
    // items come in display order.
    for (Int32 id = GetSelectedItem(); id != 0; id = DGTreeViewGetNextSelected(GetPanelId(), GetId(), id))
        selected.Push(id);
    return selected;
}

// A click passes action.handled on, so observers can mark the click handled; other action kinds
// are ignored.
void TreeView::UserAction(const ItemUserAction& action)
{
    if (action.kind == ItemUserAction::TreeSelection) {
        TreeViewSelectionEvent ev(this);
        NotifyObservers<TreeViewObserver>([&](TreeViewObserver& observer) { observer.TreeViewSelectionChanged(ev); });
    } else if (action.kind == ItemUserAction::TreeItemClick) {
        TreeViewItemClickEvent ev(this, action.treeItem);
        NotifyObservers<TreeViewObserver>(
            [&](TreeViewObserver& observer) { observer.TreeViewItemClicked(ev, action.handled); });
    }
}

}  // namespace DG
