#include "scene/MeshFootprint.hpp"

#include <algorithm>
#include <cstring>

#include "LargePages.hpp"
#include "ScenePlatform.hpp"

namespace {

// The allocator's header of a block and its rounding to 16 bytes. It maps a block on its own from
// 128 KiB at the least and serves from its heap blocks below 32 MiB at the most (it moves the
// line between as blocks are freed); a mapped block takes whole pages.
constexpr std::uint64_t blockHeader = 16;
constexpr std::uint64_t smallestMapped = 128 * 1024;
constexpr std::uint64_t largestInHeap = 128 * 1024;
constexpr std::uint64_t page = 4096;

// A list of that many elements, reserved in one block.
template <typename T>
allocatorBytes list(std::uint64_t count)
{
    allocatorBytes bytes;
    if (count > 0)
        bytes.addBlock(count * sizeof(T));
    return bytes;
}

// A list filled by appending, without room reserved: it may hold twice its elements, and while it
// moves to a larger room the old one is beside it.
template <typename T>
allocatorBytes grownList(std::uint64_t count)
{
    return list<T>(2 * count) + list<T>(count);
}

}  // namespace

void allocatorBytes::addBlock(std::uint64_t bytes)
{
    if (bytes + blockHeader < largestInHeap)
        inHeap += (bytes + blockHeader + 15) / 16 * 16;
    if (bytes + blockHeader >= smallestMapped)
        mapped += (bytes + blockHeader + page - 1) / page * page;
}

allocatorBytes& allocatorBytes::operator+=(const allocatorBytes& other)
{
    inHeap += other.inHeap;
    mapped += other.mapped;
    return *this;
}

allocatorBytes allocatorBytes::largerOf(const allocatorBytes& a, const allocatorBytes& b)
{
    return {std::max(a.inHeap, b.inHeap), std::max(a.mapped, b.mapped)};
}

allocatorBytes operator+(allocatorBytes a, const allocatorBytes& b) { return a += b; }

meshCounts meshCounts::ofRecord(const meshRecord& record)
{
    meshCounts counts;
    counts.points = record.vertices.size() / 3;
    counts.vertices = record.vertices.size() / 3;
    counts.edges = record.edges.size() / 3;
    counts.sourcePolygons = record.polygonStart.size();
    // Each record is its material, its number, its corner count and that many references.
    for (size_t at = 0; at + 3 <= record.polygons.size();) {
        const Int32 corners = record.polygons[at + 2];
        if (corners < 0)
            break;
        ++counts.polygons;
        counts.corners += std::uint64_t(corners);
        counts.largestPolygon = std::max(counts.largestPolygon, std::uint64_t(corners));
        at += 3 + size_t(corners);
    }
    counts.materials = record.materialLists.size();
    counts.textured = !record.uvs.empty();
    counts.nameLength = record.fbxNode != nullptr ? std::strlen(record.fbxNode->GetName()) : 0;
    return counts;
}

meshListSizes meshListSizesFor(const meshCounts& counts, const meshConversionSettings& settings)
{
    meshListSizes sizes;
    sizes.vertices = vertexListSize(counts.points);
    sizes.uvs = counts.textured ? 2 * counts.corners : 0;
    sizes.edges = 3 * counts.edges;
    sizes.polygons = 3 * counts.polygons + counts.corners;
    sizes.perPolygon = counts.sourcePolygons;
    sizes.normals = 3 * counts.sourcePolygons;
    sizes.debugNormals = settings.checkPolygons ? 9 * counts.sourcePolygons : 0;
    return sizes;
}

void reserveMeshLists(meshRecord& record, const meshListSizes& sizes)
{
    reserveOnLargePages(record.uvs, sizes.uvs);
    reserveOnLargePages(record.edges, sizes.edges);
    reserveOnLargePages(record.polygons, sizes.polygons);
    reserveOnLargePages(record.polygonStart, sizes.perPolygon);
    reserveOnLargePages(record.uvStart, sizes.perPolygon);
    reserveOnLargePages(record.nextInMaterial, sizes.perPolygon);
    reserveOnLargePages(record.normals, sizes.normals);
    reserveOnLargePages(record.debugNormals, sizes.debugNormals);
}

allocatorBytes meshRecordBytes(const meshCounts& counts, const meshConversionSettings& settings)
{
    const meshListSizes sizes = meshListSizesFor(counts, settings);
    allocatorBytes bytes = list<double>(sizes.vertices) + list<double>(sizes.uvs) + list<Int32>(sizes.edges) +
                           list<Int32>(sizes.polygons) + list<Int32>(sizes.perPolygon) + list<Int32>(sizes.perPolygon) +
                           list<Int32>(sizes.perPolygon) + list<double>(sizes.normals) + list<double>(sizes.debugNormals);
    // The material lists and the edges where the orientation switches are appended to.
    bytes += grownList<materialListEntry>(counts.materials);
    if (settings.checkEdgeAlignment)
        bytes += grownList<Int32>(counts.sourceCorners);
    return bytes;
}

allocatorBytes meshConversionWorkingBytes(const meshCounts& counts, const meshConversionSettings& settings)
{
    const std::uint64_t points = counts.points;
    const std::uint64_t polygons = counts.sourcePolygons;
    const std::uint64_t corners = counts.sourceCorners;  // also bounds the mesh's edges
    const std::uint64_t largest = counts.largestPolygon;

    // Under Force Triangulation every conversion of the mesh triangulates it in place: new starts,
    // corners, materials and UVs (as indices or as values) beside the old ones, and one polygon's
    // corners, kept corners, triangles and outline.
    allocatorBytes triangulation;
    if (settings.forceTriangulation)
        triangulation = list<Int32>(polygons + 1) + list<Int32>(corners) + list<Int32>(polygons) +
                        list<FbxVector2>(corners) + grownList<Int32>(3 * largest) + list<vector2D>(largest) +
                        list<std::uint64_t>(32 * largest);
    // The cleaning: the finite flags of the points and the polygons removed.
    const allocatorBytes cleaning = list<UInt8>(points) + list<UInt8>(polygons);
    // The edge array's build: each side's far end and its bucket by lower end, four lists by
    // point, and the old room of the pairs of ends beside the new while they grow (their new
    // room and the sides' edges are the scene's).
    const allocatorBytes edgeArray = list<Int32>(corners) + list<Int32>(corners) + list<Int32>(points + 1) +
                                     list<Int32>(points) + list<Int32>(points) + list<Int32>(points) + list<Int32>(corners);
    // While the record is written: the new vertex numbers; the topology (polygon starts, each
    // side's edge and direction, the polygons of each edge, each edge's first direction); the
    // orientation (groups, signs, visits, the stack of a walk); each polygon's form; the shared
    // edges handed out (a flag per edge, an entry each time a side is handed one); one polygon at
    // a time its sides, corners, points and UVs and their sorted copy, its split (projected
    // corners, triangles, the outline's tree) and the index of its inner edges; the material
    // slots of the mesh and their positions.
    const allocatorBytes writing =
        list<Int32>(points) + list<Int32>(polygons + 1) + list<Int32>(corners) + list<Int8>(corners) +
        list<Int32>(corners + 1) + list<Int32>(corners) + list<Int8>(corners) + list<Int32>(polygons) +
        list<Int8>(polygons) + list<UInt8>(polygons) + grownList<Int32>(polygons) + list<UInt8>(polygons) +
        list<UInt8>(corners) + grownList<edgeUseList::entry>(2 * counts.sharedSides) + grownList<Int32>(largest) +
        grownList<Int32>(largest) + grownList<vector3D>(largest) + list<vector3D>(largest) + grownList<double>(2 * largest) +
        list<vector2D>(largest) + list<unsigned>(3 * largest) + list<std::uint64_t>(32 * largest) +
        list<std::uint64_t>(2 * 4 * largest + 32) + list<std::uint64_t>(16 * counts.materials + 64);
    return allocatorBytes::largerOf(allocatorBytes::largerOf(triangulation, cleaning),
                                    allocatorBytes::largerOf(edgeArray, writing));
}

allocatorBytes meshSceneGrowthBytes(const meshCounts& counts, const meshConversionSettings& settings)
{
    // The edge array: each side's edge, and two ends per edge in room that may have grown to two
    // per side.
    allocatorBytes bytes = list<Int32>(counts.sourceCorners) + list<Int32>(2 * counts.sourceCorners);
    if (settings.forceTriangulation)
        bytes += list<Int32>(counts.sourcePolygons + 1) + list<Int32>(counts.sourceCorners) +
                 list<Int32>(counts.sourcePolygons) + list<FbxVector2>(counts.sourceCorners);
    return bytes;
}
