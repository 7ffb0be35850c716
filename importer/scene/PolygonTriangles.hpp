// A polygon split into triangles as the conversion writes them: the split of triangulatePolygon,
// and each triangle's sides as signed references to the record's edges.
#pragma once
#include <array>
#include <vector>

#include "scene/PolygonEdges.hpp"
#include "scene/PolygonGeometry.hpp"

// Splits polygons one after the other, keeping its lists from one to the next.
class polygonTriangles {
public:
    // Splits the polygon (its corner points in traversal order) and answers its triangles, three
    // corners each, which hold until the next split. Its inner edges are looked for among the
    // record's edges from here on.
    const std::vector<unsigned>& split(const meshRecord& record, const std::vector<vector3D>& points);
    // The sides of the split's triangle whose corners start at `first`, as signed 1-based record
    // edges (findOrAddEdge): sideEdges and cornerVertices hold per corner of the polygon the side
    // from it and its vertex; an inner edge added gets the angle 0 (soft) or 180.
    std::array<Int32, 3> sidesOf(const importSession& session, meshRecord& record, size_t first,
                                 const std::vector<Int32>& sideEdges, const std::vector<Int32>& cornerVertices, bool soft);

private:
    polygonSplitter splitter;
    innerEdgeIndex innerEdges;
    const std::vector<unsigned>* triples = nullptr;
};
