// The Basic Settings page of the import dialog: where and how the library part is written (target
// folder, host materials and their prefix, parameters and hotspots, rotation tool defaults, 2D
// style, placement) and the report level, all kept in the session's persistent store.
#pragma once
#include "DG/DG.h"
#include "prefs/ItemStates.hpp"
#include "prefs/PrefsDialogBinding.hpp"
#include "scene/ImportSession.hpp"

namespace ui {

class TabPagePreferences : public DG::TabPage,
                           public ui_simplifyClass,
                           public DG::PanelObserver,
                           public DG::CheckItemObserver,
                           public DG::ButtonItemObserver,
                           public DG::TextEditBaseObserver,
                           public DG::PopUpObserver,
                           public DG::CompoundItemObserver {
public:
    TabPagePreferences(const DG::TabControl& control, importSession& session,
                       const HostResourceModule& resources = AddOnResources());
    ~TabPagePreferences() override;

    // Writes the store into the page and applies its enable rules.
    void syncPreferencesPage();
    // Lets the user choose the custom import folder.
    void browseCustomFolder();

    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void TextEditChanged(const DG::TextEditChangeEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;
    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

private:
    void preferenceChanged(const DG::ItemEvent& ev);

    importSession& session;
    prefsItemObjectList prefsObjects;
};

}  // namespace ui
