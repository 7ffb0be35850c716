// The About page of the import dialog: what the importer is, and a button that opens its online
// documentation.
#pragma once
#include "DG/DG.h"
#include "prefs/ItemStates.hpp"
#include "scene/ImportSession.hpp"

namespace ui {

// The address of the online documentation.
extern const char* const documentationAddress;

class TabPageAbout : public DG::TabPage, public ui_simplifyClass, public DG::PanelObserver, public DG::ButtonItemObserver {
public:
    TabPageAbout(const DG::TabControl& control, importSession& session,
                 const HostResourceModule& resources = AddOnResources());
    ~TabPageAbout() override;

    void ButtonClicked(const DG::ButtonClickEvent& ev) override;

private:
    void aboutButtonClicked(short item);

    [[maybe_unused]] importSession& session;  // every page is made with the session; this one reads nothing of it
    std::unique_ptr<DG::Button> documentationButton;
};

}  // namespace ui
