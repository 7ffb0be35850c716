// How the polygons of one mesh hang together: each side's edge and direction, the sides on each
// edge, and the orientation groups and signs that make each connected patch run its shared
// edges in opposite directions.
#pragma once
#include <vector>

#include "scene/PolygonEdges.hpp"

struct meshTopology {
    std::vector<Int32> polygonStart;  // per polygon and one more: its first corner in the polygon-vertex array
    std::vector<Int32> sideEdge;      // per corner: the mesh edge of the side that starts there
    std::vector<Int8> sideDirection;  // per corner: +1 when the side runs its edge from the first end
    std::vector<Int32> sidePolygon;   // per corner: its polygon
    edgeSideLists edgeSides;
    std::vector<Int32> group;  // per polygon, from 1
    std::vector<Int8> sign;    // per polygon, +1 or -1

    Int32 polygonCount() const { return Int32(polygonStart.size()) - 1; }
    Int32 cornerCount() const { return polygonStart.back(); }
    // The other side on the side's edge when exactly two sides run it; -1 otherwise.
    Int32 otherSideOnEdge(Int32 side) const;
};

// Reads the sides from the mesh, whose edge array is built. A cleaned polygon runs each of its
// edges once, so a side's direction is the polygon's direction on that edge.
void readMeshTopology(const importSession& session, FbxMesh* mesh, meshTopology& topology);
// Numbers the polygons by patches of consistently oriented neighbours.
void assignOrientationGroups(meshTopology& topology);
// Gives each polygon +1 or -1 so that neighbours in different groups run their edge oppositely.
void assignOrientationSigns(meshTopology& topology);
