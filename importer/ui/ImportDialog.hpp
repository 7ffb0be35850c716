// The import dialog between reading the scene and converting it: a roll-down modal dialog whose
// first panel holds the Scene Settings, Basic Settings, About and (when its marker file exists)
// Debug pages, and whose second panel holds the Scene Item View. The pages edit the session's
// stores and scene items directly.
#pragma once
#include <memory>

#include "DG/DG.h"
#include "UD/RollDownDialog.hpp"
#include "scene/ImportSession.hpp"
#include "ui/DialogUnits.hpp"

namespace ui {

class TabPageSceneImport;
class TabPagePreferences;
class TabPageAbout;
class TabPageDebug;
class TabPageSceneView;

// The name of the file in the add-on's data folder whose presence adds the Debug page.
extern const char* const debugMarkerFileName;

class DialogImport : public UD::RollDownModalDialog, public DG::ButtonItemObserver {
public:
    // The pages are made from the given resources (those of the add-on unless a test says otherwise).
    DialogImport(const GS::UniString& okText, short okWidth, const GS::UniString& cancelText, short cancelWidth,
                 importSession& session, const HostResourceModule& resources = AddOnResources());
    ~DialogImport() override;

    // True when the surface, the dialog and every page could be made.
    bool isValid() const { return valid; }
    // "Scenova -> Import:" and the scene file's name in double quotes.
    void setImportDialogTitle();

private:
    template <typename Page>
    std::unique_ptr<Page> addTabPage(UD::RollDownPanel& panel, const char* title, const HostResourceModule& resources);
    void buildFirstPanel(UD::RollDownSurface& surface, const HostResourceModule& resources);
    void buildSecondPanel(UD::RollDownSurface& surface, const HostResourceModule& resources);

    importSession& session;
    savedDialogUnits units;
    bool valid = false;
    std::unique_ptr<TabPageSceneImport> sceneImportPage;
    std::unique_ptr<TabPagePreferences> preferencesPage;
    std::unique_ptr<TabPageAbout> aboutPage;
    std::unique_ptr<TabPageDebug> debugPage;
    std::unique_ptr<TabPageSceneView> sceneViewPage;
};

}  // namespace ui

// Shows the dialog; true when the user closed it with OK. A dialog that cannot be made is not
// shown: one error line goes to the report and the answer is false.
bool runImportDialog(importSession& session);
// The same with the pages made from other resources.
bool runImportDialog(importSession& session, const HostResourceModule& resources);
