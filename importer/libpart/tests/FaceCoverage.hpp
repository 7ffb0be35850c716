// Whether the polygons written to a 3D script and read back cover a face's outline exactly: each
// sample point inside the outline once, no sample outside it.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "MeshFixtures.hpp"
#include "SceneFixtures.hpp"
#include "scene/ImportSession.hpp"

namespace gdltest {

using flatPoint = std::array<double, 2>;

// The converted session's one mesh written as the 3D script (smoothing angle 60), read back and
// checked against its record: the read polygons' corner loops (none when no single body is read).
std::vector<std::vector<point>> writtenLoops(importSession& session, const std::string& what);

// The loops read back, each corner turned into a plane's coordinates.
std::vector<std::vector<flatPoint>> flattened(const std::vector<std::vector<point>>& loops, flatPoint (*inPlane)(const point&));

struct sampleGrid {
    double fromX, toX, fromY, toY;
    double step = 0.25;
};

// The number of sample points of the grid (offset so that the samples avoid the lines the corners
// lie on) covered by the loops other than once when inside the outline (corner indices into the
// points) or other than never when outside it. Two runs of the outline along a bridge edge cancel.
int wronglyCoveredSamples(const std::vector<std::vector<flatPoint>>& loops, const std::vector<flatPoint>& points,
                          const std::vector<int>& outline, const sampleGrid& grid);

// A scene file's name (which decides its type) and how the scene is written as such a file.
struct sceneFileKind {
    const char* name;
    std::string (*write)(const fixtures::Scene&);
};

// The scene as an OBJ file without materials.
std::string objText(const fixtures::Scene& scene);
// The scene as ASCII FBX in metres.
std::string fbxInMetres(const fixtures::Scene& scene);

}  // namespace gdltest
