#include "shell/ImportCommand.hpp"

#include <new>

#include "DG/DG.h"
#include "FbxImporter.hpp"
#include "HostAPI/HostAPI.h"
#include "HostAPI/Shell.h"
#include "base/FileHelpers.hpp"
#include "base/ReportLog.hpp"
#include "base/TextConversion.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "prefs/PrefsStorage.hpp"
#include "scene/SceneItems.hpp"
#include "scene/SceneReading.hpp"
#include "shell/ImportDriver.hpp"
#include "shell/ProcessWindow.hpp"
#include "ui/ImportDialog.hpp"

namespace {

// The host's process window while the file is checked; closed at the points the command chooses.
class checkingWindow : public processWindow {
public:
    checkingWindow() : processWindow("Scenova importer", 1)
    {
        HostSetProgressPhase("Scenova is checking the file...", 3);
    }
};

void showReadError()
{
    DGAlert(DG_ERROR, "Scenova - ERROR",
            "Can not read the file. Maybe it is corrupted or the format is not recognizable for the importer.", "",
            "OK", "", "");
}

// The scene is read only from a regular file that opens: a folder named like a scene would read
// as an empty scene, and a pipe or a device would keep the reader waiting.
bool loadSceneFile(importSession& session, const unicodeBuffer& path)
{
    const char* narrow = path.toUtf8();
    if (narrow == nullptr || !isReadableSceneFile(IO::Location(narrow)))
        return refuseScene(session, path, "The file cannot be opened");
    return loadScene(session, path);
}

// Memory that ran out during the import: by then the import's records are freed and its process
// window is closed.
void showOutOfMemory()
{
    const char* text = "Not enough memory; the import was stopped.";
    reportLine("Scenova - ERROR: %s", text);
    DGAlert(DG_ERROR, "Scenova - ERROR", text, "", "OK", "", "");
}

std::unique_ptr<FbxReadAhead> readSceneFileAhead(const unicodeBuffer& path)
{
    const char* narrow = path.toUtf8();
    if (narrow == nullptr || !isReadableSceneFile(IO::Location(narrow)))
        return nullptr;
    return readSceneAhead(path);
}

}  // namespace

const importSteps& standardImportSteps()
{
    static const importSteps steps{loadSceneFile,   collectMeshNodes, sceneBoundingBox,
                                   runImportDialog, importScene,      readSceneFileAhead};
    return steps;
}

Int16 reportThresholdFor(Int32 reportLevel, Int16 current)
{
    return reportLevel >= 1 && reportLevel <= 4 ? static_cast<Int16>(reportLevel - 1) : current;
}

void importModelFile(IO::Location file, const importSteps& steps)
{
    unicodeBuffer path(locationToPath(file));
    checkingWindow window;
    // The reader process reads the file during the window's pause; loadScene goes on with that
    // read, and a read it does not take ends with the command.
    const std::unique_ptr<FbxReadAhead> readAhead = steps.readSceneAhead ? steps.readSceneAhead(path) : nullptr;
    WinSleep(1000);
    HostSetProgressValue(1);

    importSession session;
    loadPrefs(*session.prefs);
    HostSetProgressValue(2);

    bool read = false;
    {
        unicodeBuffer readerPath(path);
        read = steps.loadScene(session, readerPath);
    }
    if (!read) {
        // A stop during the read ends as quietly as a Cancel.
        window.close();
        if (!session.readStopped)
            showReadError();
        return;
    }

    steps.collectMeshNodes(session, nullptr);
    steps.sceneBoundingBox(session);
    window.close();
    if (!steps.runImportDialog(session))
        return;

    savePrefs(*session.prefs);
    session.reportThreshold = reportThresholdFor(session.prefs->getInt(prefKey::reportLevel, 0), session.reportThreshold);
    steps.importScene(session);
}

void runImportCommand(const IO::Location& file, const importSteps& steps)
{
    try {
        importModelFile(file, steps);
    } catch (const GS::OutOfMemoryException&) {
        showOutOfMemory();
    } catch (const std::bad_alloc&) {
        showOutOfMemory();
    } catch (const std::exception& e) {
        reportLine("Scenova - ERROR: The import was stopped: %s", e.what());
    } catch (...) {
        reportLine("Scenova - ERROR: %s", "The import was stopped by an unexpected error.");
    }
}
