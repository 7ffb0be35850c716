/*
 * Declares the key table of the preference store for each storage mode. declareItems picks the
 * page functions by storage mode, and each page function declares its keys against one dialog page
 * in a fixed order. The skipPrefsDialogItems calls sit between the declarations, so the order of
 * the calls and the skip counts tie each key to its place on the page. Every key gets its stored
 * name, a flag byte, a default and, for numbers, a minimum and maximum. Per the key header, the
 * stored block finds its records by these names, so none may be renamed.
 */
#include "prefs/ImporterPrefs.hpp"

namespace {

// Value names of the list keys; they are part of the stored block.
const char* const matPrefixTypeNames[] = {"modelName", "custom", "none", nullptr};
// Each name list ends with nullptr. List values are 1-based (see prefValue), so the default 1
// given to lib2DStyle selects contourBase, the first name.
const char* const lib2DStyleNames[] = {"contourBase", "base", "contour", nullptr};
const char* const reportLevelNames[] = {"debug", "info", "warning", "error", nullptr};
const char* const planarEdgesNames[] = {"hard", "soft", nullptr};
// objImportUnits and 3dsImportUnits share these names: the default 4 makes OBJ scenes "m", and the
// default 1 makes 3DS scenes "mm".
const char* const unitNames[] = {"mm", "cm", "dm", "m", "km", "inch", "foot", "mile", "yard", nullptr};
const char* const sceneViewModeNames[] = {"hierarchy", "list", nullptr};
const char* const checkEdgeTextNames[] = {"disabled", "id", "angle", nullptr};
const char* const checkPolyTextNames[] = {"disabled", "idFile", "idGDL", "vertNum", nullptr};

// plain and labelled differ only in the first flag, which is set for the labelled keys: lists,
// numbers and libFolder. button is the one kind declared with dialogKindButton.
constexpr UInt8 plain = prefsDialogFlags(false, dialogKindControl, false);
constexpr UInt8 labelled = prefsDialogFlags(true, dialogKindControl, false);
constexpr UInt8 button = prefsDialogFlags(false, dialogKindButton, false);
// Every declaration in this file passes this as its index key.
constexpr Int16 noIndexKey = -1;

}  // namespace

namespace plugin {

// Which keys exist depends on storageMode, which initPrefsStore records and declareItems later
// reads.
prefsClass::prefsClass(UInt8 storageMode, Int16 elementIndex, const char* elementGuidText)
{
    initPrefsStore(storageMode, elementIndex, elementGuidText);
}

void prefsClass::declareItems()
{
    // The persistent mode declares all four pages, and prefsNotStored declares only the per-import
    // keys. Any other mode declares nothing and leaves the store without keys.
    switch (storageMode()) {
        case prefsInAddOnPreferences:
            declareBasicSettings();
            declareSceneSettings();
            declareSceneItemView();
            declareDebugPage();
            break;
        case prefsNotStored:
            declarePerImport();
            break;
        default:
            break;
    }
}

void prefsClass::declareBasicSettings()
{
    using namespace prefKey;
    dialogIdHolder* page = dialogHolder(basicSettingsPageId);
    // One item at the top of the page holds no key.
    skipPrefsDialogItems(page, 1);
    declarePrefsBool(libUseEmbedded, "libUseEmbedded", page, plain, true, noIndexKey, 1);
    declarePrefsString(libFolder, "libFolder", page, labelled, "Scenova", noIndexKey, 1);
    declarePrefsButton(libBrowseButton, page, button);
    declarePrefsString(libCustomFolder, "libCustomFolder", page, plain, "", noIndexKey, 1);
    declarePrefsBool(matCreateAC, "matCreateAC", page, plain, false, noIndexKey, 1);
    // Default 1 is modelName.
    declarePrefsList(matPrefixType, "matPrefixType", page, labelled, 1, matPrefixTypeNames, noIndexKey, 1);
    declarePrefsString(matPrefixCustom, "matPrefixCustom", page, plain, "Scenova", noIndexKey, 1);
    skipPrefsDialogItems(page, 1);
    declarePrefsBool(libAdd2DHotspots, "libAdd2DHotspots", page, plain, true, noIndexKey, 1);
    declarePrefsBool(libAdd3DHotspots, "libAdd3DHotspots", page, plain, true, noIndexKey, 1);
    declarePrefsBool(libAddMatParams, "libAddMatParams", page, plain, true, noIndexKey, 1);
    declarePrefsBool(libAddMeshParams, "libAddMeshParams", page, plain, true, noIndexKey, 1);
    skipPrefsDialogItems(page, 1);
    skipPrefsDialogItems(page, 1);
    declarePrefsBool(libShowMiniTool2D, "libShowMiniTool2D", page, plain, false, noIndexKey, 1);
    declarePrefsBool(libShowMiniTool3D, "libShowMiniTool3D", page, plain, true, noIndexKey, 1);
    declarePrefsList(lib2DStyle, "lib2DStyle", page, labelled, 1, lib2DStyleNames, noIndexKey, 1);
    declarePrefsBool(libSceneToCenter, "libSceneToCenter", page, plain, true, noIndexKey, 1);
    declarePrefsBool(libPlaceOnGround, "libPlaceOnGround", page, plain, true, noIndexKey, 1);
    // Default 3 is warning.
    declarePrefsList(reportLevel, "reportLevel", page, labelled, 3, reportLevelNames, noIndexKey, 1);
}

void prefsClass::declareSceneSettings()
{
    using namespace prefKey;
    dialogIdHolder* page = dialogHolder(sceneSettingsPageId);
    // The page starts with two items that hold no key.
    skipPrefsDialogItems(page, 2);
    declarePrefsBool(libPutInSubFolder, "libPutInSubFolder", page, plain, true, noIndexKey, 1);
    skipPrefsDialogItems(page, 1);
    declarePrefsBool(forceTriangulation, "forceTriangulation", page, plain, false, noIndexKey, 1);
    declarePrefsBool(enableSmoothing, "enableSmoothing", page, plain, true, noIndexKey, 1);
    // Default 60, accepted from 0 to 180.
    declarePrefsInt(smoothingAngle, "smoothingAngle", page, labelled, 60, 0, 180, noIndexKey, 1);
    // Default 1 is hard.
    declarePrefsList(planarEdgesAre, "planarEdgesAre", page, labelled, 1, planarEdgesNames, noIndexKey, 1);
    skipPrefsDialogItems(page, 1);
    declarePrefsBool(invTransparency, "invTransparency", page, plain, false, noIndexKey, 1);
    skipPrefsDialogItems(page, 1);
    // Fourteen items in a row hold no key before scaleAllAxis.
    skipPrefsDialogItems(page, 14);
    declarePrefsBool(scaleAllAxis, "scaleAllAxis", page, plain, true, noIndexKey, 1);
    skipPrefsDialogItems(page, 1);
    declarePrefsList(objImportUnits, "objImportUnits", page, labelled, 4, unitNames, noIndexKey, 1);
    skipPrefsDialogItems(page, 1);
    // The stored name starts with a digit, unlike the enum name _3dsImportUnits.
    declarePrefsList(_3dsImportUnits, "3dsImportUnits", page, labelled, 1, unitNames, noIndexKey, 1);
}

void prefsClass::declareSceneItemView()
{
    dialogIdHolder* page = dialogHolder(sceneItemViewPageId);
    declarePrefsList(prefKey::sceneViewMode, "sceneViewMode", page, labelled, 1, sceneViewModeNames, noIndexKey, 1);
}

void prefsClass::declareDebugPage()
{
    using namespace prefKey;
    dialogIdHolder* page = dialogHolder(debugPageId);
    // Default 1.0, accepted from 0.0001 to 10000. checkPolyNormScale uses the same bounds.
    declarePrefsDouble(checkTextScale, "checkTextScale", page, labelled, 1.0, 0.0001, 10000.0, noIndexKey, 1);
    declarePrefsBool(checkGDLDebug, "checkGDLDebug", page, plain, false, noIndexKey, 1);
    skipPrefsDialogItems(page, 1);
    declarePrefsBool(checkVertices, "checkVertices", page, plain, false, noIndexKey, 1);
    // Each range pair defaults to the full span: min 0 and max 100. Its amount also defaults to
    // 100, all within 0 to 100.
    declarePrefsDouble(checkVertRangeMin, "checkVertRangeMin", page, labelled, 0.0, 0.0, 100.0, noIndexKey, 1);
    declarePrefsDouble(checkVertRangeMax, "checkVertRangeMax", page, labelled, 100.0, 0.0, 100.0, noIndexKey, 1);
    declarePrefsDouble(checkVertAmount, "checkVertAmount", page, labelled, 100.0, 0.0, 100.0, noIndexKey, 1);
    skipPrefsDialogItems(page, 1);
    declarePrefsBool(checkEdges, "checkEdges", page, plain, false, noIndexKey, 1);
    declarePrefsDouble(checkEdgeRangeMin, "checkEdgeRangeMin", page, labelled, 0.0, 0.0, 100.0, noIndexKey, 1);
    declarePrefsDouble(checkEdgeRangeMax, "checkEdgeRangeMax", page, labelled, 100.0, 0.0, 100.0, noIndexKey, 1);
    declarePrefsDouble(checkEdgeAmount, "checkEdgeAmount", page, labelled, 100.0, 0.0, 100.0, noIndexKey, 1);
    // Default 2 is id.
    declarePrefsList(checkEdgeText, "checkEdgeText", page, labelled, 2, checkEdgeTextNames, noIndexKey, 1);
    declarePrefsBool(checkEdgeColorSmoothness, "checkEdgeColorSmoothness", page, plain, false, noIndexKey, 1);
    skipPrefsDialogItems(page, 1);
    declarePrefsBool(checkEdgeColorNew, "checkEdgeColorNew", page, plain, false, noIndexKey, 1);
    declarePrefsBool(checkEdgeColorNormChange, "checkEdgeColorNormChange", page, plain, false, noIndexKey, 1);
    skipPrefsDialogItems(page, 1);
    declarePrefsBool(checkPolygons, "checkPolygons", page, plain, false, noIndexKey, 1);
    declarePrefsDouble(checkPolyRangeMin, "checkPolyRangeMin", page, labelled, 0.0, 0.0, 100.0, noIndexKey, 1);
    declarePrefsDouble(checkPolyRangeMax, "checkPolyRangeMax", page, labelled, 100.0, 0.0, 100.0, noIndexKey, 1);
    declarePrefsDouble(checkPolyAmount, "checkPolyAmount", page, labelled, 100.0, 0.0, 100.0, noIndexKey, 1);
    // Default 2 is idFile.
    declarePrefsList(checkPolyText, "checkPolyText", page, labelled, 2, checkPolyTextNames, noIndexKey, 1);
    declarePrefsBool(checkPolyShowNormals, "checkPolyShowNormals", page, plain, false, noIndexKey, 1);
    declarePrefsDouble(checkPolyNormScale, "checkPolyNormScale", page, labelled, 1.0, 0.0001, 10000.0, noIndexKey, 1);
}

void prefsClass::declarePerImport()
{
    using namespace prefKey;
    // The per-import keys use the same page id as the persistent scene settings. libObjectName
    // comes first, then 22 items are skipped before the three scale fields.
    dialogIdHolder* page = dialogHolder(sceneSettingsPageId);
    declarePrefsString(libObjectName, "libObjectName", page, labelled, "", noIndexKey, 1);
    skipPrefsDialogItems(page, 22);
    // Each axis scale defaults to 1.0 and is kept between these bounds.
    constexpr double minScale = 0.00001;
    constexpr double maxScale = 99999999999999.0;
    declarePrefsDouble(scaleSceneX, "scaleSceneX", page, plain, 1.0, minScale, maxScale, noIndexKey, 1);
    declarePrefsDouble(scaleSceneY, "scaleSceneY", page, plain, 1.0, minScale, maxScale, noIndexKey, 1);
    declarePrefsDouble(scaleSceneZ, "scaleSceneZ", page, plain, 1.0, minScale, maxScale, noIndexKey, 1);
}

}  // namespace plugin
