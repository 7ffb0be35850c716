#include "LibraryPartWriter.hpp"

#include <optional>
#include <string>
#include <vector>

#include "DG/DG.h"
#include "GSRoot/Exceptions.hpp"
#include "GdlScript.hpp"
#include "HostAPI/LibParts.h"
#include "IO/File.hpp"
#include "LibraryFolder.hpp"
#include "LibraryPartExistsDialog.hpp"
#include "MaterialDefinitions.hpp"
#include "MeshDebugDrawing.hpp"
#include "MeshGeometry.hpp"
#include "ParameterDefaults.hpp"
#include "ParameterSection.hpp"
#include "PartRecord.hpp"
#include "PartSearch.hpp"
#include "Placement.hpp"
#include "Script2D.hpp"
#include "Script3DHead.hpp"
#include "TextSections.hpp"
#include "TextureFiles.hpp"
#include "TextureTargets.hpp"
#include "WriterSettings.hpp"
#include "base/SafeNames.hpp"
#include "base/TextConversion.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"
#include "scene/SessionReport.hpp"

namespace {

std::string textOf(const plugin::prefsClass& store, Int16 key)
{
    const char16_t* text = store.getString(key);
    return text != nullptr ? uniStringToUtf8(GS::UniString(text)) : std::string();
}

void showError(const char* text) { DGAlert(-1, "Scenova - ERROR", text, "", "OK", "", ""); }

// The part's name, settled with the user while a part of that name exists; none when the user
// cancels the import.
std::optional<std::string> settlePartName(importSession& session, bool& overwrite)
{
    overwrite = false;
    std::string name = partNameOf(session);
    while (libraryPartExists(name, false)) {
        const libPartExistsChoice choice = askLibraryPartExists(session);
        if (choice == libPartCancelImport)
            return std::nullopt;
        name = partNameOf(session);
        if (choice == libPartOverwrite) {
            overwrite = true;
            break;
        }
    }
    return name;
}

bool customFolderUsable(const std::string& path)
{
    IO::Folder folder(utf8ToLocation(path.c_str()), IO::Folder::Fail);
    return folder.GetStatus() == NoError && folder.IsWriteable();
}

std::string materialPrefix(const importSession& session, const std::string& partName)
{
    std::string prefix;
    switch (session.prefs->getInt(prefKey::matPrefixType)) {
        case prefValue::matPrefixModelName: prefix = partName; break;
        case prefValue::matPrefixCustom: prefix = textOf(*session.prefs, prefKey::matPrefixCustom); break;
        default: break;
    }
    return prefix.empty() ? prefix : prefix + "_";
}

void readSectionSettings(const importSession& session, writerSettings& settings)
{
    const plugin::prefsClass& prefs = *session.prefs;
    settings.libAddMeshParams = prefs.getInt(prefKey::libAddMeshParams) != 0;
    settings.libAddMatParams = prefs.getInt(prefKey::libAddMatParams) != 0;
    settings.matCreateAC = prefs.getInt(prefKey::matCreateAC) != 0;
    settings.materialPrefix = materialPrefix(session, settings.partName);
    settings.smoothingAngle = prefs.getInt(prefKey::enableSmoothing) == 1 ? prefs.getInt(prefKey::smoothingAngle) : 0;
}

// The 3D script, built once in a buffer reserved for the whole of it; each mesh's lists are freed
// as soon as the mesh is written, and the text goes to the host as it stands. The textures are
// copied and registered on the way; a copy that found no room on the disk ends the part.
GSErrCode write3DScript(importSession& session, sceneData& data, const writerSettings& settings,
                        textureTargets& textures)
{
    gdlScript script;
    script.reserve(headAndPlacementSizeEstimate(definitionsSizeEstimate(data)) +
                   meshGeometrySizeEstimate(data, readDebugDrawingOptions(*session.prefs)));
    write3DScriptHead(script, session, data, settings,
                      [&textures](importSession& s, const IO::Location&, Int32 k) { copyTextureFile(s, textures, k); });
    if (textures.outOfRoom())
        return IO::ErrDiskFull;
    writePlacement(script, session, data);
    writeMeshGeometryAndRelease(script, session, data, settings);
    return writeTextSection(HostSect_3DScript, script.text());
}

GSErrCode write2DScriptSection(importSession& session)
{
    gdlScript script;
    write2DScript(session, script);
    return writeTextSection(HostSect_2DScript, script.text());
}

// The sections in their order; the first failure ends them.
GSErrCode writeSections(importSession& session, sceneData& data, const libPartRecord& record,
                        writerSettings& settings, textureTargets& textures)
{
    for (auto& mesh : data.meshes)
        std::vector<double>().swap(mesh.normals);  // emptied, and its memory given back before the scripts are built
    GSErrCode result = writeParameterSection(session, data, record, settings);
    if (result == NoError)
        result = writeCommentAndMasterScript(data);
    if (result == NoError)
        result = write3DScript(session, data, settings, textures);
    if (result == NoError)
        result = write2DScriptSection(session);
    if (result == NoError)
        result = writeBinary2DSection();
    if (result == NoError)
        result = writeValuesScript();
    return result;
}

// Creates the part, writes its sections and saves it. A part whose creation or any section
// failed is not saved. The pictures copied for it stay, also when it is not saved: the host has
// them registered, host materials may name them, and another import may have taken one as the
// copy of its own texture.
GSErrCode createAndSave(importSession& session, libPartRecord& record, writerSettings& settings)
{
    record.location = &settings.targetFolder;
    HostSetOverwriteLibPart(settings.overwrite);
    GSErrCode result = HostCreateLibPart(&record);
    HostSetOverwriteLibPart(false);
    readSectionSettings(session, settings);
    textureTargets textures(settings.targetFolder);
    if (result == NoError)
        result = writeSections(session, session.data, record, settings, textures);
    if (result == NoError)
        result = HostSaveLibPart(&record);
    record.location = nullptr;  // the location is the writer's and ends with the write
    return result;
}

}  // namespace

bool writeLibraryPart(importSession& session, libPartRecord& record)
{
    if (session.data.meshes.empty())
        return false;
    const bool embedded = session.prefs->getInt(prefKey::libUseEmbedded) != 0;
    const std::string folderText = embedded ? safeFileName(textOf(*session.prefs, prefKey::libFolder))
                                            : textOf(*session.prefs, prefKey::libCustomFolder);
    if (!embedded && !customFolderUsable(folderText)) {
        showError("The custom import folder does not exists or not writeable. Operation will be cancelled!");
        return false;
    }

    prepareObjectRecord(record);
    writerSettings settings;
    const std::optional<std::string> name = settlePartName(session, settings.overwrite);
    if (!name)
        return false;
    settings.partName = *name;
    setDocumentName(record, settings.partName);
    if (session.prefs->getInt(prefKey::libPutInSubFolder) == 1)
        settings.subFolderName = settings.partName;

    const GSErrCode folderResult =
        addLibraryFolder(settings.targetFolder, embedded, folderText, settings.subFolderName, settings.unlistedFolders);
    if (folderResult == APIERR_NOLIB) {
        showError("There is no active library to put the new Library object into. Operation will be cancelled!");
        return false;
    }
    if (folderResult != NoError) {
        removeEmptyFolders(settings.unlistedFolders);
        reportMessage(session, msgError, "The library folder %s could not be made.",
                      uniStringToUtf8(locationToPath(settings.targetFolder)).c_str());
        showError("Importer was not able to create the new Library object");
        return false;
    }

    // No empty folder the host does not know is left, whatever ends the part; memory that ran out
    // ends the whole import, which says so.
    GSErrCode result = APIERR_GENERAL;
    try {
        result = createAndSave(session, record, settings);
    } catch (...) {
        removeEmptyFolders(settings.unlistedFolders);
        throw;
    }
    if (result != NoError) {
        removeEmptyFolders(settings.unlistedFolders);
        if (result == APIERR_MEMFULL)
            throw GS::OutOfMemoryException();
        showError("Importer was not able to create the new Library object");
        return false;
    }
    setMaterialParameterDefaults(record.index, session.data, settings);
    return true;
}

void showImportSuccess()
{
    DGAlert(-3, "Scenova", "Import was SUCCESSFUL, the new Library part is READY to be used!",
            "You can start to place new library instances on the current Floor or inside the 3D Window.", "OK", "", "");
}
