#include "scene/MeshTopology.hpp"

#include "FbxMesh.hpp"
#include "shell/ReportLog.hpp"

Int32 meshTopology::otherSideOnEdge(Int32 side) const
{
    const Int32 edge = sideEdge[side];
    if (edge < 0 || edgeSides.count(edge) != 2) {
        return -1;
    }
    const Int32* sides = edgeSides.sides(edge);
    return sides[0] == side ? sides[1] : sides[0];
}

void readMeshTopology(const importSession& session, FbxMesh* mesh, meshTopology& topology)
{
    const Int32 polygons = mesh->GetPolygonCount();
    const int* vertices = mesh->GetPolygonVertices();
    topology.polygonStart.resize(size_t(polygons) + 1);
    for (Int32 polygon = 0; polygon < polygons; ++polygon) {
        topology.polygonStart[polygon] = mesh->GetPolygonVertexIndex(polygon);
    }
    topology.polygonStart[polygons] = mesh->GetPolygonVertexCount();
    const size_t corners = size_t(topology.cornerCount());
    topology.sideEdge.resize(corners);
    topology.sideDirection.resize(corners);
    topology.sidePolygon.resize(corners);
    for (Int32 polygon = 0; polygon < polygons; ++polygon) {
        for (Int32 side = topology.polygonStart[polygon]; side < topology.polygonStart[polygon + 1]; ++side) {
            const Int32 edge = mesh->GetMeshEdgeIndexForPolygon(polygon, side - topology.polygonStart[polygon]);
            int first = 0, second = 0;
            mesh->GetMeshEdgeVertices(edge, first, second);
            if (edge < 0) {
                reportMessage(session, msgError, "INTERNAL ERROR: wrong edgeId");
            }
            topology.sideEdge[side] = edge;
            topology.sideDirection[side] = Int8(edge < 0 ? 1 : directionOnEdge(session, vertices[side], first, second));
            topology.sidePolygon[side] = polygon;
        }
    }
    topology.edgeSides.build(topology.sideEdge, mesh->GetMeshEdgeCount());
}

void assignOrientationGroups(meshTopology& t)
{
    const Int32 polygons = t.polygonCount();
    t.group.assign(size_t(polygons), 0);
    std::vector<Int32> stack;
    Int32 groups = 0;
    for (Int32 start = 0; start < polygons; ++start) {
        if (t.group[start] != 0) {
            continue;
        }
        t.group[start] = ++groups;
        stack.push_back(start);
        while (!stack.empty()) {
            const Int32 polygon = stack.back();
            stack.pop_back();
            for (Int32 side = t.polygonStart[polygon]; side < t.polygonStart[polygon + 1]; ++side) {
                const Int32 other = t.otherSideOnEdge(side);
                if (other < 0) {
                    continue;
                }
                const Int32 neighbour = t.sidePolygon[other];
                if (t.group[neighbour] == 0 && t.sideDirection[side] != t.sideDirection[other]) {
                    t.group[neighbour] = t.group[polygon];
                    stack.push_back(neighbour);
                }
            }
        }
    }
}

void assignOrientationSigns(meshTopology& t)
{
    const Int32 polygons = t.polygonCount();
    t.sign.assign(size_t(polygons), 0);
    std::vector<Int32> stack;
    for (Int32 start = 0; start < polygons; ++start) {
        if (t.sign[start] != 0) {
            continue;
        }
        t.sign[start] = 1;
        stack.push_back(start);
        while (!stack.empty()) {
            const Int32 polygon = stack.back();
            stack.pop_back();
            for (Int32 side = t.polygonStart[polygon]; side < t.polygonStart[polygon + 1]; ++side) {
                const Int32 other = t.otherSideOnEdge(side);
                if (other < 0) {
                    continue;
                }
                const Int32 neighbour = t.sidePolygon[other];
                if (t.sign[neighbour] != 0) {
                    continue;
                }
                const bool flip = t.group[neighbour] != t.group[polygon] && t.sideDirection[side] == t.sideDirection[other];
                t.sign[neighbour] = Int8(flip ? -t.sign[polygon] : t.sign[polygon]);
                stack.push_back(neighbour);
            }
        }
    }
}
