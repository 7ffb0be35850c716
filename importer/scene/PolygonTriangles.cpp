#include "scene/PolygonTriangles.hpp"

const std::vector<unsigned>& polygonTriangles::split(const meshRecord& record, const std::vector<vector3D>& points)
{
    triples = &splitter.split(points);
    innerEdges.restart(record.edges.size(), triples->size() / 3);
    return *triples;
}

std::array<Int32, 3> polygonTriangles::sidesOf(const importSession& session, meshRecord& record, size_t first,
                                               const std::vector<Int32>& sideEdges,
                                               const std::vector<Int32>& cornerVertices, bool soft)
{
    auto side = [&](size_t from, size_t to) {
        return findOrAddEdge(session, record, *triples, from, to, innerEdges, sideEdges, cornerVertices, soft);
    };
    // In this order, each side found before the next is looked for.
    return {side(first, first + 1), side(first + 1, first + 2), side(first + 2, first)};
}
