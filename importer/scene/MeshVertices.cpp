/*
 * Writes the mesh's control points that lie on at least one edge into the record's vertex list,
 * placed by a transform, and widens the scene bounds with each. It then writes the mesh's edges in
 * terms of the new vertex numbers. writeKeptVertices must run first, because writeMeshEdges reads
 * the renumbering it returns.
 */
#include "FbxMesh.hpp"
#include "scene/MeshConversionSteps.hpp"
#include "scene/MeshFootprint.hpp"
#include "scene/SessionReport.hpp"
#include "LargePages.hpp"

namespace {

void widenBounds(sceneData& data, const vector3D& p)
{
    // bounds holds the minimum x, y, z at 0 to 2 and the maximum at 3 to 5; the first point sets
    // both, so no unset value is ever compared.
    double* bounds = data.bounds;
    if (!data.boundsValid) {
        bounds[0] = bounds[3] = p.x;
        bounds[1] = bounds[4] = p.y;
        bounds[2] = bounds[5] = p.z;
        data.boundsValid = 1;
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        const double value = p.element(axis);
        if (value < bounds[axis]) {
            bounds[axis] = value;
        }
        if (value > bounds[axis + 3]) {
            bounds[axis + 3] = value;
        }
    }
}

}  // namespace

vector3D placedPoint(const FbxMesh* mesh, const transform3D& placement, Int32 index)
{
    const FbxVector4& p = mesh->GetControlPoints()[index];
    return apply(placement, vector3D::make(p[0], p[1], p[2]));
}

std::vector<Int32> writeKeptVertices(importSession& session, FbxMesh* mesh, meshRecord& record, const transform3D& placement)
{
    const Int32 pointCount = mesh->GetControlPointsCount();
    std::vector<Int32> keptNumber(size_t(pointCount), -1);
    for (Int32 edge = 0; edge < mesh->GetMeshEdgeCount(); ++edge) {
        int first = 0, second = 0;
        mesh->GetMeshEdgeVertices(edge, first, second);
        // Points start at -1 (dropped); an end of any edge is set to 0 to mark it kept.
        keptNumber[first] = keptNumber[second] = 0;
    }
    reserveOnLargePages(record.vertices, vertexListSize(std::uint64_t(pointCount)));
    Int32 kept = 0;
    for (Int32 point = 0; point < pointCount; ++point) {
        if (keptNumber[point] < 0) {
            continue;
        }
        // Kept points are renumbered from 0 in their original order; e.g. with five points of
        // which point 2 is on no edge, the numbers become 0, 1, -1, 2, 3.
        keptNumber[point] = kept++;
        const vector3D p = placedPoint(mesh, placement, point);
        record.vertices.insert(record.vertices.end(), {p.x, p.y, p.z});
        widenBounds(session.data, p);
    }
    // Only a count that shrank is reported.
    if (kept != pointCount) {
        reportMessage(session, msgInfo, "New. vertexCount: %d", kept);
    }
    return keptNumber;
}

void writeMeshEdges(FbxMesh* mesh, meshRecord& record, const std::vector<Int32>& keptNumber)
{
    const Int32 edges = mesh->GetMeshEdgeCount();
    reserveOnLargePages(record.edges, 3 * size_t(edges));
    for (Int32 edge = 0; edge < edges; ++edge) {
        int first = 0, second = 0;
        mesh->GetMeshEdgeVertices(edge, first, second);
        // Each edge is three ints: its two kept vertex numbers made 1-based, and 180. Every edge
        // end was kept, so no -1 reaches here.
        record.edges.insert(record.edges.end(), {keptNumber[first] + 1, keptNumber[second] + 1, 180});
    }
}
