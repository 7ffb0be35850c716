// A polygon split into triangles as the conversion writes them: the split of triangulatePolygon,
// and each triangle's sides as signed references to the record's edges.
#pragma once
#include <array>
#include <vector>

#include "scene/PolygonEdges.hpp"
#include "scene/PolygonGeometry.hpp"

// A polygon to split: its corner points in traversal order and, per corner, the side that starts
// there (a signed 1-based record edge) and its vertex (1-based); an inner edge the split adds gets
// the angle 0 when the polygon's inside is soft, 180 otherwise.
struct cornersToSplit {
    const std::vector<vector3D>& points;
    const std::vector<Int32>& sideEdges;
    const std::vector<Int32>& cornerVertices;
    bool softInside = false;
};

// Splits polygons one after the other, keeping its lists from one to the next.
class polygonTriangles {
public:
    // Splits the polygon and hands each triangle in turn to `each`: its three corners (indices of
    // the polygon's corners) and its sides as signed 1-based record edges (findOrAddEdge), each
    // side found before the next is looked for. Its inner edges are looked for among the edges the
    // record gains from here on.
    template <typename Each>
    void split(const importSession& session, meshRecord& record, const cornersToSplit& polygon, Each each)
    {
        const std::vector<unsigned>& triples = splitter.split(polygon.points);
        innerEdges.restart(record.edges.size(), triples.size() / 3);
        for (size_t first = 0; first + 2 < triples.size(); first += 3)
            each(&triples[first], sidesOf(session, record, polygon, triples, first));
    }

private:
    std::array<Int32, 3> sidesOf(const importSession& session, meshRecord& record, const cornersToSplit& polygon,
                                 const std::vector<unsigned>& triples, size_t first);

    polygonSplitter splitter;
    innerEdgeIndex innerEdges;
};
