// What converting a mesh takes in memory. The conversion reserves a record's lists from its
// counts once it knows how each polygon is written, and the memory check before the conversion
// counts the same lists from bounds of those counts, so that the two cannot drift apart.
#pragma once
#include <cstdint>

#include "scene/ImportSession.hpp"
#include "scene/MeshConversionSteps.hpp"

// The sizes of one converted mesh: exact once the conversion has decided each polygon's form,
// upper bounds before it.
struct meshCounts {
    std::uint64_t points = 0;          // control points of the mesh: the room of the vertex list
    std::uint64_t vertices = 0;        // vertices written
    std::uint64_t edges = 0;           // record edges: the mesh's, their copies, split polygons' inner ones
    std::uint64_t sourcePolygons = 0;  // the mesh's polygons: a normal, starts and a chain link each
    std::uint64_t sourceCorners = 0;   // their corners: the sides the edge array and topology hold
    std::uint64_t sharedSides = 0;     // sides on edges of three or more sides, each handed out twice
    std::uint64_t polygons = 0;        // polygon records written (each triangle of a split polygon)
    std::uint64_t corners = 0;         // corner references of those records
    std::uint64_t materials = 0;       // material lists
    bool textured = false;             // a u and v per written corner
    std::uint64_t largestPolygon = 0;  // corners of the mesh's largest polygon
    std::uint64_t nameLength = 0;      // of the node that carries it
    std::uint64_t coordinateText = 0;  // characters of the written vertices' coordinates
    std::uint64_t longestCoordinate = 0;  // characters of the longest of them
    std::uint64_t uvText = 0;          // characters of the written corners' u and v

    // The counts of a record as the conversion made it; the text is left for the writer to count.
    static meshCounts ofRecord(const meshRecord& record);
};

// The elements each list of a record is reserved for.
struct meshListSizes {
    std::uint64_t vertices = 0;     // doubles
    std::uint64_t uvs = 0;          // doubles
    std::uint64_t edges = 0;        // Int32
    std::uint64_t polygons = 0;     // Int32
    std::uint64_t perPolygon = 0;   // Int32 of each of polygonStart, uvStart and nextInMaterial
    std::uint64_t normals = 0;      // doubles
    std::uint64_t debugNormals = 0;  // doubles
};

// The vertex list is written first, with room for every control point of the mesh.
inline std::uint64_t vertexListSize(std::uint64_t points) { return 3 * points; }

meshListSizes meshListSizesFor(const meshCounts& counts, const meshConversionSettings& settings);
// Reserves the lists besides the vertices (written first, with room for every control point).
void reserveMeshLists(meshRecord& record, const meshListSizes& sizes);

// Memory in the blocks the allocator hands out, counted the two ways it may hold them: a block
// below the largest size it ever serves from its heap may stay with the process once it is freed
// (for later blocks from the heap to take); a block from the smallest size it ever maps on its own
// is mapped for itself and given back when freed. A block of a size between is counted both ways.
// The address space a stretch of work takes is at most the most it holds at once in the heap and
// the most it holds at once in mapped blocks.
struct allocatorBytes {
    std::uint64_t inHeap = 0;
    std::uint64_t mapped = 0;

    // A block of that many bytes asked for.
    void addBlock(std::uint64_t bytes);
    allocatorBytes& operator+=(const allocatorBytes& other);
    // Each count the larger of the two.
    static allocatorBytes largerOf(const allocatorBytes& a, const allocatorBytes& b);
};
allocatorBytes operator+(allocatorBytes a, const allocatorBytes& b);

// The blocks of a mesh record of those counts once converted (besides the record itself): its
// lists as they are reserved, its material lists and the edges where the orientation switches
// (checkEdgeAlignment).
allocatorBytes meshRecordBytes(const meshCounts& counts, const meshConversionSettings& settings);

// The most the conversion of such a mesh holds at once besides its record, step by step: the
// mesh triangulated in place under Force Triangulation, its new lists beside the old; the
// cleaning's flags; the build of the mesh's edge array; then the vertex numbering, the sides'
// topology and orientation, each polygon's form, the handed-out shared edges and the lists one
// polygon is split with, while the record is written.
allocatorBytes meshConversionWorkingBytes(const meshCounts& counts, const meshConversionSettings& settings);

// What the conversion keeps of the scene's own mesh until the scene's geometry is let go: its
// edge array, and under Force Triangulation its triangulated lists in place of its polygons.
allocatorBytes meshSceneGrowthBytes(const meshCounts& counts, const meshConversionSettings& settings);
