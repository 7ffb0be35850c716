/*
 * Turns the triple of triangle corners that starts at first into its three sides, each a signed
 * record edge from findOrAddEdge, using the polygon's side edges, corner vertices and softness.
 */
#include "scene/PolygonTriangles.hpp"

std::array<Int32, 3> polygonTriangles::sidesOf(const importSession& session, meshRecord& record,
                                               const cornersToSplit& polygon, const std::vector<unsigned>& triples,
                                               size_t first)
{
    // The from and to given here are positions in triples, not corner numbers of the polygon.
    auto side = [&](size_t from, size_t to) {
        return findOrAddEdge(session, record, triples, from, to, innerEdges, polygon.sideEdges, polygon.cornerVertices,
                             polygon.softInside);
    };
    // In this order, each side found before the next is looked for.
    return {side(first, first + 1), side(first + 1, first + 2), side(first + 2, first)};
}
