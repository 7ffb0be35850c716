/*
 * Reads a scene file into an import session through the FBX SDK. loadScene makes the manager and
 * scene, then opens the file with an importer whose progress callback lets the user stop the read.
 * It reports the versions and animation stacks, picks a file type, imports, and then turns the
 * scene Z up and records its unit. The session keeps the manager, scene, versions, file type, stop
 * flag and path. applyImportUnits reads fileType and fbxScene from it, so it needs a load to have
 * set them first.
 */
#include "scene/SceneReading.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

#include "HostAPI/HostAPI.h"
#include "HostAPI/HostErrors.h"
#include "ScenePlatform.hpp"
#include "base/PathText.hpp"
#include "base/StringHelpers.hpp"
#include "base/TextConversion.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/SessionReport.hpp"

namespace {

// These import options are switched on only for FBX files, after Initialize and before Import
// reads the file.
constexpr const char* fbxSwitches[] = {
    "Import|AdvOptGrp|FileFormat|Fbx|Material", "Import|AdvOptGrp|FileFormat|Fbx|Texture",
    "Import|AdvOptGrp|FileFormat|Fbx|Link",     "Import|AdvOptGrp|FileFormat|Fbx|Shape",
    "Import|AdvOptGrp|FileFormat|Fbx|Gobo",     "Import|AdvOptGrp|FileFormat|Fbx|Animation",
    "Import|AdvOptGrp|FileFormat|Fbx|Global_Settings"};

// The session's handles release the SDK's manager and scene through their Destroy methods.
void destroyManager(FbxManager* manager) { manager->Destroy(); }
void destroyScene(FbxScene* scene) { scene->Destroy(); }

void reportFileVersion(const importSession& session, messageLevel level, const std::string& path)
{
    // session.fileVersion is filled by the importer's GetFileVersion in loadScene, so this line
    // means something only after Initialize has been called.
    reportMessage(session, level, "*** FBX version number for file %s is %d.%d.%d", path.c_str(),
                  session.fileVersion[0], session.fileVersion[1], session.fileVersion[2]);
}

void reportSdkVersion(const importSession& session, messageLevel level)
{
    reportMessage(session, level, "*** FBX version number for this FBX SDK is %d.%d.%d", session.sdkVersion[0],
                  session.sdkVersion[1], session.sdkVersion[2]);
}

// The lines that list one animation stack (a text ends at a zero byte, as "%s" ends it).
std::array<std::string, 5> animationStackLines(int stack, const FbxTakeInfo& take)
{
    // Five lines, in the order they are reported. The count is also what animationStackReportCost
    // multiplies by, so adding a line here raises the charge.
    return {"    Animation Stack " + std::to_string(stack),
            std::string("         Name: \"") + take.mName.c_str() + "\"",
            std::string("         Description: \"") + take.mDescription.c_str() + "\"",
            std::string("         Import Name: \"") + take.mImportName.c_str() + "\"",
            std::string("         Import State: ") + (take.mSelect ? "true" : "false")};
}

// What the host keeps of the lines that list one animation stack, which the reading charges with
// each stack the file lists: a line of some forty characters besides the stack's texts takes the
// host about 200 bytes with its books, and the texts come on top.
std::uint64_t animationStackReportCost(const FbxTakeInfo& take)
{
    // Example: a stack named "Take 001" (8 bytes) with an empty description and import name costs
    // 5 * 256 + 8 = 1288.
    constexpr std::uint64_t lineCost = 256;
    // The count comes from the array's type inside decltype, which is unevaluated, so no lines are
    // built here.
    constexpr std::uint64_t lines = std::tuple_size_v<decltype(animationStackLines(0, take))>;
    return lines * lineCost + take.mName.size() + take.mDescription.size() + take.mImportName.size();
}

void reportAnimationStacks(importSession& session, FbxImporter& importer)
{
    reportMessage(session, msgInfo, "Animation Stack Information");
    session.animStackCount = importer.GetAnimStackCount();
    reportMessage(session, msgInfo, "    Number of animation stacks: %d", session.animStackCount);
    reportMessage(session, msgInfo, "    Active animation stack: \"%s\"", importer.GetActiveAnimStackName().c_str());
    for (int stack = 0; stack < session.animStackCount; ++stack) {
        for (const std::string& line : animationStackLines(stack, *importer.GetTakeInfo(stack))) {
            reportMessage(session, msgInfo, "%s", line.c_str());
        }
    }
}

// Gives type codes for files the importer opened that are not FBX; loadScene gives FBX itself 2. A
// result of -1 makes loadScene refuse the file. Example: an extension "OBJ" lowers to "obj" and
// gives 0, which applyImportUnits takes as a file whose unit the user chooses.
Int16 fileTypeOfExtension(const std::string& path)
{
    std::string extension = pathExtension(path);
    toLowerCase(extension);
    const std::pair<const char*, Int16> types[] = {{"3ds", 1}, {"obj", 0}, {"dae", 4}, {"dxf", 3}};
    for (const auto& [name, type] : types) {
        if (extension == name) {
            return type;
        }
    }
    return -1;
}

// An import that fails is reported with the platform's text; a protected file is never asked a
// password for.
void reportImportFailure(const importSession& session, FbxImporter& importer)
{
    reportMessage(session, msgError, "Call to FbxImporter::Import() failed.");
    reportMessage(session, msgError, "Error returned: %s", importer.GetStatus().GetErrorString());
    // A password error gets one more line, so a protected file is told apart from a damaged one.
    if (importer.GetStatus().GetCode() == FbxStatus::ePasswordError) {
        reportMessage(session, msgError, "Incorrect password: file not imported.");
    }
}

// The reader goes on until the user presses the process window's stop button; the press is kept
// in the flag given.
bool readerMayGoOn(void* stopped, float, const char*)
{
    // Any answer other than APIERR_CANCEL, including other error codes, lets the read go on.
    if (HostProgressCancelled() != APIERR_CANCEL) {
        return true;
    }
    *static_cast<bool*>(stopped) = true;
    return false;
}

// A stop is the user's choice, not a fault of the file: one line says so.
void reportStop(const importSession& session) { reportMessage(session, msgInfo, "%s", "Reading the file was stopped."); }

// The lines that start the reading of a file; answers the narrow path.
std::string reportInit(const importSession& session, const unicodeBuffer& path)
{
    // A path with no UTF-8 form is reported, and opened, as an empty path.
    const char* utf8 = path.toUtf8();
    const std::string narrowPath = utf8 ? utf8 : "";
    // An empty line and a row of stars set each file's lines apart in the report.
    reportMessage(session, msgPlain, "%s", "");
    reportMessage(session, msgPlain, "%s", "************************************");
    reportMessage(session, msgPlain, "*** Init with file:%s", narrowPath.c_str());
    return narrowPath;
}

void reportInitializeFailure(const importSession& session, const char* error)
{
    reportMessage(session, msgError, "Call to FbxImporter::Initialize() failed.");
    reportMessage(session, msgError, "Error returned: %s", error);
}

sceneUnit userUnit(Int32 value)
{
    // Preference values 1 to 9 pick these units in this order, and 0 or any other value falls back
    // to metres. Example: 2 gives cm and 7 gives Foot.
    const FbxSystemUnit* units[] = {&FbxSystemUnit::mm,   &FbxSystemUnit::cm,   &FbxSystemUnit::dm,
                                    &FbxSystemUnit::m,    &FbxSystemUnit::km,   &FbxSystemUnit::Inch,
                                    &FbxSystemUnit::Foot, &FbxSystemUnit::Mile, &FbxSystemUnit::Yard};
    const FbxSystemUnit& unit = value >= 1 && value <= 9 ? *units[value - 1] : FbxSystemUnit::m;
    return sceneUnit{unit.GetScaleFactor(), unit.GetMultiplier()};
}

}  // namespace

bool loadScene(importSession& session, const unicodeBuffer& path)
{
    const std::string narrowPath = reportInit(session, path);

    // The manager is made anew for each load; replacing the session's handle releases whatever
    // manager it held before.
    session.fbxManager = FbxManagerHandle(FbxManager::Create(), destroyManager);
    FbxManager* manager = session.fbxManager.get();
    manager->SetIOSettings(FbxIOSettings::Create(manager, "IOSRoot"));
    // The IO settings take animationStackReportCost as the charge for each animation stack.
    manager->GetIOSettings()->SetAnimStackCost(animationStackReportCost);
    session.fbxScene = FbxSceneHandle(FbxScene::Create(manager, ""), destroyScene);
    FbxManager::GetFileFormatVersion(session.sdkVersion[0], session.sdkVersion[1], session.sdkVersion[2]);

    FbxImporter* importer = FbxImporter::Create(manager, "");
    // The flag is cleared before the callback is installed, so a stop from an earlier load is not
    // taken for one in this read. It lives in the session, which outlives the importer.
    session.readStopped = false;
    importer->SetProgressCallback(readerMayGoOn, &session.readStopped);
    const bool opened = importer->Initialize(narrowPath.c_str(), -1, manager->GetIOSettings());
    // The file version is asked for even when opening failed, so the version lines below can show
    // what the file gives.
    importer->GetFileVersion(session.fileVersion[0], session.fileVersion[1], session.fileVersion[2]);
    // A stop during Initialize is reported as a stop, not as an error.
    if (!opened && session.readStopped) {
        reportStop(session);
        return false;
    }
    if (!opened) {
        reportInitializeFailure(session, importer->GetStatus().GetErrorString());
        // Only a version mismatch adds both version lines, at info level, to explain the failure.
        if (importer->GetStatus().GetCode() == FbxStatus::eInvalidFileVersion) {
            reportSdkVersion(session, msgInfo);
            reportFileVersion(session, msgInfo, narrowPath);
        }
        return false;
    }
    reportSdkVersion(session, msgPlain);
    // The switches are set between Initialize and Import, so Import reads this file with them.
    if (importer->IsFBX()) {
        reportFileVersion(session, msgPlain, narrowPath);
        reportAnimationStacks(session, *importer);
        for (const char* name : fbxSwitches) {
            manager->GetIOSettings()->SetBoolProp(name, true);
        }
    }
    // FBX files are type 2; every other format the importer opened is typed by its extension.
    session.fileType = importer->IsFBX() ? Int16(2) : fileTypeOfExtension(narrowPath);
    if (session.fileType < 0) {
        reportMessage(session, msgError, "The file type of %s is not supported.", pathFileName(narrowPath).c_str());
        importer->Destroy();
        return false;
    }
    // The path and object name are recorded only for a file that passed the type check, before
    // Import, so a failed Import still leaves them set.
    session.scenePath = narrowPath;
    session.libPrefs->set(prefKey::libObjectName, utf8ToUniString(pathStem(narrowPath).c_str()));

    // A stop while Import runs is reported as a stop; any other failure is reported with the
    // importer's error text.
    if (!importer->Import(session.fbxScene.get())) {
        if (session.readStopped) {
            reportStop(session);
        } else {
            reportImportFailure(session, *importer);
        }
        importer->Destroy();
        return false;
    }
    importer->Destroy();
    // The scene is turned Z up and right-handed first. Passing recordOnly true then records its
    // unit but leaves its lengths unconverted.
    FbxAxisSystem(FbxAxisSystem::eZUpRightHanded).ConvertScene(session.fbxScene.get());
    applyImportUnits(session, true);
    return true;
}

// Writes the same opening lines and Initialize failure lines that loadScene writes, without making
// any SDK object.
bool refuseScene(importSession& session, const unicodeBuffer& path, const char* error)
{
    reportInit(session, path);
    reportInitializeFailure(session, error);
    return false;
}

std::unique_ptr<FbxReadAhead> readSceneAhead(const unicodeBuffer& path)
{
    // A path with no UTF-8 form and a read that does not start both give null, and the caller then
    // reads as usual.
    const char* utf8 = path.toUtf8();
    if (utf8 == nullptr)
        return nullptr;
    auto ahead = std::make_unique<FbxReadAhead>(utf8);
    return ahead->Started() ? std::move(ahead) : nullptr;
}

void applyImportUnits(importSession& session, bool recordOnly)
{
    // Metres are the default, kept when the type is neither 0 nor 1 and the session has no scene.
    session.importUnit = sceneUnit{FbxSystemUnit::m.GetScaleFactor(), FbxSystemUnit::m.GetMultiplier()};
    FbxScene* scene = session.fbxScene.get();
    // Types 0 (obj) and 1 (3ds) take their unit from the user's preference; every other type takes
    // it from the scene's global settings.
    const bool userChoosesUnit = session.fileType == 0 || session.fileType == 1;
    if (userChoosesUnit) {
        const Int16 key = session.fileType == 0 ? prefKey::objImportUnits : prefKey::_3dsImportUnits;
        // A missing preference reads as 0, which userUnit maps to metres.
        session.importUnit = userUnit(session.prefs->getInt(key, 0));
    } else if (scene) {
        const FbxSystemUnit& unit = scene->GetGlobalSettings().GetSystemUnit();
        session.importUnit = sceneUnit{unit.GetScaleFactor(), unit.GetMultiplier()};
    }
    // loadScene passes recordOnly true, so after a load the session holds the unit while the scene
    // keeps its own lengths.
    if (recordOnly || !scene) {
        return;
    }
    if (userChoosesUnit) {
        // For OBJ and 3DS the chosen unit is written into the scene first, so the conversion below
        // scales from that unit rather than from the file's own.
        scene->GetGlobalSettings().SetSystemUnit(FbxSystemUnit(session.importUnit.scaleFactor, session.importUnit.multiplier));
    }
    FbxSystemUnit::m.ConvertScene(scene);
}
