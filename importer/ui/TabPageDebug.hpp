// The Debug page of the import dialog, shown only when its marker file exists: the options that
// make the library-part writer add debug drawings and checks to the 3D script.
#pragma once
#include "DG/DG.h"
#include "prefs/ItemStates.hpp"
#include "prefs/PrefsDialogBinding.hpp"
#include "scene/ImportSession.hpp"

namespace ui {

class TabPageDebug : public DG::TabPage,
                     public ui_simplifyClass,
                     public DG::PanelObserver,
                     public DG::CheckItemObserver,
                     public DG::TextEditBaseObserver,
                     public DG::PopUpObserver,
                     public DG::CompoundItemObserver {
public:
    TabPageDebug(const DG::TabControl& control, importSession& session,
                 const HostResourceModule& resources = AddOnResources());
    ~TabPageDebug() override;

    // Writes the store into the page; a check group whose "Enabled" box is off is disabled.
    void syncDebugPage();

    void CheckItemChanged(const DG::CheckItemChangeEvent& ev) override;
    void TextEditChanged(const DG::TextEditChangeEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;

private:
    void debugItemChanged(const DG::ItemEvent& ev);

    importSession& session;
    prefsItemObjectList prefsObjects;
};

}  // namespace ui
