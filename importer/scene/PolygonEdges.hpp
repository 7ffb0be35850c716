// Polygon sides as signed references to a mesh record's edges: the direction of a side on a mesh
// edge, the duplication of edges shared by three or more sides, and the edges of a split
// polygon's triangles.
#pragma once
#include <cstdint>
#include <vector>

#include "scene/ImportSession.hpp"

// For each mesh edge, the polygons whose sides run it: one entry per side, in (polygon, side)
// order.
class edgePolygonLists {
public:
    // polygonStart: each polygon's first side and one more; sideEdges: the mesh edge of each side.
    void build(const std::vector<Int32>& polygonStart, const std::vector<Int32>& sideEdges, Int32 edgeCount);
    Int32 edgeCount() const { return Int32(starts.size()) - 1; }
    Int32 count(Int32 edge) const { return starts[edge + 1] - starts[edge]; }
    const Int32* polygons(Int32 edge) const { return polygonList.data() + starts[edge]; }

private:
    std::vector<Int32> starts{0};
    std::vector<Int32> polygonList;
};

// Which mesh edges of three or more sides have been handed out already, and to whom.
struct edgeUseList {
    struct entry {
        Int32 edge;
        Int32 group;
        Int32 target;  // the record edge given out (0-based)
    };
    std::vector<entry> entries;
    std::vector<UInt8> named;  // per mesh edge: some entry names it

    explicit edgeUseList(Int32 edgeCount) : named(size_t(edgeCount), 0) {}
};

// +1 when a side starting at the vertex runs the edge (first, second) forwards, -1 otherwise; a
// vertex that is neither end is reported.
Int32 directionOnEdge(const importSession& session, Int32 vertex, Int32 first, Int32 second);

// +1 when the polygon runs the mesh edge from its first end to its second, -1 otherwise.
Int32 edgeDirectionInPolygon(const importSession& session, FbxMesh* mesh, Int32 polygon, Int32 edge,
                             const int* polygonVertices);

// The reference to write for a side with the signed 1-based edge r: r itself, unless the edge is
// used by three or more sides and was handed out before; then a new copy of the edge (angle 180).
Int32 addPolygonEdge(const importSession& session, meshRecord& record, Int32 group, Int32 r, const edgePolygonLists& edgePolygons,
                     edgeUseList& uses);

// The edges of one split polygon's inside: the record's edges from where its splitting began,
// found by their two vertices. Edges the record gained since the last search, whoever added them,
// are taken in first, so a search finds what a search of those edges in their order finds.
class innerEdgeIndex {
public:
    // searchStart: the position (in int32 units) of the first edge searched; expectedEdges: room.
    innerEdgeIndex(size_t searchStart, size_t expectedEdges) { restart(searchStart, expectedEdges); }
    innerEdgeIndex() = default;
    // As a new index, for the next polygon; its table keeps its room.
    void restart(size_t searchStart, size_t expectedEdges);
    // The first edge from the start on that joins the two vertices: its 1-based number when it
    // runs from va to vb, negated when it runs from vb to va; 0 when there is none.
    Int32 find(const meshRecord& record, Int32 va, Int32 vb);

private:
    // Open addressing: a slot holds the two vertices (lower first; 0 for an empty slot, as
    // vertices count from 1) and the edge's number, negated when the edge runs from the higher.
    struct slot {
        std::uint64_t vertices;
        Int32 edge;
    };
    slot& slotFor(std::uint64_t vertices);
    void grow();

    std::vector<slot> slots;
    size_t used = 0;
    size_t indexedUpTo = 0;
};

// The signed 1-based edge between the corners triples[i] and triples[j] of a split polygon: the
// polygon's own side when they are neighbours, else an inner edge found in the index, or added
// with the angle 0 (soft) or 180.
Int32 findOrAddEdge(const importSession& session, meshRecord& record, const std::vector<unsigned>& triples, size_t i,
                    size_t j, innerEdgeIndex& innerEdges, const std::vector<Int32>& sideEdges,
                    const std::vector<Int32>& cornerVertices, bool soft);
