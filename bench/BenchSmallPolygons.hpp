// Scenes of many small polygons that the conversion splits, as a furniture model or a scanned
// object gives them: twisted quads, or concave stars of twenty corners, each face with corners of
// its own, in one OBJ mesh.
#pragma once
#include <filesystem>
#include <vector>

#include "scene/ImportSession.hpp"

// A quad is a square of 1 m, its corners moved by up to 0.3 m (every fourth one a dart, its third
// corner turned in) and raised and lowered in turn by 2 mm to 1 m; a star has ten spikes, 1 m
// across, turned by a random angle, in its plane. The faces lie side by side on a grid, 2 m apart.
enum class smallPolygonShape { quad, star };

int cornersOf(smallPolygonShape shape);
const char* smallPolygonShapeName(smallPolygonShape shape);
// Writes the faces (the same ones for the same count) and answers how many, or 0, with the reason
// on standard error, when the file cannot be written.
long writeBenchSmallPolygons(smallPolygonShape shape, long faces, const std::filesystem::path& file);

// Faces of `corners` corners each, ready to be split one after the other as the mesh conversion
// splits them: their corners in a row, and a record that holds their sides.
class smallFacesToSplit {
public:
    // x, y, z of each corner, the faces' corners one face after the other.
    smallFacesToSplit(const std::vector<double>& points, int corners);
    size_t count() const { return faceCount; }
    // Each face's triangles, and each triangle's sides found among the face's sides and its inner
    // edges, or added.
    void splitEach(const importSession& session);

private:
    std::vector<vector3D> allPoints;
    size_t corners, faceCount;
    meshRecord record;
};
