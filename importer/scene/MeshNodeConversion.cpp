/*
 * Converts one mesh node into a mesh record of the session's data, and reads the preferences that
 * steer the conversion. The mesh may be triangulated, is cleaned, and is dropped if no polygon is
 * left. Otherwise the record is filled in a fixed order: kept vertices, topology and orientation,
 * each polygon's form, lists reserved from the counts those forms give, edges, handed-out shared
 * edges, polygons and edge angles.
 */
#include "HostAPI/HostAPI.h"
#include "ScenePlatform.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/MeshConversionSteps.hpp"
#include "scene/MeshFootprint.hpp"
#include "scene/SessionReport.hpp"

namespace {

// Meshes are numbered over the add-on's lifetime, across imports.
int meshCounter = 0;

// Each call moves the host's progress bar one step; a skipped mesh takes two steps at once.
void advanceProgress(importSession& session)
{
    ++session.progressCount;
    HostSetProgressValue(session.progressCount);
}

// Cofactor expansion along the first row; a negative value means the placement mirrors, e.g. a
// scale of (-1, 1, 1) gives -1.
double determinant(const matrix3x3& a)
{
    const auto& m = a.m;
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Every side on an edge of three or more sides is handed out once, so that the polygons written
// later each get an edge of their own there.
void markSharedEdges(const importSession& session, meshRecord& record, const meshTopology& topology, edgeUseList& uses)
{
    // With no edge run by three or more sides there is nothing to hand out, and written() then
    // passes references through unchanged.
    if (!topology.hasSharedEdges) {
        return;
    }
    for (Int32 polygon = 0; polygon < topology.polygonCount(); ++polygon) {
        for (Int32 side = topology.polygonStart[polygon]; side < topology.polygonStart[polygon + 1]; ++side) {
            // sideEdge is 0-based, so the reference handed out is 1-based and positive.
            addPolygonEdge(session, record, topology.group[polygon], topology.sideEdge[side] + 1, topology.edgePolygons, uses);
        }
    }
}

}  // namespace

meshConversionSettings meshConversionSettings::from(const plugin::prefsClass& prefs)
{
    meshConversionSettings settings;
    // Missing preferences read as 0, which leaves these checks off and the normal scale at 0; edge
    // alignment is on for any nonzero value.
    settings.checkPolygons = prefs.getInt(prefKey::checkPolygons, 0) == 1;
    settings.normalScale = prefs.getDouble(prefKey::checkPolyNormScale, 0);
    settings.planarEdgesSoft = prefs.getInt(prefKey::planarEdgesAre, 0) == prefValue::planarSoft;
    settings.forceTriangulation = prefs.getInt(prefKey::forceTriangulation, 0) == 1;
    settings.checkEdgeAlignment = prefs.getInt(prefKey::checkEdgeColorNormChange, 0) != 0;
    return settings;
}

void convertMeshNode(importSession& session, const meshConversionSettings& settings, FbxNode* node, Int32 itemIndex,
                     const transform3D& placement)
{
    ++meshCounter;
    reportMessage(session, msgInfo, "%s", "\n********************************************");
    reportMessage(session, msgInfo, "%d - Mesh name: %s", meshCounter, node->GetName());
    if (settings.forceTriangulation) {
        FbxGeometryConverter(session.fbxManager.get()).Triangulate(node->GetNodeAttribute(), true, false);
        reportMessage(session, msgInfo, "Mesh was TRIANGULATED");
    }
    FbxMesh* mesh = node->GetMesh();
    meshRecord& record = appendMeshRecord(session.data, mesh, node);
    record.itemIndex = itemIndex;

    const Int32 originalCount = cleanMesh(session, mesh, placement);
    const Int32 polygons = mesh->GetPolygonCount();
    // The record was appended before the cleaning, so it is removed again when no polygon
    // survives.
    if (polygons == 0) {
        session.data.meshes.pop_back();
        reportMessage(session, msgWarning, "Mesh export skipped, no valid polygons were found!");
        advanceProgress(session);
        advanceProgress(session);
        return;
    }
    if (polygons != originalCount) {
        reportMessage(session, msgInfo, "%d Polygons were CLEANED!", originalCount - polygons);
        reportMessage(session, msgInfo, "New FBX polyCount: %d", polygons);
    }

    mesh->BuildMeshEdgeArray();
    const Int32 edges = mesh->GetMeshEdgeCount();
    reportMessage(session, msgInfo, "FBX edgeCount: %d", edges);
    // The edge lookups opened here stay open through writeMeshPolygons and are closed only after
    // it.
    mesh->BeginGetMeshEdgeIndexForPolygon();
    mesh->BeginGetMeshEdgeVertices();

    const std::vector<Int32> keptNumber = writeKeptVertices(session, mesh, record, placement);
    meshTopology topology;
    readMeshTopology(session, mesh, topology);
    assignOrientation(topology);
    edgeUseList uses(edges);
    // The orientation is -1 under a mirroring placement, and it is multiplied into every polygon's
    // sign, which reverses the order its sides are written in.
    polygonPass pass{session, settings, node, mesh, record, topology, uses, keptNumber,
                     determinant(placement.M) < 0.0 ? -1 : 1};
    // How each polygon is written decides the room of the record's lists, taken at once.
    const std::vector<polygonWriting> forms = decidePolygonForms(pass);
    // The counts come from the forms, so reserving must follow decidePolygonForms: a split
    // four-cornered polygon adds two triangles, six corners and one inner edge.
    reserveMeshLists(record, meshListSizesFor(writtenMeshCounts(pass, forms), settings));
    writeMeshEdges(mesh, record, keptNumber);
    markSharedEdges(session, record, topology, uses);
    writeMeshPolygons(pass, forms);
    mesh->EndGetMeshEdgeIndexForPolygon();
    mesh->EndGetMeshEdgeVertices();

    writeEdgeAngles(session, record, topology, settings.planarEdgesSoft);
    if (settings.checkEdgeAlignment) {
        collectAlignSwitchEdges(session, record, topology);
    }
    advanceProgress(session);
}
