// Upper bounds of what the conversion makes of one mesh, worked out from the mesh as read, before
// anything is converted: a pass over its polygons and sides once, then a pass over its points and
// its larger polygons for each node that places it. Every count is at least what the conversion
// then makes, whatever the cleaning removes, however each polygon is turned and whichever of its
// forms the conversion writes it in.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "scene/MeshFootprint.hpp"

// The length of a number as the scripts write it.
using numberWidth = size_t (*)(double);

class meshForecast {
public:
    meshForecast(FbxMesh& mesh, const meshConversionSettings& settings, numberWidth width);

    // The bounds for the mesh placed so (the node's name and materials are left to the caller).
    meshCounts placed(const transform3D& placement);
    // The bounds that hold for every placement, with the text of the coordinates at none; what the
    // scene's mesh keeps is worked out from these.
    const meshCounts& unplaced() const { return shape; }

    // What the mesh makes at the least, from its counts alone: every polygon whole, every edge
    // between two polygons, every number written in one character.
    static meshCounts atTheLeast(FbxMesh& mesh);

    // What a forecast of a mesh of those sizes holds at most while it is made and used: it is
    // made only where that much is there to take.
    static std::uint64_t bytesHeld(std::uint64_t points, std::uint64_t corners);

private:
    // A polygon of four or more corners, whose form the placement may decide.
    struct largerPolygon {
        Int32 index;
        std::uint64_t wholeUvText;    // its corners' u and v, as written whole
        std::uint32_t longestUvText;  // the longest corner's, which bounds each triangle corner
    };

    void countSides(const std::vector<int>& starts, const int* corners);
    void findUntidyPolygons(const std::vector<int>& starts, const int* corners);
    void countUvText(FbxMesh& mesh, const std::vector<int>& starts);

    FbxMesh& mesh;
    meshConversionSettings settings;
    numberWidth width;
    meshCounts shape;                        // what holds for every placement
    std::vector<int> usedPoints;             // the control points some corner names
    std::vector<largerPolygon> larger;       // in polygon order
    std::uint64_t triangleUvText = 0;        // of the polygons of three corners
    std::unique_ptr<vector3D[]> placedPoints;  // per control point, for the placement at hand
    std::vector<vector3D> cornerPoints;
};
