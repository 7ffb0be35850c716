/*
 * Builds the import dialog's two roll-down panels and shows the dialog. The first panel gets the
 * settings, About and optional Debug tab pages, and the second gets the scene view page, which
 * holds a reference to the Scene Settings page. A failed build step clears the `valid` flag
 * instead of throwing. runImportDialog turns that flag, or an allocation failure, into one report
 * error and a false answer. All pages edit the same session by reference, and the destructor
 * releases them in a fixed order.
 */
#include "ui/ImportDialog.hpp"

#include <new>

#include "IO/File.hpp"
#include "base/FileHelpers.hpp"
#include "base/PathText.hpp"
#include "scene/SessionReport.hpp"
#include "ui/TabPageAbout.hpp"
#include "ui/TabPageDebug.hpp"
#include "ui/TabPagePreferences.hpp"
#include "ui/TabPageSceneImport.hpp"
#include "ui/TabPageSceneView.hpp"

namespace ui {

const char* const debugMarkerFileName = "debug.mode80946021";

namespace {

constexpr Int32 tabPageShown = 0;
constexpr Int32 tabPageFolded = 1;
constexpr Int32 panelFolded = 1;

// Only whether the file exists and can be read matters; its contents are never read. An empty data
// folder means there is no Debug page.
bool debugMarkerExists()
{
    IO::Location marker = addonDataFolder();
    if (marker.IsEmpty())
        return false;
    marker.AppendToLocal(IO::Name(debugMarkerFileName));
    return IO::File(marker).IsReadable();
}

}  // namespace

DialogImport::DialogImport(const GS::UniString& okText, short okWidth, const GS::UniString& cancelText,
                           short cancelWidth, importSession& session, const HostResourceModule& resources)
    : UD::RollDownModalDialog(okText, okWidth, cancelText, cancelWidth, nullptr, 0, 0, GS::NULLGuid), session(session)
{
    UD::RollDownSurface* surface = GetRollDownSurface();
    // `valid` starts true only when both the surface and the base dialog exist. Every later build
    // step can only clear it.
    valid = surface != nullptr && IsValid();
    if (!valid)
        return;
    buildFirstPanel(*surface, resources);
    // The second panel dereferences sceneImportPage. That page is non-null whenever `valid` is
    // still true after the first panel, because addTabPage returns null only after clearing
    // `valid`.
    if (valid)
        buildSecondPanel(*surface, resources);
}

DialogImport::~DialogImport()
{
    // The scene view page goes first because it holds a reference to sceneImportPage, which is
    // released last.
    sceneViewPage.reset();
    debugPage.reset();
    aboutPage.reset();
    preferencesPage.reset();
    sceneImportPage.reset();
}

template <typename Page>
std::unique_ptr<Page> DialogImport::addTabPage(UD::RollDownPanel& panel, const char* title,
                                               const HostResourceModule& resources)
{
    const Int32 index = panel.AddTabPage(title);
    if (index < 0) {
        // When the panel refuses the tab, no page is made and the dialog is invalid.
        valid = false;
        return nullptr;
    }
    auto page = std::make_unique<Page>(panel.GetTabControl(), session, resources);
    // A page that is made but invalid is still returned, so the dialog owns it and destroys it
    // with the others.
    if (!page->IsValid())
        valid = false;
    panel.SetTabPageFlag(index, tabPageShown);
    // Every tab after the first also gets the folded flag, so only the first tab comes up
    // unfolded.
    if (index > 0)
        panel.SetTabPageFlag(index, tabPageFolded);
    return page;
}

void DialogImport::buildFirstPanel(UD::RollDownSurface& surface, const HostResourceModule& resources)
{
    UD::RollDownPanel* first = surface.GetPanel(0);
    if (first == nullptr) {
        valid = false;
        return;
    }
    sceneImportPage = addTabPage<TabPageSceneImport>(*first, "Scene Settings", resources);
    preferencesPage = addTabPage<TabPagePreferences>(*first, "Basic Settings", resources);
    aboutPage = addTabPage<TabPageAbout>(*first, "About", resources);
    if (debugMarkerExists())
        debugPage = addTabPage<TabPageDebug>(*first, "Debug", resources);
    // The panel is added to the surface only when every page on it is valid.
    if (valid)
        surface.AddPanel(first);
}

void DialogImport::buildSecondPanel(UD::RollDownSurface& surface, const HostResourceModule& resources)
{
    UD::RollDownPanel* second = surface.GetPanel(1);
    if (second == nullptr) {
        valid = false;
        return;
    }
    sceneViewPage = std::make_unique<TabPageSceneView>(second->GetTabControl(), session, *sceneImportPage, resources);
    if (!sceneViewPage->IsValid()) {
        valid = false;
        return;
    }
    second->SetFlag(panelFolded);
}

void DialogImport::setImportDialogTitle()
{
    // For a scene path ending in "box.fbx", the title ends with Import:"box.fbx".
    SetTitle(GS::UniString("Scenova") + " -> Import:\"" + GS::UniString(pathFileName(session.scenePath)) + "\"");
}

}  // namespace ui

bool runImportDialog(importSession& session) { return runImportDialog(session, AddOnResources()); }

bool runImportDialog(importSession& session, const HostResourceModule& resources)
{
    std::unique_ptr<ui::DialogImport> dialog;
    try {
        dialog = std::make_unique<ui::DialogImport>("OK", 60, "Cancel", 60, session, resources);
    } catch (const GS::OutOfMemoryException&) {
        dialog.reset();
    } catch (const std::bad_alloc&) {
        dialog.reset();
    }
    if (dialog == nullptr || !dialog->isValid()) {
        dialog.reset();
        reportMessage(session, msgError, "%s", "The import dialog could not be made; the import is cancelled.");
        return false;
    }
    dialog->setImportDialogTitle();
    const bool accepted = dialog->Invoke();
    // Releasing the dialog right after Invoke destroys the pages and restores the host's saved
    // dialog units before the answer is returned.
    dialog.reset();
    return accepted;
}
