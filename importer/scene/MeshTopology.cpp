/*
 * Builds, from a mesh whose edges are already made, a table of each corner's edge and direction
 * plus the polygon list of each edge, then gives each polygon an orientation sign.
 * readMeshTopology must run first. assignOrientation uses its two flags to skip the work when no
 * sign could flip. Otherwise it runs the group pass before the sign pass, because signs compare
 * groups. Both passes share walkPatches, a stack walk that crosses only edges run by exactly two
 * sides.
 */
#include "scene/MeshTopology.hpp"

#include "FbxMesh.hpp"
#include "scene/SessionReport.hpp"
#include "LargePages.hpp"

Int32 meshTopology::directionOn(Int32 polygon, Int32 edge) const
{
    // Scans only this polygon's own corner range; when no side lies on the edge, the answer falls
    // back to +1.
    for (Int32 side = polygonStart[polygon]; side < polygonStart[polygon + 1]; ++side) {
        if (sideEdge[side] == edge) {
            return sideDirection[side];
        }
    }
    return 1;
}

Int32 meshTopology::otherPolygon(Int32 edge, Int32 polygon) const
{
    // Edges of one side, edges of three or more sides and negative edges have no single neighbour,
    // so the walks never cross them.
    if (edge < 0 || edgePolygons.count(edge) != 2) {
        return -1;
    }
    const Int32* pair = edgePolygons.polygons(edge);
    // When both sides belong to the same polygon, this answers that polygon itself.
    return pair[0] == polygon ? pair[1] : pair[0];
}

void readMeshTopology(const importSession& session, FbxMesh* mesh, meshTopology& topology)
{
    const Int32 polygons = mesh->GetPolygonCount();
    const Int32 edges = mesh->GetMeshEdgeCount();
    const int* vertices = mesh->GetPolygonVertices();
    reserveOnLargePages(topology.polygonStart, size_t(polygons) + 1);
    topology.polygonStart.resize(size_t(polygons) + 1);
    for (Int32 polygon = 0; polygon < polygons; ++polygon) {
        topology.polygonStart[polygon] = mesh->GetPolygonVertexIndex(polygon);
    }
    // The closing entry lets the corners of polygon p run from polygonStart[p] up to
    // polygonStart[p + 1] for the last polygon too; e.g. a triangle then a quad give 0, 3, 7.
    topology.polygonStart[polygons] = mesh->GetPolygonVertexCount();
    const size_t corners = size_t(topology.cornerCount());
    reserveOnLargePages(topology.sideEdge, corners);
    topology.sideEdge.resize(corners);
    reserveOnLargePages(topology.sideDirection, corners);
    topology.sideDirection.resize(corners);
    for (Int32 polygon = 0; polygon < polygons; ++polygon) {
        for (Int32 side = topology.polygonStart[polygon]; side < topology.polygonStart[polygon + 1]; ++side) {
            const Int32 edge = mesh->GetMeshEdgeIndexForPolygon(polygon, side - topology.polygonStart[polygon]);
            if (edge < 0) {
                reportMessage(session, msgError, "INTERNAL ERROR: wrong edgeId");
            }
            int first = 0, second = 0;
            mesh->GetMeshEdgeVertices(edge, first, second);
            topology.sideEdge[side] = edge;
            const int vertex = vertices[side];
            // A side runs its edge forwards (+1) when the corner it starts at is the edge's first
            // vertex; otherwise directionOnEdge gives -1. A negative edge is stored as +1.
            topology.sideDirection[side] = Int8(edge < 0 || vertex == first ? 1 : directionOnEdge(session, vertex, first, second));
        }
    }
    topology.edgePolygons.build(topology.polygonStart, topology.sideEdge, edges);

    // Whether some edge has three or more sides, and whether every edge of two is run oppositely.
    topology.hasSharedEdges = false;
    topology.runsOpposite = true;
    // 0 marks an edge whose first side has not been seen yet; every stored direction is +1 or -1.
    std::vector<Int8> firstDirection(size_t(edges), 0);
    for (size_t side = 0; side < corners; ++side) {
        const Int32 edge = topology.sideEdge[side];
        if (edge < 0) {
            continue;
        }
        const Int32 count = topology.edgePolygons.count(edge);
        topology.hasSharedEdges = topology.hasSharedEdges || count >= 3;
        if (count != 2) {
            continue;
        }
        // For an edge of two sides the first side's direction is kept, and a second side running
        // the same way clears runsOpposite; e.g. +1 then +1 means the two polygons are wound
        // against each other.
        if (firstDirection[edge] == 0) {
            firstDirection[edge] = topology.sideDirection[side];
        } else if (firstDirection[edge] == topology.sideDirection[side]) {
            topology.runsOpposite = false;
        }
    }
}

namespace {

// Visits the polygons patch by patch: each unvisited polygon starts a patch, and a neighbour
// across an edge of two sides is handed to `reach` (polygon, neighbour, edge), which answers
// whether to visit it.
template <typename StartPatch, typename Reach>
void walkPatches(const meshTopology& t, std::vector<UInt8>& visited, StartPatch startPatch, Reach reach)
{
    std::vector<Int32> stack;
    for (Int32 start = 0; start < t.polygonCount(); ++start) {
        if (visited[start]) {
            continue;
        }
        // Marking on push rather than on pop keeps any polygon from entering the stack twice.
        visited[start] = 1;
        startPatch(start);
        stack.push_back(start);
        while (!stack.empty()) {
            const Int32 polygon = stack.back();
            stack.pop_back();
            for (Int32 side = t.polygonStart[polygon]; side < t.polygonStart[polygon + 1]; ++side) {
                const Int32 edge = t.sideEdge[side];
                const Int32 neighbour = t.otherPolygon(edge, polygon);
                // reach is asked only about unvisited neighbours. A refused one stays unvisited,
                // so it can still be reached from another polygon or start a patch of its own.
                if (neighbour >= 0 && !visited[neighbour] && reach(polygon, neighbour, edge)) {
                    visited[neighbour] = 1;
                    stack.push_back(neighbour);
                }
            }
        }
    }
}

}  // namespace

void assignOrientationGroups(meshTopology& t)
{
    reserveOnLargePages(t.group, size_t(t.polygonCount()));
    t.group.assign(size_t(t.polygonCount()), 0);
    std::vector<UInt8> visited(size_t(t.polygonCount()), 0);
    // Group numbers start at 1, in order of each patch's lowest polygon; since every polygon is
    // either started or reached, none keeps 0.
    Int32 groups = 0;
    walkPatches(
        t, visited, [&](Int32 start) { t.group[start] = ++groups; },
        [&](Int32 polygon, Int32 neighbour, Int32 edge) {
            // Neighbours that run the shared edge the same way are wound inconsistently, so the
            // walk stops there and the neighbour lands in another group.
            if (t.directionOn(polygon, edge) == t.directionOn(neighbour, edge)) {
                return false;
            }
            t.group[neighbour] = t.group[polygon];
            return true;
        });
}

void assignOrientationSigns(meshTopology& t)
{
    reserveOnLargePages(t.sign, size_t(t.polygonCount()));
    t.sign.assign(size_t(t.polygonCount()), 0);
    std::vector<UInt8> visited(size_t(t.polygonCount()), 0);
    walkPatches(
        t, visited, [&](Int32 start) { t.sign[start] = 1; },
        [&](Int32 polygon, Int32 neighbour, Int32 edge) {
            // Every neighbour is reached here, so each connected patch is walked once, starting at
            // +1. A step flips the sign only when it enters another group across an edge both run
            // the same way; e.g. +1 in group 1 gives -1 to a group-2 neighbour with the same
            // direction.
            const bool flip = t.group[neighbour] != t.group[polygon] && t.directionOn(polygon, edge) == t.directionOn(neighbour, edge);
            t.sign[neighbour] = Int8(flip ? -t.sign[polygon] : t.sign[polygon]);
            return true;
        });
}

void assignOrientation(meshTopology& t)
{
    // With no edge of three or more sides and every two-sided edge run oppositely, no step could
    // flip, so all signs are +1 and the groups are dropped.
    if (!t.hasSharedEdges && t.runsOpposite) {
        t.group.clear();
        t.sign.assign(size_t(t.polygonCount()), 1);
        return;
    }
    // Groups must come first, because the sign walk compares them.
    assignOrientationGroups(t);
    assignOrientationSigns(t);
}
