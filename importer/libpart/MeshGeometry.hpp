// The geometry block of the 3D script: every converted mesh as one GDL body of BASE, VERT, EDGE,
// PGON or PGON{2} and BODY lines, with a material switch before each run of polygons of one
// material, the smoothing status of edges and polygons, and texture coordinates when the mesh has
// them. Each body is followed by the mesh's debug drawing.
#pragma once
#include <string_view>

#include "GSRoot/GSTypes.hpp"

class gdlScript;
class importSession;
struct sceneData;
struct meshRecord;
struct meshCounts;
struct writerSettings;
struct debugDrawingOptions;

// Appends the block for every mesh of the model, each followed by its debug drawing.
void writeMeshGeometry(gdlScript& script, importSession& session, const sceneData& data, const writerSettings& settings);
// The same, freeing the geometry lists of each mesh record (leaving them empty) as soon as the
// mesh is written, for a model that is written once; the records stay, with their item, node and
// mesh.
void writeMeshGeometryAndRelease(gdlScript& script, importSession& session, sceneData& data,
                                 const writerSettings& settings);

// At most how many bytes the block takes for the model, each mesh with its debug drawing, so that
// the script can be reserved once: its numbers at their written lengths.
size_t meshGeometrySizeEstimate(const sceneData& data, const debugDrawingOptions& debug);
// The same for one mesh body of those counts (its text's lengths among them), in a scene of that
// many materials.
size_t meshBodySizeEstimate(const meshCounts& mesh, size_t materialCount);

struct meshBodyOptions {
    Int32 smoothingThreshold = 0;      // whole degrees; with 0 no edge is smooth
    bool visibilityParameter = false;  // guard the body by its _vis parameter (mesh parameters on)
    bool debugPrint = false;           // a PRINT line naming the mesh (checkGDLDebug)
};

// An edge is smooth when its angle a satisfies 0 <= a < threshold.
bool isSmoothEdge(Int32 angle, Int32 threshold);

// One mesh's body; meshNumber counts the meshes from 1. A record that points outside its own
// lists is written only as far as it is sound.
void writeMeshBody(gdlScript& script, const meshRecord& mesh, Int32 meshNumber, std::string_view nodeName,
                   const meshBodyOptions& options);
