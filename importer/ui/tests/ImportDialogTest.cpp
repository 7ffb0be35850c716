// The import dialog as a whole: its pages and tabs, the title, the answer, the host's unit record,
// the binding of every preference key to an item of the right kind, and a dialog that cannot be made.
#include <gtest/gtest.h>

#include <cstring>

#include "DG/DGFunctions.h"
#include "HostAPI/Resources.h"
#include "ImportDialogTesting.hpp"
#include "ImportDialogs.hpp"
#include "base/DialogIds.hpp"
#include "base/FileHelpers.hpp"
#include "dialogs/DialogRecords.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "ui/ImportDialog.hpp"

namespace {

using namespace dialogtest;
using Texts = std::vector<std::string>;

// Each test starts from a session that has read chair.obj built from the furniture scene.
class ImportDialog : public testing::Test {
protected:
    void SetUp() override { run.read("chair.obj", furnitureScene); }
    dialogRun run;
};

TEST_F(ImportDialog, ShowsTheDebugTabOnlyWhenItsMarkerFileExists)
{
    // The last case repeats the first after a run with the marker, so the tab must disappear again
    // once the marker file is removed between runs.
    const struct {
        bool marker;
        Texts tabs;
    } cases[] = {
        {false, {"Scene Settings", "Basic Settings", "About", "Scene Item View"}},
        {true, {"Scene Settings", "Basic Settings", "About", "Debug", "Scene Item View"}},
        {false, {"Scene Settings", "Basic Settings", "About", "Scene Item View"}},
    };
    for (const auto& c : cases) {
        // The marker is set before each run because the tab list is checked per run, each made
        // afresh.
        run.setDebugMarker(c.marker);
        run.run({ok()});
        EXPECT_EQ(run.tabTitles(), c.tabs) << "marker " << c.marker;
    }
    EXPECT_TRUE(run.faults().empty());
}

TEST_F(ImportDialog, AMarkerThatIsNoReadableFileLeavesTheDebugTabOut)
{
    // A folder, not a file, at the marker path: it exists but cannot be read as a file.
    IO::Location marker = addonDataFolder();
    marker.AppendToLocal(IO::Name(ui::debugMarkerFileName));
    std::filesystem::create_directories(marker.ToUtf8Path());
    run.run({ok()});
    EXPECT_EQ(run.tabTitles(), (Texts{"Scene Settings", "Basic Settings", "About", "Scene Item View"}));
}

TEST_F(ImportDialog, IsTitledWithTheSceneFileName)
{
    // The cases cover a Windows path, a POSIX path with a space and a bare file name; only the
    // last component goes into the title.
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"C:\\models\\chair.fbx", "Scenova -> Import:\"chair.fbx\""},
        {"/home/user/scenes/table top.obj", "Scenova -> Import:\"table top.obj\""},
        {"lamp.3ds", "Scenova -> Import:\"lamp.3ds\""},
    };
    for (const auto& c : cases) {
        run.session().scenePath = c.path;
        run.run({ok()});
        EXPECT_EQ(run.page(0).title.ToUtf8(), c.title);
    }
}

TEST_F(ImportDialog, AnswersTrueOnlyForOK)
{
    // The runs share one session, and each answer depends only on how that run's dialog was
    // closed.
    EXPECT_TRUE(run.run({ok()}));
    EXPECT_FALSE(run.run({cancel()}));
    EXPECT_FALSE(run.run({})) << "a dialog the user leaves is cancelled";
    EXPECT_FALSE(run.run({clickItem(0, 2)})) << "the Cancel button";
    EXPECT_TRUE(run.run({clickItem(0, 1)})) << "the OK button";
}

TEST_F(ImportDialog, GivesTheHostItsWholeUnitRecordBack)
{
    // Unusual values, including a reserved field, make visible any part of the record the dialog
    // changes and fails to restore.
    DGUnitData before;
    before.lengthUnit = DG_UNIT_FOOT;
    before.lengthDecimals = 1;
    before.realDecimals = 0;
    before.angleDecimals = 3;
    before.reserved[2] = 77;
    DGSetUnit(&before);
    for (const std::vector<Action>& script : {std::vector<Action>{ok()}, std::vector<Action>{cancel()},
                                              std::vector<Action>{typeText(3500, 25, "2"), ok()}}) {
        run.run(script);
        DGUnitData after;
        DGGetUnit(&after);
        // memcmp compares every byte of the record, so even the reserved fields must come back
        // unchanged after OK, after Cancel and after an edit of item 25.
        EXPECT_EQ(std::memcmp(&before, &after, sizeof after), 0);
    }
}

// The kinds of item each preference type is shown in.
bool fits(const prefsItem& item, HostItemKind kind)
{
    using K = HostItemKind;
    // An unlisted type returns false, so a new preference type fails the binding test until it is
    // added here.
    switch (item.type) {
        case prefsButton: return kind == K::Button;
        // scaleAllAxis is the one bool shown as an icon push check instead of a check box.
        case prefsBool: return item.id == prefKey::scaleAllAxis ? kind == K::IconPushCheck : kind == K::CheckBox;
        case prefsList: return kind == K::PopUp;
        case prefsInt32: return kind == K::IntEdit;
        case prefsDouble: return kind == K::RealEdit;
        // libCustomFolder is the one string shown as static text instead of an edit.
        case prefsUniString: return item.id == prefKey::libCustomFolder ? kind == K::StaticText : kind == K::TextEdit;
        default: return false;
    }
}

TEST_F(ImportDialog, BindsEveryKeyToAnItemOfItsKindOnItsPage)
{
    // Both stores are checked: the import preferences and the library preferences.
    for (plugin::prefsClass* store : {run.session().prefs.get(), run.session().libPrefs.get()})
        for (const prefsItem& key : store->items()) {
            SCOPED_TRACE("key " + std::to_string(key.id));
            ASSERT_NE(key.dialog, nullptr);
            const HostResDialog* page = AddOnResources().FindDialog(key.dialog->resourceId);
            ASSERT_NE(page, nullptr);
            // dialogItem counts from 1, so it may equal the item count but not exceed it.
            ASSERT_LE(key.dialogItem, page->items.size());
            const HostResDialogItem& item = page->items[key.dialogItem - 1];
            EXPECT_TRUE(fits(key, item.kind)) << "item " << key.dialogItem << " is a " << DG::KindName(item.kind);
            // A key with one label before it expects that label to be the item just in front of
            // its own.
            if (key.labelsBefore == 1) {
                EXPECT_EQ(page->items[key.dialogItem - 2].kind, HostItemKind::StaticText);
            }
            if (key.type == prefsList) {
                // A pop-up must offer exactly as many entries as the list key has value names.
                EXPECT_EQ(int(item.entries.size()), prefsValueNameCount(key));
            }
        }
}

TEST_F(ImportDialog, ShowsEachKeyBesideItsText)
{
    // The text of the key's item, or of its label for edits and pop-ups.
    const struct {
        Int16 key;
        const char* text;
    } cases[] = {
        {prefKey::libUseEmbedded, "use Embedded"}, {prefKey::libFolder, "into folder"},
        {prefKey::libBrowseButton, "Browse for folder..."}, {prefKey::matCreateAC, "Create ArchiCad materials"},
        {prefKey::matPrefixType, "Prefix"}, {prefKey::libAdd2DHotspots, "Add 2D Hotspots"},
        {prefKey::libAdd3DHotspots, "Add 3D Hotspots"}, {prefKey::libAddMatParams, "Add material parameters"},
        {prefKey::libAddMeshParams, "Add mesh parameters"}, {prefKey::libShowMiniTool2D, "Show Rotation Mini Tool in 2D"},
        {prefKey::libShowMiniTool3D, "Show Rotation Mini Tool in 3D"}, {prefKey::lib2DStyle, "2D style"},
        {prefKey::libSceneToCenter, "Move Scene to Center"}, {prefKey::libPlaceOnGround, "Place Scene on the Ground"},
        {prefKey::reportLevel, "Report level"}, {prefKey::libPutInSubFolder, "Put into Sub-Folder"},
        {prefKey::forceTriangulation, "Force Triangulation"}, {prefKey::enableSmoothing, "Auto Smoothing"},
        {prefKey::smoothingAngle, "at Angle"}, {prefKey::planarEdgesAre, "Planar edges are"},
        {prefKey::invTransparency, "Invert Transparency value"}, {prefKey::objImportUnits, "Import Units"},
        {prefKey::_3dsImportUnits, "Import Units"}, {prefKey::sceneViewMode, "Scene Item View"},
        {prefKey::checkTextScale, "Text Scale"}, {prefKey::checkGDLDebug, "GDL debug"},
        {prefKey::checkVertices, "Enabled (show Id)"}, {prefKey::checkVertRangeMin, "Range (%)"},
        {prefKey::checkVertRangeMax, "-"}, {prefKey::checkVertAmount, "Amount (%)"}, {prefKey::checkEdges, "Enabled"},
        {prefKey::checkEdgeRangeMin, "Range (%)"}, {prefKey::checkEdgeRangeMax, "-"},
        {prefKey::checkEdgeAmount, "Amount (%)"}, {prefKey::checkEdgeText, "Edge Text"},
        {prefKey::checkEdgeColorSmoothness, "Colorize smoothness"}, {prefKey::checkEdgeColorNew, "Colorize new (ngon divider)"},
        {prefKey::checkEdgeColorNormChange, "Colorize Normal dir. change"}, {prefKey::checkPolygons, "Enabled"},
        {prefKey::checkPolyRangeMin, "Range (%)"}, {prefKey::checkPolyRangeMax, "-"},
        {prefKey::checkPolyAmount, "Amount (%)"}, {prefKey::checkPolyText, "Poly Text"},
        {prefKey::checkPolyShowNormals, "Show normals"}, {prefKey::checkPolyNormScale, "Length Scale"},
        {prefKey::libObjectName, "Library Object name"},
    };
    for (const auto& c : cases) {
        // Only libObjectName is looked up in the library store; every other key of the cases is in
        // the import store.
        plugin::prefsClass& store = c.key == prefKey::libObjectName ? *run.session().libPrefs : *run.session().prefs;
        const prefsItem* key = store.findPrefsItem(c.key, "test");
        ASSERT_NE(key, nullptr);
        const HostResDialog* page = AddOnResources().FindDialog(key->dialog->resourceId);
        // Stepping back by labelsBefore reads the label for keys that have one: a key at item 9
        // with one label compares the text of item 8.
        const HostResDialogItem& item = page->items[key->dialogItem - 1 - key->labelsBefore];
        EXPECT_EQ(item.text, c.text) << "key " << c.key;
    }
}

TEST_F(ImportDialog, RecordsNoFaultWhileEveryPageIsUsed)
{
    // The marker makes the Debug page present, so the script can use that page too.
    run.setDebugMarker(true);
    EXPECT_TRUE(run.run({typeText(3500, 2, "Sofa"), clickItem(3500, 6), clickItem(3500, 28), chooseEntry(3500, 31, 2),
                         clickItem(3501, 2), clickItem(3501, 7), chooseEntry(3501, 9, 2), typeText(3501, 10, "Mat"),
                         clickItem(3506, 5), setItem(3506, 7, 20), clickItem(3506, 27), chooseEntry(3506, 35, 4), clickItem(3503, 3),
                         chooseEntry(3502, 2, 2), clickTree("Mesh: Table"), selectTree({"Mesh: Chair"}), clickItem(3502, 6),
                         resize(10, 10), ok()}));
    // Comparing with an empty list prints every recorded fault when the check fails.
    EXPECT_EQ(run.faults(), Texts{});
}

// The add-on's resources without one of the pages.
HostResourceModule resourcesWithout(short resourceId)
{
    // Works on a copy, so the add-on's own resources stay whole for later cases.
    HostResourceModule module = AddOnResources();
    std::erase_if(module.dialogs, [&](const HostResDialog& dialog) { return dialog.id == resourceId; });
    return module;
}

TEST_F(ImportDialog, ThatCannotBeMadeIsNotShownAndReportsOneError)
{
    // The Debug page is only made when the marker exists, so its case sets the marker and the
    // others run without it.
    const struct {
        short missing;
        bool marker;
    } cases[] = {{3500, false}, {3501, false}, {3503, false}, {3502, false}, {3506, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("without " + std::to_string(c.missing));
        run.setDebugMarker(c.marker);
        const HostResourceModule resources = resourcesWithout(c.missing);
        // Counts are taken before the attempt because the records and faults of earlier cases stay
        // in the host.
        const size_t closed = run.host().Get<sim::DialogRecords>().Closed().size();
        const size_t faults = run.faults().size();
        // Called first to drop earlier report lines, so the check after the attempt sees only the
        // lines this attempt adds.
        run.scene.newReportLines();
        // An OK is queued so that a dialog shown by mistake would be closed and recorded, which
        // the closed count below would catch.
        run.host().User().Push(ok());
        EXPECT_FALSE(runImportDialog(run.session(), resources));
        EXPECT_EQ(run.scene.newReportLines(),
                  Texts{"Scenova - ERROR: The import dialog could not be made; the import is cancelled."});
        EXPECT_EQ(run.host().Get<sim::DialogRecords>().Closed().size(), closed) << "nothing was shown";
        EXPECT_FALSE(run.host().User().IsEmpty()) << "the OK is left for nobody";
        // Cleared so the leftover OK does not answer the next case's dialog.
        run.host().User().Clear();
        // The host names the resource it missed and nothing else.
        ASSERT_EQ(run.faults().size(), faults + 1);
        EXPECT_NE(run.faults().back().find("resource " + std::to_string(c.missing)), std::string::npos)
            << run.faults().back();
    }
}

}  // namespace
