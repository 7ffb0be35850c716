// The Scene Settings page of the import dialog: the library part's name, mesh and material
// options, the import units of OBJ and 3DS files, the size and scale of the scene per row with
// proportional coupling, and the statistics of the chosen scene items. The name and the scales
// go to the session's per-import store, the options to its persistent store.
#pragma once
#include <memory>

#include "DG/DG.h"
#include "prefs/ItemStates.hpp"
#include "prefs/PrefsDialogBinding.hpp"
#include "scene/ImportSession.hpp"
#include "ui/SceneScaleCoupling.hpp"

namespace ui {

class TabPageSceneImport : public DG::TabPage,
                           public ui_simplifyClass,
                           public DG::PanelObserver,
                           public DG::CheckItemObserver,
                           public DG::TextEditBaseObserver,
                           public DG::PopUpObserver,
                           public DG::CompoundItemObserver {
public:
    TabPageSceneImport(const DG::TabControl& control, importSession& session,
                       const HostResourceModule& resources = AddOnResources());
    ~TabPageSceneImport() override;

    // Writes both stores into the page and applies its rules.
    void syncSceneImportPage();
    // The counts and sizes of the chosen scene items.
    void updateSceneStatistics();
    // The common change handler: the owning store reads the item, then units, scales or sizes
    // are followed up and the page synchronised.
    void sceneImportItemChanged(short item);

    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void TextEditChanged(const DG::TextEditChangeEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;

private:
    double unitFactor() const;
    // The row (0 to 2) of a scale item or of a size item; -1 for any other item.
    int scaleRow(short item) const;
    static int sizeRow(short item);
    void changeRowScale(int row, bool fromSize);

    importSession& session;
    std::unique_ptr<DG::TextEdit> sizeEdits[3];
    prefsItemObjectList libPrefsObjects;
    prefsItemObjectList prefsObjects;
    // The scales last written by the page; it starts from the session's (1.0 for a new import).
    sceneScales scaleCopies = {1.0, 1.0, 1.0};
};

}  // namespace ui
