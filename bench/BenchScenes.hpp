// Scenes of many small objects, as an ordinary OBJ export of a detailed building writes them:
// each object a cube of 12 triangles with its own "o" and its own material.
#pragma once
#include <filesystem>

// How the materials carry textures: none; each a PNG of its own name (textures/texture_N.png);
// or each a PNG of one name in a folder of its own (textures/N/diffuse.png), as asset packs
// name them. Every picture differs from the others.
enum class textureNaming { none, distinct, shared };

// Writes the OBJ file, its MTL file beside it and the textures below its folder; answers the
// triangles written, or 0, with the reason on standard error, when something cannot be written.
long writeObjectScene(long objects, textureNaming naming, const std::filesystem::path& file);
const char* namingName(textureNaming naming);
