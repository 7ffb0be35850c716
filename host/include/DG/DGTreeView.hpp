// Tree views: items with a text, two icons (normal and state), a status, children and an
// expanded flag. Item ids count from 1 in insertion order; DG_TVI_ROOT (0) is the root.
#pragma once
#include "DG/DGItem.hpp"
#include "GSRoot/GSRoot.hpp"

namespace DG {

class GS_EXPORT TreeViewSelectionEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};

class GS_EXPORT TreeViewItemClickEvent : public ItemEvent {
public:
    TreeViewItemClickEvent(Item* source, Int32 treeItem) : ItemEvent(source), treeItem(treeItem) {}
    Int32 GetTreeItem() const { return treeItem; }

private:
    Int32 treeItem;
};

class GS_EXPORT TreeViewObserver : public virtual ItemObserver {
public:
    virtual void TreeViewSelectionChanged(const TreeViewSelectionEvent& ev);
    // A click on a tree item. An observer that handles it sets *handled; otherwise the tree selects
    // the clicked item alone (raising the selection event).
    virtual void TreeViewItemClicked(const TreeViewItemClickEvent& ev, bool* handled);
};

class GS_EXPORT TreeView : public Item {
public:
    static constexpr Int32 RootItem = DG_TVI_ROOT;
    static constexpr Int32 AllItems = DG_TVI_ROOT;
    static constexpr Int32 BottomItem = DG_TVI_BOTTOM;
    static constexpr Int32 TopItem = DG_TVI_TOP;

    TreeView(const Panel& panel, short item) : TreeView(panel, item, "DG::TreeView", false) {}

    Int32 AppendItem(Int32 parent) { return InsertItem(parent, BottomItem); }
    Int32 InsertItem(Int32 parent, Int32 position);
    void DeleteItem(Int32 treeItem);  // AllItems: every item
    Int32 GetItemCount() const;
    Int32 GetParentItem(Int32 treeItem) const;

    void SetItemText(Int32 treeItem, const GS::UniString& text);
    GS::UniString GetItemText(Int32 treeItem) const;
    void SetItemIcon(Int32 treeItem, short iconKind, Int32 iconId);
    Int32 GetItemIcon(Int32 treeItem, short iconKind) const;
    void SetItemStatus(Int32 treeItem, short status);
    short GetItemStatus(Int32 treeItem) const;
    void ExpandItem(Int32 treeItem);
    void CollapseItem(Int32 treeItem);
    bool IsItemExpanded(Int32 treeItem) const;

    void SelectItem(Int32 treeItem);
    void DeselectItem(Int32 treeItem);
    void DeselectAllItems();
    bool IsItemSelected(Int32 treeItem) const;
    // The first selected item in display order, 0 when none is.
    Int32 GetSelectedItem() const;
    Int32 GetSelectedCount() const;
    GS::Array<Int32> GetSelectedItems() const;

protected:
    TreeView(const Panel& panel, short item, const char* className, bool multiSelection);
    void UserAction(const ItemUserAction& action) override;
};

// A tree view in which the user may select several items.
class GS_EXPORT MultiSelTreeView : public TreeView {
public:
    MultiSelTreeView(const Panel& panel, short item) : TreeView(panel, item, "DG::MultiSelTreeView", true) {}
};

}  // namespace DG
