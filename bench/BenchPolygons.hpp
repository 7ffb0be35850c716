// Scenes of one polygon of many corners, as a site outline, a terrain edge or a finely segmented
// cap gives them: an OBJ file of one face.
#pragma once
#include <filesystem>
#include <vector>

#include "scene/ImportSession.hpp"

// A circle, a star of spikes, or a comb of teeth on a spine: each 100 m across, finer as it has
// more corners. The circle lies 1 km off the origin, as a site in survey coordinates: its corners
// rounded to the scene library's floats turn some corners back, so that the face is split.
// Outlines with no ear, as a hostile file gives them: a line run three times over (out, back and
// out again, each run's corners between the others') or a zig-zag that crosses itself at every
// tooth as it runs so, each 100 m long and closed by one corner 50 m off it.
enum class polygonShape { circle, star, comb, line, zigzag };

// Writes the face and answers its corners (the nearest to the number asked that the shape
// allows), or 0, with the reason on standard error, when the file cannot be written.
long writeBenchPolygon(polygonShape shape, long corners, const std::filesystem::path& file);
const char* polygonShapeName(polygonShape shape);

// A face ready to be split as the mesh conversion splits it: its corners, and a record that holds
// its sides.
struct faceToSplit {
    std::vector<vector3D> points;
    meshRecord record;
    std::vector<Int32> sides, vertices;  // per corner: the side from it, and its vertex

    explicit faceToSplit(const std::vector<double>& corners);  // x, y, z each
    // Its triangles, and each triangle's sides found among the face's sides and its inner edges,
    // or added.
    void split(const importSession& session);
};
