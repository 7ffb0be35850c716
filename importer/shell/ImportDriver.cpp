#include "shell/ImportDriver.hpp"

#include "DG/DG.h"
#include "HostAPI/HostAPI.h"
#include "HostAPI/LibParts.h"
#include "ScenePlatform.hpp"
#include "base/ProcessMemory.hpp"
#include "libpart/LibraryPartWriter.hpp"
#include "libpart/ObjectToolDefault.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/MeshConversion.hpp"
#include "scene/SceneReading.hpp"
#include "scene/SessionReport.hpp"
#include "shell/MemoryCheck.hpp"
#include "shell/ProcessWindow.hpp"

namespace {

// The dialog's scale factors, paired with the axes as its size fields show them: the scene's X
// axis goes with scaleSceneY, Y with scaleSceneZ and Z with scaleSceneX.
transform3D dialogScale(const importSession& session)
{
    transform3D scaleTransform;
    identity(scaleTransform);
    scale(scaleTransform, session.libPrefs->getDouble(prefKey::scaleSceneY, 0), session.libPrefs->getDouble(prefKey::scaleSceneZ, 0),
          session.libPrefs->getDouble(prefKey::scaleSceneX, 0));
    return scaleTransform;
}

// Whether the user left every mesh of the scene out in the dialog: then nothing was asked for.
bool everyItemLeftOut(const importSession& session)
{
    if (session.sceneItems.empty()) {
        return false;
    }
    for (const sceneItem& item : session.sceneItems) {
        if (item.import) {
            return false;
        }
    }
    return true;
}

void showNothingImported()
{
    DGAlert(DG_ERROR, "Scenova - ERROR", "No mesh could be imported from the file.",
            "The file holds only lines, points or faces without area, none of which the importer can convert.", "OK", "", "");
}

}  // namespace

transform3D applyUnitsAndScale(importSession& session)
{
    applyImportUnits(session, false);
    return dialogScale(session);
}

void importScene(importSession& session)
{
    reportMessage(session, msgPlain, "%s", "***      NEW SCENE import        ***");
    const int originalUpAxis = session.fbxScene ? session.fbxScene->GetGlobalSettings().GetOriginalUpAxis() : -1;
    reportMessage(session, msgInfo, "Global parameter - Original up axis: %d", originalUpAxis);
    const transform3D scaleTransform = applyUnitsAndScale(session);
    if (!importFitsInMemory(session, scaleTransform, memoryRoom(currentProcessMemory())))
        return;
    convertAndWritePart(session, scaleTransform);
}

void convertAndWritePart(importSession& session, const transform3D& scaleTransform)
{
    session.progressCount = 0;
    processWindow window("Scenova importer", 1);
    HostSetProgressPhase("Scenova is working...", session.meshItemCount + 1);
    if (session.fbxScene) {
        convertMeshes(session, session.fbxScene->GetRootNode(), scaleTransform);
        releaseSceneGeometry(session);
    }
    if (session.data.meshes.empty() && !everyItemLeftOut(session)) {
        // No polygon survived the conversion: nothing is written, and the user is told so.
        window.close();
        showNothingImported();
        return;
    }
    libPartRecord partRecord;  // the import's library part, filled by the writer and the host
    if (!writeLibraryPart(session, partRecord)) {
        window.close();  // the writer has told the user, or the user cancelled
        return;
    }
    setObjectToolDefault(partRecord);
    selectObjectTool();
    window.close();
    showImportSuccess();
}
