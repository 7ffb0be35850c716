#include "scene/MeshFootprint.hpp"

#include <algorithm>
#include <cstring>

#include "ScenePlatform.hpp"

namespace {

// What the allocator adds to each list it hands out: its own header and the rounding up.
constexpr std::uint64_t allocationOverhead = 16;

template <typename T>
std::uint64_t listBytes(std::uint64_t count)
{
    return count == 0 ? 0 : count * sizeof(T) + allocationOverhead;
}

bool hasCornerUvs(FbxMesh& mesh)
{
    const FbxLayerElementUV* uvs = mesh.GetElementUV();
    return uvs != nullptr && uvs->GetMappingMode() == FbxLayerElement::eByPolygonVertex;
}

}  // namespace

meshCounts meshCounts::beforeConversion(FbxMesh& mesh, const meshConversionSettings& settings)
{
    meshCounts counts;
    counts.vertices = std::uint64_t(mesh.GetControlPointsCount());
    counts.polygons = std::uint64_t(mesh.GetPolygonCount());
    counts.corners = std::uint64_t(mesh.GetPolygonVertexCount());
    if (settings.forceTriangulation) {
        // A polygon of n corners becomes n - 2 triangles.
        counts.polygons = counts.corners > 2 * counts.polygons ? counts.corners - 2 * counts.polygons : 0;
        counts.corners = 3 * counts.polygons;
    }
    counts.edges = counts.corners;
    counts.materials = 1;
    counts.textured = hasCornerUvs(mesh);
    return counts;
}

meshCounts meshCounts::beforeConversion(const FbxNode& node, const meshConversionSettings& settings)
{
    FbxMesh* mesh = node.GetMesh();
    meshCounts counts = mesh != nullptr ? beforeConversion(*mesh, settings) : meshCounts();
    counts.nameLength = std::strlen(node.GetName());
    counts.materials = std::uint64_t(std::max(node.GetMaterialCount(), 1));
    return counts;
}

meshCounts meshCounts::ofRecord(const meshRecord& record)
{
    meshCounts counts;
    counts.vertices = record.vertices.size() / 3;
    counts.edges = record.edges.size() / 3;
    // Each record is its material, its number, its corner count and that many references.
    for (size_t at = 0; at + 3 <= record.polygons.size();) {
        const Int32 corners = record.polygons[at + 2];
        if (corners < 0)
            break;
        ++counts.polygons;
        counts.corners += std::uint64_t(corners);
        at += 3 + size_t(corners);
    }
    counts.materials = record.materialLists.size();
    counts.textured = !record.uvs.empty();
    counts.nameLength = record.fbxNode != nullptr ? std::strlen(record.fbxNode->GetName()) : 0;
    return counts;
}

std::uint64_t meshRecordBytes(const meshCounts& counts, const meshConversionSettings& settings)
{
    const std::uint64_t meshPolygons = counts.polygons;
    std::uint64_t bytes = sizeof(meshRecord);
    bytes += listBytes<double>(3 * counts.vertices);
    bytes += listBytes<double>(counts.textured ? 2 * counts.corners : 0);
    bytes += listBytes<Int32>(3 * counts.edges);
    bytes += listBytes<Int32>(3 * counts.polygons + counts.corners);
    bytes += 3 * listBytes<Int32>(meshPolygons);  // where each polygon starts, its UVs, its next of the material
    bytes += listBytes<double>(3 * meshPolygons);  // the normals
    bytes += listBytes<materialListEntry>(counts.materials);
    if (settings.checkPolygons)
        bytes += listBytes<double>(9 * meshPolygons);
    return bytes;
}

std::uint64_t meshConversionWorkingBytes(const meshCounts& counts)
{
    // The new vertex numbers; per side its edge, direction and far end, its edge's polygon list
    // and its use; per polygon its start, group and sign; per edge its ends and list start.
    return 8 * counts.vertices + 40 * counts.corners + 16 * counts.edges + 16 * counts.polygons;
}
