// Meshes of a given number of triangles, written as OBJ, binary FBX, COLLADA or 3DS files.
#pragma once
#include <filesystem>
#include <string>

enum class benchShape { grid, sphere };
enum class benchFormat { obj, fbx, dae, threeDs };

// Writes the mesh in the format and answers the number of triangles written (the nearest the
// shape allows), or 0, with the reason on standard error, when the file cannot be written. 3DS
// holds at most 65,535 vertices and triangles in one mesh: a larger mesh is written as several.
long writeBenchMesh(benchShape shape, benchFormat format, long triangles, const std::filesystem::path& file);
const char* shapeName(benchShape shape);
// The format's file extension without the dot ("obj", "fbx", "dae", "3ds"), which is also its name.
const char* formatName(benchFormat format);
