/*
 * Shows the session's FBX nodes in a multi-select tree and lets the user switch the import and
 * visible flags of the mesh items behind them. rebuildSceneTree clears the tree, takes a fresh
 * node-to-scene-item map, and fills it with walkNodesBelow. treeMap records the scene-item index
 * of each inserted tree item, or -1 for a node without one. Clicks and the two check items write
 * the flags straight into session.sceneItems. chosenItemsChanged then refreshes the selection
 * controls, recomputes the bounding box, and has the Scene Settings page show the new statistics.
 */
#include "ui/TabPageSceneView.hpp"

#include <string>

#include "ImportDialogs.hpp"
#include "ScenePlatform.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/NodeWalk.hpp"
#include "scene/SceneItems.hpp"
#include "ui/TabPageSceneImport.hpp"

namespace ui {
namespace {

// The text of a tree item: the node's type and name, and for a scene item its counts.
std::string treeItemText(const FbxNode& node, const sceneItem* item)
{
    // The counts follow 32 spaces of padding, for example "…: chair" then "(vertexNum:8,
    // polygonNum:6)"; nodes without a scene item show only the type and name.
    std::string text = std::string(node.GetTypeName()) + ": " + node.GetName();
    if (item != nullptr)
        text += std::string(32, ' ') + "(vertexNum:" + std::to_string(item->vertexCount) +
                ", polygonNum:" + std::to_string(item->polygonCount) + ")";
    return text;
}

}  // namespace

TabPageSceneView::TabPageSceneView(const DG::TabControl& control, importSession& session,
                                   TabPageSceneImport& sceneImportPage, const HostResourceModule& resources)
    : DG::TabPage(control, resources, sceneItemViewPageId),
      ui_simplifyClass(dialogHolder(sceneItemViewPageId)),
      session(session),
      sceneImportPage(sceneImportPage)
{
    if (!IsValid())
        return;
    tree = std::make_unique<DG::MultiSelTreeView>(*this, sceneItemViewItem::tree);
    importCheck = std::make_unique<DG::CheckBox>(*this, sceneItemViewItem::importCheck);
    visibleCheck = std::make_unique<DG::IconPushCheck>(*this, sceneItemViewItem::visibleCheck);
    Attach(static_cast<DG::PanelObserver&>(*this));
    tree->Attach(*this);
    importCheck->Attach(*this);
    visibleCheck->Attach(*this);
    holder->dialogId = GetId();
    buildPrefsItemObjects(*session.prefs, holder, *this, prefsObjects);
    AttachToAllItems(*this);
    rebuildSceneTree();
    updateSelectionItems();
}

TabPageSceneView::~TabPageSceneView()
{
    DetachFromAllItems(*this);
    Detach(static_cast<DG::PanelObserver&>(*this));
    releasePrefsItemObjects(prefsObjects);
    visibleCheck.reset();
    importCheck.reset();
    tree.reset();
}

void TabPageSceneView::rebuildSceneTree()
{
    // The tree, treeMap and itemOfNode are rebuilt together, so tree item numbers never map into
    // an older build. A null scene leaves the tree empty.
    tree->DeleteItem(DG::TreeView::AllItems);
    treeMap.clear();
    itemOfNode = sceneItemsByNode(session);
    if (session.fbxScene != nullptr)
        fillSceneTree(session.fbxScene->GetRootNode(), DG::TreeView::RootItem,
                      session.prefs->getInt(prefKey::sceneViewMode) == prefValue::viewHierarchy);
    tree->Show();
}

void TabPageSceneView::fillSceneTree(FbxNode* node, Int32 parent, bool hierarchy)
{
    if (node == nullptr)
        return;
    // Each node's tree item, or its parent's when it has none, holds the items below it.
    const auto enter = [&](FbxNode& child, Int32 childParent) {
        // A node without a scene item gets index -1. In a flat list it gets no tree item; in a
        // hierarchy it is inserted greyed.
        const auto found = itemOfNode.find(&child);
        const Int32 sceneIndex = found != itemOfNode.end() ? found->second : -1;
        Int32 inserted = 0;
        if (hierarchy || sceneIndex != -1) {
            // In flat mode every scene item goes at the root, whatever its depth in the scene.
            inserted = tree->InsertItem(hierarchy ? childParent : DG::TreeView::RootItem, DG::TreeView::BottomItem);
            const sceneItem* item = sceneIndex != -1 ? &session.sceneItems[size_t(sceneIndex)] : nullptr;
            tree->SetItemText(inserted, treeItemText(child, item).c_str());
            if (item == nullptr)
                tree->SetItemStatus(inserted, DG_TVIS_GRAYED);
            else
                setSceneItemIcons(inserted, *item);
            // Greyed nodes are recorded too, with -1, so sceneItemOf returns null for them.
            treeMap.append(inserted, sceneIndex);
        }
        // A skipped node passes its parent's item on, so its descendants attach to the nearest
        // shown ancestor.
        return inserted != 0 ? inserted : childParent;
    };
    const auto leave = [&](FbxNode&, Int32 holder) {
        // The root is never expanded; any other holder is expanded as the walk leaves it.
        if (holder != DG::TreeView::RootItem)
            tree->ExpandItem(holder);
    };
    walkNodesBelow(*node, parent, enter, leave);
    if (parent != DG::TreeView::RootItem)
        tree->ExpandItem(parent);
}

void TabPageSceneView::setSceneItemIcons(Int32 treeItem, const sceneItem& item)
{
    // The normal icon shows the visible flag and the state icon shows the import flag.
    tree->SetItemIcon(treeItem, DG_TVIT_NORMAL, item.visible != 0 ? importDialogIcon::visible : importDialogIcon::hidden);
    tree->SetItemIcon(treeItem, DG_TVIT_STATE, item.import != 0 ? importDialogIcon::importOn : importDialogIcon::importOff);
}

void TabPageSceneView::updateSelectionItems()
{
    setPrefsDialog(*session.prefs, holder);
    if (tree->GetSelectedCount() == 0) {
        // With nothing selected, the whole range from the label to the visible check is hidden.
        // The range relies on these items being numbered consecutively.
        hideItems(sceneItemViewItem::selectedLabel, sceneItemViewItem::visibleCheck);
        return;
    }
    for (short item = sceneItemViewItem::selectedLabel; item <= sceneItemViewItem::visibleCheck; ++item)
        DGShowItem(GetId(), item);
    const sceneItem* first = sceneItemOf(tree->GetSelectedItem());
    // If the first selected item is a greyed node, the controls are shown but keep their last
    // states.
    if (first == nullptr)
        return;
    importCheck->SetState(first->import != 0);
    visibleCheck->SetIcon(first->visible != 0 ? importDialogIcon::visible : importDialogIcon::hidden);
    visibleCheck->SetState(first->visible != 0);
}

void TabPageSceneView::sceneTreeClicked(Int32 treeItem, bool* handled)
{
    // Clicking an unselected item makes it the only selection, while clicking a selected item
    // keeps a multi-selection so the flag change reaches all of it.
    if (!tree->IsItemSelected(treeItem)) {
        tree->DeselectAllItems();
        tree->SelectItem(treeItem);
    }
    if (handled != nullptr)
        *handled = true;
    const sceneItem* clicked = sceneItemOf(treeItem);
    if (clicked == nullptr)
        return;
    // The new flag is the clicked item's import flag inverted, and every selected item gets it.
    // For example, clicking an item set to 1 sets all selected items to 0, even ones that were
    // already 0.
    importCheck->SetState(clicked->import == 0);
    for (Int32 selected : tree->GetSelectedItems())
        if (sceneItem* item = sceneItemOf(selected)) {
            item->import = importCheck->IsChecked() ? 1 : 0;
            setSceneItemIcons(selected, *item);
        }
    chosenItemsChanged();
}

void TabPageSceneView::selectionCheckChanged(short item)
{
    // The view-mode popup and other items reach this handler through CheckItemChanged but are
    // ignored here.
    if (item != sceneItemViewItem::importCheck && item != sceneItemViewItem::visibleCheck)
        return;
    for (Int32 selected : tree->GetSelectedItems())
        if (sceneItem* chosen = sceneItemOf(selected)) {
            if (item == sceneItemViewItem::importCheck)
                chosen->import = importCheck->IsChecked() ? 1 : 0;
            else
                chosen->visible = visibleCheck->IsChecked() ? 1 : 0;
            setSceneItemIcons(selected, *chosen);
        }
    chosenItemsChanged();
}

void TabPageSceneView::chosenItemsChanged()
{
    updateSelectionItems();
    // The bounding box is recomputed before the statistics so the sizes use the new choice of
    // items.
    sceneBoundingBox(session);
    sceneImportPage.updateSceneStatistics();
}

void TabPageSceneView::sceneViewModeChanged(short item)
{
    prefsItemChanged(*session.prefs, holder, item);
    // The store reads the mode first, because rebuildSceneTree chooses hierarchy or flat from it.
    rebuildSceneTree();
    updateSelectionItems();
}

void TabPageSceneView::sceneViewResized(Int32 horizontal, Int32 vertical)
{
    // The tree grows by both deltas and the selection controls move by the same amounts.
    DGBeginMoveGrowItems(GetId());
    DGGrowItem(GetId(), sceneItemViewItem::tree, horizontal, vertical);
    for (short item = sceneItemViewItem::selectedLabel; item <= sceneItemViewItem::visibleCheck; ++item)
        DGMoveItem(GetId(), item, horizontal, vertical);
    DGEndMoveGrowItems(GetId());
}

sceneItem* TabPageSceneView::sceneItemOf(Int32 treeItem)
{
    const Int32 index = treeMap.sceneIndexOf(treeItem);
    // Returns null for greyed nodes (-1) and for any index that is outside the current scene
    // items.
    if (index < 0 || size_t(index) >= session.sceneItems.size())
        return nullptr;
    return &session.sceneItems[size_t(index)];
}

void TabPageSceneView::TreeViewSelectionChanged(const DG::TreeViewSelectionEvent&) { updateSelectionItems(); }

void TabPageSceneView::TreeViewItemClicked(const DG::TreeViewItemClickEvent& ev, bool* handled)
{
    sceneTreeClicked(ev.GetTreeItem(), handled);
}

void TabPageSceneView::CheckItemChanged(const DG::CheckItemChangeEvent& ev) { selectionCheckChanged(ev.GetSource()->GetId()); }

void TabPageSceneView::PopUpChanged(const DG::PopUpChangeEvent& ev) { sceneViewModeChanged(ev.GetSource()->GetId()); }

void TabPageSceneView::PanelResized(const DG::PanelResizeEvent& ev)
{
    // Only this page's own resize is handled.
    if (ev.GetSource() == this)
        sceneViewResized(ev.GetHorizontalChange(), ev.GetVerticalChange());
}

}  // namespace ui
