// The import command with stand-in stages: process window, alerts, saving on OK only, the report
// threshold and the session's end on every path.
#include <gtest/gtest.h>

#include "DG/DGBackend.hpp"
#include "ScenovaTestHost.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "prefs/PrefsStorage.hpp"
#include "scene/SessionReport.hpp"
#include "shell/ImportCommand.hpp"

namespace {

using namespace prefKey;

// What the stand-in stages saw and what they are to do.
struct stageScript {
    bool readOk = true;
    bool dialogOk = false;
    std::function<void(importSession&)> onRead;
    std::function<void(importSession&)> inDialog;
    std::function<void(importSession&)> onImport;

    // Stage names in call order, so a test can tell which stages ran and where the command
    // stopped.
    std::vector<std::string> calls;
    std::string readPath;
    // Starts true, so a false seen after a dialog can only have come from dialogStage.
    bool windowOpenInDialog = true;
};
// These are globals because importSteps holds plain function pointers, which cannot capture. The
// fixture points them at its own objects.
stageScript* script = nullptr;
sim::Host* currentHost = nullptr;

bool readStage(importSession& session, const unicodeBuffer& path)
{
    script->calls.push_back("loadScene");
    // A null UTF-8 conversion is recorded as an empty path.
    script->readPath = path.toUtf8() != nullptr ? path.toUtf8() : "";
    if (script->onRead)
        script->onRead(session);
    return script->readOk;
}
// Records whether the command passed the root (null) or a node; importModelFile passes null.
void collectStage(importSession&, FbxNode* node) { script->calls.push_back(node == nullptr ? "collect(root)" : "collect"); }
void boxStage(importSession&) { script->calls.push_back("boundingBox"); }
bool dialogStage(importSession& session)
{
    script->calls.push_back("dialog");
    // Samples the host's window state as the dialog starts, to show the checking window closed
    // before it.
    script->windowOpenInDialog = currentHost->Progress().open;
    if (script->inDialog)
        script->inDialog(session);
    return script->dialogOk;
}
void importStage(importSession& session)
{
    script->calls.push_back("importScene");
    if (script->onImport)
        script->onImport(session);
}
// The read-ahead member keeps its null default, so importModelFile skips that step and the read
// stage alone reads.
const importSteps standIns{readStage, collectStage, boxStage, dialogStage, importStage};

// Records whether the process window was open when an alert came, then lets the host answer.
class alertWatch final : public DG::Backend {
public:
    // Installs itself as the dialog backend and puts the previous one back when destroyed. It is
    // declared after attached, so it is destroyed before the host it refers to.
    alertWatch(sim::Host& host) : host(host), previous(DG::CurrentBackend()) { DG::SetBackend(this); }
    ~alertWatch() override { DG::SetBackend(previous); }
    short Alert(const DG::AlertRequest& request) override
    {
        windowOpenAtAlert.push_back(host.Progress().open);
        // The host still answers, so the recorded alerts are the same as they would be without the
        // watch.
        return previous->Alert(request);
    }
    // Choosers and folder browsing pass straight to the previous backend.
    bool GetOpenFile(const DG::OpenFileRequest& r, IO::Location* chosen) override { return previous->GetOpenFile(r, chosen); }
    bool BrowseForFolder(const GS::UniString& t, IO::Location* chosen) override { return previous->BrowseForFolder(t, chosen); }
    std::vector<bool> windowOpenAtAlert;

private:
    sim::Host& host;
    DG::Backend* previous;
};

class ImportCommand : public testing::Test {
protected:
    scenovatest::attachedHost attached;
    stageScript stages;
    alertWatch alerts{attached.host};
    // The file name holds a two-byte UTF-8 sequence, and the read stage must see exactly these
    // bytes.
    IO::Location scene{"/scenes/M\xC3\xB6" "bel.fbx"};

    ImportCommand()
    {
        script = &stages;
        currentHost = &attached.host;
    }
    ~ImportCommand() override { script = nullptr; }

    std::vector<std::string> progress()
    {
        std::vector<std::string> events;
        for (const auto& e : attached.host.Progress().events)
            events.push_back(e.kind + (e.text.empty() ? "" : " " + e.text) + " " + std::to_string(e.value));
        return events;
    }
    // Empty until something is saved under the add-on's storage key.
    std::optional<sim::StoredPreferences> stored() { return attached.host.Preferences().Read(attached.storageKey()); }
    void storeChangedPrefs()
    {
        // Builds preferences outside any session and saves them, as an earlier OK would have.
        plugin::prefsClass prefs(prefsInAddOnPreferences, 0, "");
        prefs.set(smoothingAngle, 33);
        prefs.set(reportLevel, 4);
        ASSERT_TRUE(savePrefs(prefs));
    }
};

// The window events of an import that ends at or before the dialog: values 1 and 2 mark the pause
// and the preference load, and the close carries 0.
const std::vector<std::string> checkingSequence{"open Scenova importer 1", "phase Scenova is checking the file... 3",
                                                "value 1", "value 2", "close 0"};

TEST_F(ImportCommand, UnreadableSceneClosesTheWindowThenShowsTheReadError)
{
    stages.readOk = false;
    runImportCommand(scene, standIns);
    EXPECT_EQ(stages.calls, (std::vector<std::string>{"loadScene"}));
    EXPECT_EQ(stages.readPath, "/scenes/M\xC3\xB6" "bel.fbx");
    EXPECT_EQ(progress(), checkingSequence);
    EXPECT_EQ(attached.host.Shell().sleeps, (std::vector<UInt32>{1000}));
    ASSERT_EQ(attached.host.Alerts().size(), 1u);
    const sim::AlertRecord& alert = attached.host.Alerts()[0];
    EXPECT_EQ(alert.kind, -1);
    EXPECT_EQ(alert.title, "Scenova - ERROR");
    EXPECT_EQ(alert.largeText,
              "Can not read the file. Maybe it is corrupted or the format is not recognizable for the importer.");
    EXPECT_EQ(alert.smallText, "");
    EXPECT_EQ(alert.buttons, (std::vector<std::string>{"OK"}));
    // The alert came only after the window had closed.
    EXPECT_EQ(alerts.windowOpenAtAlert, (std::vector<bool>{false}));
    EXPECT_FALSE(stored().has_value());
    EXPECT_TRUE(attached.reportLines().empty());
}

TEST_F(ImportCommand, CancelLeavesTheStoredPreferencesAsTheyWere)
{
    storeChangedPrefs();
    auto before = stored();
    stages.inDialog = [](importSession& session) {
        // Shows that loadPrefs ran before the dialog: the stored 33 is already there.
        EXPECT_EQ(session.prefs->getInt(smoothingAngle), 33);  // loaded before the dialog
        session.prefs->set(smoothingAngle, 120);
        session.prefs->set(forceTriangulation, 1);
    };
    runImportCommand(scene, standIns);
    EXPECT_EQ(stages.calls, (std::vector<std::string>{"loadScene", "collect(root)", "boundingBox", "dialog"}));
    EXPECT_FALSE(stages.windowOpenInDialog);
    EXPECT_EQ(progress(), checkingSequence);
    // The dialog's changes lived only in the session, and a cancel ends it without savePrefs.
    EXPECT_EQ(stored()->data, before->data);
    EXPECT_TRUE(attached.host.Alerts().empty());
}

TEST_F(ImportCommand, OkSavesThePreferencesAndFollowsTheChosenReportLevel)
{
    stages.dialogOk = true;
    stages.onRead = [](importSession& session) {
        EXPECT_EQ(session.prefs->getInt(reportLevel), 1);  // debug stored ...
        reportMessage(session, msgDebug, "%s", "while reading");  // ... but dropped before OK
    };
    stages.inDialog = [](importSession& session) {
        session.prefs->set(smoothingAngle, 120);
        session.libPrefs->set(libObjectName, GS::UniString("chair"));
    };
    // Stays at -1 unless the import stage runs.
    Int16 thresholdInImport = -1;
    stages.onImport = [&](importSession& session) {
        thresholdInImport = session.reportThreshold;
        reportMessage(session, msgDebug, "%s", "while importing");
    };
    // The stored level is debug for this import.
    plugin::prefsClass debug(prefsInAddOnPreferences, 0, "");
    debug.set(reportLevel, 1);
    ASSERT_TRUE(savePrefs(debug));

    runImportCommand(scene, standIns);
    EXPECT_EQ(stages.calls.back(), "importScene");
    EXPECT_EQ(thresholdInImport, 0);
    // Only the import's debug line appears. After OK the threshold becomes level 1 minus 1, that
    // is 0. The line logged during the read came under the earlier threshold, which dropped it.
    EXPECT_EQ(attached.reportLines(), (std::vector<std::string>{"Scenova - DEBUG: while importing"}));

    plugin::prefsClass saved(prefsInAddOnPreferences, 0, "");
    ASSERT_TRUE(loadPrefs(saved));
    EXPECT_EQ(saved.getInt(smoothingAngle), 120);
    // Values that the dialog set in libPrefs are not in the saved store; only session.prefs is
    // saved.
    EXPECT_EQ(saved.findPrefsItemByName("libObjectName"), -1);  // the per-import store is never saved
}

TEST_F(ImportCommand, ReportThresholdComesFromTheReportLevel)
{
    struct row {
        Int32 level;
        Int16 threshold;
    };
    // Levels 1 to 4 map to thresholds 0 to 3; 0, 5 and -3 keep the current value, 1.
    for (const row& r : {row{1, 0}, row{2, 1}, row{3, 2}, row{4, 3}, row{0, 1}, row{5, 1}, row{-3, 1}}) {
        EXPECT_EQ(reportThresholdFor(r.level, 1), r.threshold) << r.level;
    }
    stages.dialogOk = true;
    Int16 seen = -1;
    // Level 9 is saved on OK but is out of range, so the import sees the session's threshold
    // unchanged, 1.
    stages.inDialog = [](importSession& session) { session.prefs->set(reportLevel, 9); };
    stages.onImport = [&](importSession& session) { seen = session.reportThreshold; };
    runImportCommand(scene, standIns);
    EXPECT_EQ(seen, 1);
}

TEST_F(ImportCommand, PerImportValuesDoNotSurviveIntoTheNextImport)
{
    stages.dialogOk = true;
    // The second run sees the defaults again, an empty name and scale 1.0, even though the first
    // run set them to chair and 2.5.
    stages.inDialog = [](importSession& session) {
        EXPECT_EQ(GS::UniString(session.libPrefs->getString(libObjectName)), GS::UniString());
        EXPECT_EQ(session.libPrefs->getDouble(scaleSceneX), 1.0);
        session.libPrefs->set(libObjectName, GS::UniString("chair"));
        session.libPrefs->set(scaleSceneX, 2.5);
    };
    runImportCommand(scene, standIns);
    runImportCommand(scene, standIns);
    // Both runs got past their dialog, so the default checks ran on both.
    EXPECT_EQ(std::count(stages.calls.begin(), stages.calls.end(), "importScene"), 2);
}

// Deleters that log, standing in for the scene platform's.
std::vector<std::string>* destroyed = nullptr;
// Deleters that only log; both handles point at platformObject, so nothing is freed.
void destroyScene(FbxScene*) { destroyed->push_back("scene"); }
void destroyManager(FbxManager*) { destroyed->push_back("manager"); }
int platformObject = 0;

void givePlatformObjects(importSession& session)
{
    session.fbxManager = FbxManagerHandle(reinterpret_cast<FbxManager*>(&platformObject), destroyManager);
    session.fbxScene = FbxSceneHandle(reinterpret_cast<FbxScene*>(&platformObject), destroyScene);
}

// Path 0 fails the read, path 1 cancels the dialog and path 2 imports; each must end with the
// scene destroyed before the manager.
TEST_F(ImportCommand, SessionIsDestroyedOnEveryPathSceneBeforeManager)
{
    std::vector<std::string> log;
    destroyed = &log;
    stages.onRead = givePlatformObjects;
    for (int path = 0; path < 3; ++path) {
        SCOPED_TRACE(path);
        log.clear();
        stages.readOk = path > 0;
        stages.dialogOk = path > 1;
        runImportCommand(scene, standIns);
        EXPECT_EQ(log, (std::vector<std::string>{"scene", "manager"}));
    }
    destroyed = nullptr;
}

TEST_F(ImportCommand, EscapingExceptionsEndTheImportWithAnErrorLine)
{
    std::vector<std::string> log;
    destroyed = &log;
    // The exception leaves the read stage after the platform objects are handed over, so unwinding
    // must still destroy them, scene first.
    stages.onRead = [](importSession& session) {
        givePlatformObjects(session);
        throw GS::OutOfMemoryException();
    };
    runImportCommand(scene, standIns);
    EXPECT_EQ(log, (std::vector<std::string>{"scene", "manager"}));
    EXPECT_EQ(progress(), (std::vector<std::string>{"open Scenova importer 1", "phase Scenova is checking the file... 3",
                                                    "value 1", "value 2", "close 0"}));
    // The checking window was closed on the way out, and the memory alert came after that.
    EXPECT_FALSE(attached.host.Progress().open);
    ASSERT_EQ(attached.host.Alerts().size(), 1u);
    EXPECT_EQ(attached.host.Alerts()[0].title, "Scenova - ERROR");
    EXPECT_EQ(attached.host.Alerts()[0].largeText, "Not enough memory; the import was stopped.");

    stages.onRead = nullptr;
    stages.dialogOk = true;
    // The message contains a format sign. reportLine receives it as an argument, so it is printed
    // as written.
    stages.onImport = [](importSession&) { throw std::runtime_error("boom %s"); };
    runImportCommand(scene, standIns);
    stages.onImport = [](importSession&) { throw std::bad_alloc(); };
    runImportCommand(scene, standIns);
    // A thrown int reaches only the catch-all.
    stages.onImport = [](importSession&) { throw 42; };
    runImportCommand(scene, standIns);
    // One line per run: out of memory, runtime_error, bad_alloc, and then the catch-all.
    EXPECT_EQ(attached.reportLines(), (std::vector<std::string>{
                                          "Scenova - ERROR: Not enough memory; the import was stopped.",
                                          "Scenova - ERROR: The import was stopped: boom %s",
                                          "Scenova - ERROR: Not enough memory; the import was stopped.",
                                          "Scenova - ERROR: The import was stopped by an unexpected error.",
                                      }));
    // Memory that ran out is told by an alert too; the other faults by the report alone.
    EXPECT_EQ(attached.host.Alerts().size(), 2u);
    destroyed = nullptr;
}

TEST_F(ImportCommand, HostWithoutAProcessWindowStillImports)
{
    // Every process-window request fails as unsupported; the value request fails twice, once for
    // each value.
    attached.host.FailNext("HostInterfaceRequest:IPWD", APIERR_NOTSUPPORTED);
    attached.host.FailNext("HostInterfaceRequest:SPRP", APIERR_NOTSUPPORTED);
    attached.host.FailNext("HostInterfaceRequest:SPRV", APIERR_NOTSUPPORTED, 2);
    attached.host.FailNext("HostInterfaceRequest:CPWD", APIERR_NOTSUPPORTED);
    stages.dialogOk = true;
    runImportCommand(scene, standIns);
    // The host recorded no window events, yet the import ran and the OK saved the preferences.
    EXPECT_TRUE(attached.host.Progress().events.empty());
    EXPECT_EQ(stages.calls.back(), "importScene");
    EXPECT_TRUE(stored().has_value());
}

}  // namespace
