// The Scene Item View page of the import dialog's second panel: the scene's nodes as a tree or a
// flat list, with the counts and the import and visible flags of each mesh item, which the user
// switches for one or many selected items. Every change goes straight into the session's scene
// items; the Scene Settings page then shows the new statistics and sizes.
#pragma once
#include <memory>
#include <unordered_map>

#include "DG/DG.h"
#include "prefs/ItemStates.hpp"
#include "prefs/PrefsDialogBinding.hpp"
#include "scene/ImportSession.hpp"
#include "ui/SceneTreeMap.hpp"

namespace ui {

class TabPageSceneImport;

class TabPageSceneView : public DG::TabPage,
                         public ui_simplifyClass,
                         public DG::PanelObserver,
                         public DG::TreeViewObserver,
                         public DG::PopUpObserver,
                         public DG::CheckItemObserver,
                         public DG::CompoundItemObserver {
public:
    TabPageSceneView(const DG::TabControl& control, importSession& session, TabPageSceneImport& sceneImportPage,
                     const HostResourceModule& resources = AddOnResources());
    ~TabPageSceneView() override;

    void rebuildSceneTree();
    void fillSceneTree(FbxNode* node, Int32 parent, bool hierarchy);
    void setSceneItemIcons(Int32 treeItem, const sceneItem& item);
    void updateSelectionItems();

    void TreeViewSelectionChanged(const DG::TreeViewSelectionEvent& ev) override;
    void TreeViewItemClicked(const DG::TreeViewItemClickEvent& ev, bool* handled) override;
    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void PanelResized(const DG::PanelResizeEvent& ev) override;

private:
    void sceneTreeClicked(Int32 treeItem, bool* handled);
    void selectionCheckChanged(short item);
    void sceneViewModeChanged(short item);
    void sceneViewResized(Int32 horizontal, Int32 vertical);
    // The scene item a tree item shows; null for any other tree item.
    sceneItem* sceneItemOf(Int32 treeItem);
    // Recounts the chosen items and shows the result on the Scene Settings page.
    void chosenItemsChanged();

    importSession& session;
    TabPageSceneImport& sceneImportPage;
    prefsItemObjectList prefsObjects;
    std::unique_ptr<DG::MultiSelTreeView> tree;
    std::unique_ptr<DG::CheckBox> importCheck;
    std::unique_ptr<DG::IconPushCheck> visibleCheck;
    sceneTreeMap treeMap;
    std::unordered_map<const FbxNode*, Int32> itemOfNode;  // the scene items as the tree was last built
};

}  // namespace ui
