// How the polygons of one mesh hang together: each side's edge and direction, the polygons on
// each edge, and the orientation groups and signs that make each connected patch run its shared
// edges in opposite directions.
#pragma once
#include <vector>

#include "scene/PolygonEdges.hpp"

struct meshTopology {
    std::vector<Int32> polygonStart;  // per polygon and one more: its first corner in the polygon-vertex array
    std::vector<Int32> sideEdge;      // per corner: the mesh edge of the side that starts there
    std::vector<Int8> sideDirection;  // per corner: +1 when the side runs its edge from the first end
    edgePolygonLists edgePolygons;
    bool hasSharedEdges = false;  // some edge is run by three or more sides
    bool runsOpposite = true;     // the two sides of every edge of two run it in opposite directions
    std::vector<Int32> group;     // per polygon, from 1; made only when it can matter (assignOrientation)
    std::vector<Int8> sign;       // per polygon, +1 or -1

    Int32 polygonCount() const { return Int32(polygonStart.size()) - 1; }
    Int32 cornerCount() const { return polygonStart.back(); }
    // The polygon's direction on one of its edges. A cleaned polygon runs each of its edges once,
    // so this is the direction of its side on the edge.
    Int32 directionOn(Int32 polygon, Int32 edge) const;
    // The other polygon on the edge when exactly two sides run it; -1 otherwise.
    Int32 otherPolygon(Int32 edge, Int32 polygon) const;
};

// Reads the sides from the mesh, whose edge array is built.
void readMeshTopology(const importSession& session, FbxMesh* mesh, meshTopology& topology);
// Numbers the polygons by patches of consistently oriented neighbours.
void assignOrientationGroups(meshTopology& topology);
// Gives each polygon +1 or -1 so that neighbours in different groups run their edge oppositely.
void assignOrientationSigns(meshTopology& topology);
// Groups and signs. The groups are only read for edges of three or more sides and for
// neighbours that run their edge the same way; without either, every sign is +1.
void assignOrientation(meshTopology& topology);
