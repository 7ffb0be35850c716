// Meshes of a given number of triangles, written as OBJ files.
#pragma once
#include <filesystem>
#include <string>

enum class benchShape { grid, sphere };

// Writes the mesh and answers the number of triangles written (the nearest the shape allows), or
// 0, with the reason on standard error, when the file cannot be written.
long writeBenchMesh(benchShape shape, long triangles, const std::filesystem::path& file);
const char* shapeName(benchShape shape);
