// One mesh held in memory to be written in a format that wants it whole (FBX, COLLADA, 3DS).
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

struct benchMeshData {
    std::vector<double> points;            // x, y, z per point
    std::vector<std::uint32_t> triangles;  // three point indices (from 0) per triangle
};

// A binary FBX 7.4 file of one model carrying the mesh, with one material.
bool writeBinaryFbx(const benchMeshData& mesh, const std::filesystem::path& file);
// The file written by the Open Asset Import Library's exporter of that format ("collada", "3ds").
bool exportByLibrary(const benchMeshData& mesh, const char* formatId, const std::filesystem::path& file);
