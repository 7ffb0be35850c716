// What converting a mesh takes in memory, worked out from its counts: before the conversion (from
// the mesh as read, for each node that carries it) or after it (from the record it made).
#pragma once
#include <cstdint>

#include "scene/ImportSession.hpp"
#include "scene/MeshConversionSteps.hpp"

// The sizes of one converted mesh. Before the conversion they are what it will at most keep,
// counting each polygon written whole: a polygon split into triangles writes more.
struct meshCounts {
    std::uint64_t vertices = 0;     // kept vertices
    std::uint64_t edges = 0;        // record edges
    std::uint64_t polygons = 0;     // written polygon records
    std::uint64_t corners = 0;      // corner references of those records
    std::uint64_t materials = 0;    // material lists
    bool textured = false;          // u and v per written corner
    std::uint64_t nameLength = 0;   // of the node that carries it

    // The mesh as the conversion will take it: triangulated first when the settings say so.
    // Every polygon side may make an edge of its own.
    static meshCounts beforeConversion(FbxMesh& mesh, const meshConversionSettings& settings);
    // The same for the mesh the node carries, with the node's name and materials.
    static meshCounts beforeConversion(const FbxNode& node, const meshConversionSettings& settings);
    // The record as the conversion made it.
    static meshCounts ofRecord(const meshRecord& record);
};

// The bytes a mesh record of those counts holds once converted (its lists as the conversion
// reserves them, and the record itself).
std::uint64_t meshRecordBytes(const meshCounts& counts, const meshConversionSettings& settings);

// The bytes the conversion of such a mesh takes while it runs and gives back after it (the
// vertex numbering, the topology of its sides, the mesh's edge array).
std::uint64_t meshConversionWorkingBytes(const meshCounts& counts);
