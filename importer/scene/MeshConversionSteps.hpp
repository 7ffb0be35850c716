// The steps of converting one mesh node into a mesh record.
#pragma once
#include <vector>

#include "scene/MeshTopology.hpp"

namespace plugin {
class prefsClass;
}

// The options of the conversion, read once.
struct meshConversionSettings {
    bool checkPolygons = false;
    double normalScale = 1.0;
    bool planarEdgesSoft = false;
    bool forceTriangulation = false;
    bool checkEdgeAlignment = false;

    static meshConversionSettings from(const plugin::prefsClass& prefs);
};

// One mesh node: the record is appended to the scene model unless the mesh has no valid polygon.
// The placement takes the mesh's points to their place in the converted scene.
void convertMeshNode(importSession& session, const meshConversionSettings& settings, FbxNode* node, Int32 itemIndex,
                     const transform3D& placement);

// A control point of the mesh at its place in the converted scene.
vector3D placedPoint(const FbxMesh* mesh, const transform3D& placement, Int32 index);
// Collapses consecutive corners at one position and removes degenerate polygons (counted on a
// warning line), then (in falling order) those of fewer than three corners and those with a
// corner whose placed position is not finite. Answers the polygon count before all removals.
Int32 cleanMesh(importSession& session, FbxMesh* mesh, const transform3D& placement);
// The control points that end some edge get new numbers in order and are written placed to the
// record's vertices, widening the scene's bounds. Answers the new number per control point (-1:
// dropped).
std::vector<Int32> writeKeptVertices(importSession& session, FbxMesh* mesh, meshRecord& record, const transform3D& placement);
// One record edge per mesh edge, with 1-based vertex numbers and the angle 180.
void writeMeshEdges(FbxMesh* mesh, meshRecord& record, const std::vector<Int32>& keptNumber);

struct polygonPass {
    importSession& session;
    const meshConversionSettings& settings;
    FbxNode* node;
    FbxMesh* mesh;
    meshRecord& record;
    const meshTopology& topology;
    edgeUseList& uses;
    const std::vector<Int32>& keptNumber;
    Int32 orientation;  // -1 when the placement mirrors: every polygon is run the other way
};
// How each polygon is written: whole, or split into triangles whose inner edges are soft (the
// polygon lies flat and planar edges are soft) or hard.
enum class polygonWriting : UInt8 { whole, splitSoftInside, splitHardInside };
// The form of each polygon, decided from its corners in the order it is written (polygonForm).
std::vector<polygonWriting> decidePolygonForms(const polygonPass& pass);
// What the record will hold once its polygons are written in those forms.
struct meshCounts;
meshCounts writtenMeshCounts(const polygonPass& pass, const std::vector<polygonWriting>& forms);
// Materials, UVs, normals, and each polygon written in its form; the record's lists have their
// room.
void writeMeshPolygons(polygonPass& pass, const std::vector<polygonWriting>& forms);
// The smoothing angle of each mesh edge from the normals of its two polygons; -99 for an edge
// that does not join exactly two.
void writeEdgeAngles(const importSession& session, meshRecord& record, const meshTopology& topology, bool planarEdgesSoft);
// The mesh edges whose two polygons run them in the same direction.
void collectAlignSwitchEdges(const importSession& session, meshRecord& record, const meshTopology& topology);
