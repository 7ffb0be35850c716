// The geometry debug drawing of one mesh in the 3D script: its polygons' normals and numbers, its
// edges coloured by smoothing class or labelled with numbers or angles, the edges where the
// neighbouring polygons' orientation switches, and its vertex numbers. Each kind is switched on
// and thinned to a percentage range and share of its items on the Debug page; everything is
// written from the stored mesh data.
#pragma once
#include "GSRoot/GSTypes.hpp"

#include <cstddef>

class gdlScript;
struct meshRecord;
struct meshCounts;

namespace plugin {
class prefsClass;
}

// Which items are drawn: from start to end percent of them, about amount percent of those.
struct debugItemRange {
    double rangeMin = 0.0;
    double rangeMax = 100.0;
    double amount = 100.0;
};

struct debugDrawingOptions {
    bool vertices = false;  // vertex numbers
    debugItemRange vertexRange;
    bool edges = false;
    debugItemRange edgeRange;
    Int32 edgeText = 1;                // 1 none, 2 the edge's number, 3 its angle
    bool edgeColorSmoothness = false;  // edges in the pens of their smoothing class
    bool edgeColorNew = false;         // the divider pens (there is no divider data to draw)
    bool polygons = false;
    debugItemRange polygonRange;
    Int32 polygonText = 1;  // 1 none, 2 the number in the file, 3 the running number, 4 the corner count
    bool polygonNormals = false;
};

// The debug switches of the persistent preferences.
debugDrawingOptions readDebugDrawingOptions(const plugin::prefsClass& prefs);

// Appends the debug lines of one mesh (polygons, edges, vertices) to the 3D script. threshold is
// the smoothing threshold of the mesh bodies in whole degrees.
void writeMeshDebugDrawing(gdlScript& script, const plugin::prefsClass& prefs, const meshRecord& mesh,
                           Int32 threshold);

// The same for given switches. A group whose amount is 0 (or not a number) draws no item.
void writeMeshDebugLines(gdlScript& script, const debugDrawingOptions& options, const meshRecord& mesh,
                         Int32 threshold);

// At most how long the debug lines of a mesh of those counts are: each item drawn, a vertex at the
// written lengths of its coordinates, a point worked out (a centroid, a normal's tip, an edge's
// middle) at the longest any number can be written.
size_t meshDebugDrawingSizeEstimate(const meshCounts& mesh, const debugDrawingOptions& options);
