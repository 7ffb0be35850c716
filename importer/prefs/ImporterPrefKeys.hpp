// The ids of Scenova's preference keys. The persistent store holds 0-26 and 31-51, the per-import
// store 27-30. Ids, names, types and defaults are fixed: the stored block finds its records by name.
#pragma once
#include "GSRoot/GSTypes.hpp"

namespace prefKey {
enum : Int16 {
    // Basic Settings page
    libUseEmbedded = 0,
    libFolder = 1,
    libBrowseButton = 2,  // the "Browse for folder..." button; no name, nothing stored
    libCustomFolder = 3,
    matCreateAC = 4,
    matPrefixType = 5,
    matPrefixCustom = 6,
    libAdd2DHotspots = 7,
    libAdd3DHotspots = 8,
    libAddMatParams = 9,
    libAddMeshParams = 10,
    libShowMiniTool2D = 11,
    libShowMiniTool3D = 12,
    lib2DStyle = 13,
    libSceneToCenter = 14,
    libPlaceOnGround = 15,
    reportLevel = 16,
    // Scene Settings page
    libPutInSubFolder = 17,
    forceTriangulation = 18,
    enableSmoothing = 19,
    smoothingAngle = 20,
    planarEdgesAre = 21,
    invTransparency = 22,
    scaleAllAxis = 23,
    objImportUnits = 24,
    _3dsImportUnits = 25,  // the key name is "3dsImportUnits"
    // Scene Item View page
    sceneViewMode = 26,
    // per import (libPrefs)
    libObjectName = 27,
    scaleSceneX = 28,
    scaleSceneY = 29,
    scaleSceneZ = 30,
    // Debug page
    checkTextScale = 31,
    checkGDLDebug = 32,
    checkVertices = 33,
    checkVertRangeMin = 34,
    checkVertRangeMax = 35,
    checkVertAmount = 36,
    checkEdges = 37,
    checkEdgeRangeMin = 38,
    checkEdgeRangeMax = 39,
    checkEdgeAmount = 40,
    checkEdgeText = 41,
    checkEdgeColorSmoothness = 42,
    checkEdgeColorNew = 43,
    checkEdgeColorNormChange = 44,
    checkPolygons = 45,
    checkPolyRangeMin = 46,
    checkPolyRangeMax = 47,
    checkPolyAmount = 48,
    checkPolyText = 49,
    checkPolyShowNormals = 50,
    checkPolyNormScale = 51,
};
}  // namespace prefKey

// List values (1-based) that other parts of the importer test.
namespace prefValue {
enum : Int16 {
    matPrefixModelName = 1, matPrefixCustom = 2, matPrefixNone = 3,
    lib2DContourBase = 1, lib2DBase = 2, lib2DContour = 3,
    reportDebug = 1, reportInfo = 2, reportWarning = 3, reportError = 4,
    planarHard = 1, planarSoft = 2,
    unitMm = 1, unitCm = 2, unitDm = 3, unitM = 4, unitKm = 5, unitInch = 6, unitFoot = 7, unitMile = 8, unitYard = 9,
    viewHierarchy = 1, viewList = 2,
    edgeTextDisabled = 1, edgeTextId = 2, edgeTextAngle = 3,
    polyTextDisabled = 1, polyTextIdFile = 2, polyTextIdGDL = 3, polyTextVertNum = 4,
};
}  // namespace prefValue
