/*
 * Turns polygon sides into signed 1-based references to the edges of a mesh record, whose edges
 * hold three ints each: two vertices, then an angle. edgePolygonLists lists the polygons on each
 * edge. addPolygonEdge uses those counts to give an edge run by three or more sides to its first
 * user and a fresh copy to each later one. For split polygons, findOrAddEdge takes a polygon's own
 * sides directly and looks inner edges up in innerEdgeIndex, a hash table from vertex pair to
 * edge. Before each search that table catches up with the record's new edges, and findOrAddEdge
 * appends an edge when none is found.
 */
#include "scene/PolygonEdges.hpp"

#include <algorithm>
#include <bit>

#include "FbxMesh.hpp"
#include "scene/SessionReport.hpp"
#include "LargePages.hpp"

void edgePolygonLists::build(const std::vector<Int32>& polygonStart, const std::vector<Int32>& sideEdges, Int32 edgeCount)
{
    // Counted per edge, summed to each edge's end, then filled backwards so that each edge's
    // range keeps (polygon, side) order and its end moves back to its start.
    reserveOnLargePages(starts, size_t(edgeCount) + 1);
    starts.assign(size_t(edgeCount) + 1, 0);
    for (Int32 edge : sideEdges) {
        // Negative or out-of-range edges are left out of every list.
        if (edge >= 0 && edge < edgeCount) {
            ++starts[edge];
        }
    }
    // Example: counts 2 and 1 leave starts at 2, 1, 0; the sums make them range ends 2, 3, 3, and
    // the backward fill below brings them to 0, 2, 3.
    for (Int32 edge = 1; edge <= edgeCount; ++edge) {
        starts[edge] += starts[edge - 1];
    }
    reserveOnLargePages(polygonList, size_t(starts[edgeCount]));
    polygonList.assign(size_t(starts[edgeCount]), 0);
    for (size_t polygon = polygonStart.empty() ? 0 : polygonStart.size() - 1; polygon-- > 0;) {
        for (Int32 side = polygonStart[polygon + 1] - 1; side >= polygonStart[polygon]; --side) {
            const Int32 edge = sideEdges[side];
            if (edge >= 0 && edge < edgeCount) {
                // Decrementing before writing fills each range from its end and leaves
                // starts[edge] at the range's first entry.
                polygonList[--starts[edge]] = Int32(polygon);
            }
        }
    }
}

Int32 edgeDirectionInPolygon(const importSession& session, FbxMesh* mesh, Int32 polygon, Int32 edge,
                             const int* polygonVertices)
{
    const int size = mesh->GetPolygonSize(polygon);
    int side = 0;
    // The polygon's first side whose mesh edge matches; the corner it starts at decides the
    // direction.
    while (side < size && mesh->GetMeshEdgeIndexForPolygon(polygon, side) != edge) {
        ++side;
    }
    if (side >= size) {
        reportMessage(session, msgError, "INTERNAL ERROR: wrong edgeId");
        // With no such side, the error is reported and +1 is answered.
        return 1;
    }
    int first = 0, second = 0;
    mesh->GetMeshEdgeVertices(edge, first, second);
    return directionOnEdge(session, polygonVertices[mesh->GetPolygonVertexIndex(polygon) + side], first, second);
}

Int32 directionOnEdge(const importSession& session, Int32 vertex, Int32 first, Int32 second)
{
    if (vertex == first) {
        return 1;
    }
    // A vertex on neither end still yields -1 after the report.
    if (vertex != second) {
        reportMessage(session, msgError, "INTERNAL ERROR: wrong vertex-edge pair");
    }
    return -1;
}

Int32 addPolygonEdge(const importSession& session, meshRecord& record, Int32 group, Int32 r, const edgePolygonLists& edgePolygons,
                     edgeUseList& uses)
{
    const Int32 magnitude = r < 0 ? -r : r;
    const Int32 edge = magnitude - 1;
    // Out-of-range edges and edges of fewer than three sides pass through unchanged.
    if (edge < 0 || edge >= edgePolygons.edgeCount() || edgePolygons.count(edge) < 3) {
        return r;
    }
    Int32 target = edge;
    // The first use keeps the mesh edge; each later use appends a copy with the same two vertices.
    // E.g. with ten record edges, a second use of r = -5 adds 0-based edge 10 and returns -11.
    if (uses.named[edge]) {
        reportMessage(session, msgDebug, "+ NEW EDGE was added to avoid non-manifold geometry. We duplicate edge:%d", r);
        target = Int32(record.edges.size() / 3);
        const Int32 first = record.edges[3 * size_t(edge)];
        const Int32 second = record.edges[3 * size_t(edge) + 1];
        record.edges.insert(record.edges.end(), {first, second, 180});
    }
    uses.entries.push_back(edgeUseList::entry{edge, group, target});
    uses.named[edge] = 1;
    return (r < 0 ? -1 : 1) * (target + 1);
}

namespace {

std::uint64_t vertexPair(Int32 a, Int32 b)
{
    // The lower vertex goes into the high 32 bits, so both directions of an edge share one key;
    // since vertices are 1-based, the key 0 is left for empty slots.
    const auto low = std::uint32_t(std::min(a, b)), high = std::uint32_t(std::max(a, b));
    return std::uint64_t(low) << 32 | high;
}

}  // namespace

void innerEdgeIndex::restart(size_t searchStart, size_t expectedEdges)
{
    indexedUpTo = searchStart;
    used = 0;
    size_t room = 16;
    // Room is a power of two, at least 16 and at least twice the expected edges, so the table
    // starts at most half full; e.g. 20 edges give 64 slots.
    while (room < 2 * expectedEdges) {
        room *= 2;
    }
    reserveOnLargePages(slots, room);
    slots.assign(room, slot{0, 0});
}

innerEdgeIndex::slot& innerEdgeIndex::slotFor(std::uint64_t vertices)
{
    // Fibonacci hashing: the top bits of the product, which every bit of the vertices moves.
    const size_t mask = slots.size() - 1;
    // For a power-of-two size, countr_zero gives its log2, so the shift keeps that many top bits.
    // Probing steps by one, wrapping with the mask, until it meets the key or an empty slot, so
    // the table must keep an empty slot; find grows it past half full.
    for (size_t at = size_t((vertices * 0x9E3779B97F4A7C15u) >> (64 - std::countr_zero(slots.size())));; at = (at + 1) & mask) {
        if (slots[at].vertices == vertices || slots[at].vertices == 0) {
            return slots[at];
        }
    }
}

void innerEdgeIndex::grow()
{
    std::vector<slot> old;
    old.swap(slots);
    // Doubling keeps the size a power of two; each entry is placed again because its home slot
    // depends on the size.
    slots.assign(2 * old.size(), slot{0, 0});
    for (const slot& s : old) {
        if (s.vertices != 0) {
            slotFor(s.vertices) = s;
        }
    }
}

Int32 innerEdgeIndex::find(const meshRecord& record, Int32 va, Int32 vb)
{
    // Takes in, in order, the whole edges added since the last search; the position advances three
    // ints at a time.
    for (; indexedUpTo + 2 < record.edges.size(); indexedUpTo += 3) {
        const Int32 first = record.edges[indexedUpTo], second = record.edges[indexedUpTo + 1];
        slot& s = slotFor(vertexPair(first, second));
        // Only the first edge with a given pair is stored, so later duplicates never shadow it.
        if (s.vertices == 0) {
            const Int32 number = Int32(indexedUpTo / 3) + 1;
            // The number is 1-based; its sign tells whether the edge runs from its lower vertex
            // (positive) or from its higher one.
            s = slot{vertexPair(first, second), first <= second ? number : -number};
            if (2 * ++used > slots.size()) {
                grow();
            }
        }
    }
    const slot& s = slotFor(vertexPair(va, vb));
    // An empty slot gives 0. Otherwise the stored sign is relative to lower-first, so it is
    // flipped when va is the higher; e.g. edge 7 stored from 5 to 3 as -7 gives -7 for (3, 5) and
    // 7 for (5, 3).
    return va <= vb ? s.edge : -s.edge;
}

Int32 findOrAddEdge(const importSession&, meshRecord& record, const std::vector<unsigned>& triples, size_t i, size_t j,
                    innerEdgeIndex& innerEdges, const std::vector<Int32>& sideEdges, const std::vector<Int32>& cornerVertices,
                    bool soft)
{
    const unsigned a = triples[i];
    const unsigned b = triples[j];
    const size_t n = cornerVertices.size();
    // Corner b directly after corner a, including the wrap from the last corner to 0, makes the
    // pair the polygon's own side a.
    if (b == a + 1 || (a + 1 == n && b == 0)) {
        return sideEdges[a];
    }
    const Int32 va = cornerVertices[a];
    const Int32 vb = cornerVertices[b];
    if (const Int32 found = innerEdges.find(record, va, vb)) {
        return found;
    }
    // A new edge runs from va to vb, so its positive number is returned; the index takes it in at
    // the next find.
    record.edges.insert(record.edges.end(), {va, vb, soft ? 0 : 180});
    return Int32(record.edges.size() / 3);
}
