/*
 * Generates benchmark faces of one shape from a fixed-seed generator and writes them as one OBJ
 * mesh; it also holds given faces so they can be split one by one. writeBenchSmallPolygons draws
 * every face's corners in face order, so the same count yields the same faces. smallFacesToSplit
 * records each face's sides, and splitEach hands the faces to polygonTriangles in turn.
 */
#include "BenchSmallPolygons.hpp"

#include <cmath>
#include <numbers>
#include <random>

#include "BenchOutput.hpp"
#include "scene/PolygonTriangles.hpp"

namespace {

// One face's corners, counter-clockwise seen from above, about its own origin.
void quadCorners(long face, std::mt19937& random, std::vector<vector3D>& corners)
{
    const double dart[4][2] = {{0, 0}, {1, 0}, {0.25, 0.25}, {0, 1}};
    const double square[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Every fourth face is a dart with its third corner pulled in to (0.25, 0.25), and its corners
    // move by at most 0.05 against 0.3 for squares.
    const auto& flat = face % 4 == 3 ? dart : square;
    std::uniform_real_distribution<double> moved(face % 4 == 3 ? -0.05 : -0.3, face % 4 == 3 ? 0.05 : 0.3);
    // The twist spans 0.002 up to 1 on a log scale: a draw of 0.5 gives 0.002 * sqrt(500), about
    // 0.045; corners then go up and down by it in turn.
    const double twist = 0.002 * std::pow(500.0, std::uniform_real_distribution<double>(0.0, 1.0)(random));
    for (int k = 0; k < 4; ++k) {
        const double x = flat[k][0] + moved(random), y = flat[k][1] + moved(random);
        corners.push_back(vector3D::make(x, y, k % 2 == 0 ? twist : -twist));
    }
}

void starCorners(std::mt19937& random, std::vector<vector3D>& corners)
{
    const double start = std::uniform_real_distribution<double>(0.0, 2.0 * std::numbers::pi)(random);
    for (int k = 0; k < 20; ++k) {
        // Twenty corners 18 degrees apart, alternating radius 0.5 and 0.25, give ten spikes.
        const double turn = start + 2.0 * std::numbers::pi * k / 20.0, radius = k % 2 == 0 ? 0.5 : 0.25;
        corners.push_back(vector3D::make(radius * std::cos(turn), radius * std::sin(turn), 0.0));
    }
}

}  // namespace

int cornersOf(smallPolygonShape shape) { return shape == smallPolygonShape::quad ? 4 : 20; }

const char* smallPolygonShapeName(smallPolygonShape shape)
{
    return shape == smallPolygonShape::quad ? "quads" : "stars";
}

long writeBenchSmallPolygons(smallPolygonShape shape, long faces, const std::filesystem::path& file)
{
    std::mt19937 random(20261217);
    // This is the grid edge: 10 faces give 4, so face 9 sits at (2, 4); 0 faces give 0 and the
    // loop never divides by it.
    const long side = long(std::ceil(std::sqrt(double(faces))));
    benchOutput obj(file);
    obj.print("o %s\n", smallPolygonShapeName(shape));
    std::vector<vector3D> corners;
    for (long face = 0; face < faces; ++face) {
        corners.clear();
        if (shape == smallPolygonShape::quad) {
            quadCorners(face, random, corners);
        } else {
            starCorners(random, corners);
        }
        const double x = 2.0 * double(face % side), y = 2.0 * double(face / side);
        for (const vector3D& c : corners) {
            obj.print("v %.6f %.6f %.6f\n", x + c.x, y + c.y, c.z);
        }
    }
    const int n = cornersOf(shape);
    for (long face = 0; face < faces; ++face) {
        obj.print("f");
        for (int k = 1; k <= n; ++k) {
            // All vertices precede the faces, so face f uses the 1-based rows f*n+1 to f*n+n.
            obj.print(" %ld", face * n + k);
        }
        obj.print("\n");
    }
    return obj.written() ? faces : 0;
}

smallFacesToSplit::smallFacesToSplit(const std::vector<double>& points, int n)
    : corners(size_t(n)), faceCount(points.size() / 3 / size_t(n))
{
    for (size_t k = 0; k < faceCount * corners; ++k) {
        allPoints.push_back(vector3D::make(points[3 * k], points[3 * k + 1], points[3 * k + 2]));
        // This wraps each face's last corner back to its first: with 4 corners, k = 7 has first 4
        // and links vertex 8 to vertex 5.
        const size_t first = k / corners * corners;
        record.edges.insert(record.edges.end(), {Int32(k + 1), Int32(first + (k + 1 - first) % corners + 1), 180});
    }
}

void smallFacesToSplit::splitEach(const importSession& session)
{
    std::vector<vector3D> points;
    std::vector<Int32> sides, vertices;  // per corner of the face: the side from it, and its vertex
    polygonTriangles triangles;
    for (size_t face = 0; face < faceCount; ++face) {
        const auto first = allPoints.begin() + ptrdiff_t(face * corners);
        points.assign(first, first + ptrdiff_t(corners));
        sides.clear();
        vertices.clear();
        for (size_t k = 0; k < corners; ++k) {
            // The side and vertex numbers match the edge triple and the point the constructor
            // added for this corner.
            sides.push_back(Int32(face * corners + k + 1));
            vertices.push_back(Int32(face * corners + k + 1));
        }
        // The callback ignores each triangle, so only the splitting itself is done; the vectors
        // are cleared, not rebuilt, so they keep their capacity across faces.
        triangles.split(session, record, cornersToSplit{points, sides, vertices, true}, [](const unsigned*, const auto&) {});
    }
}
