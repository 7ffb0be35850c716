// The definitions of the 3D script's head: the debug text style, the textures and the materials
// with their bindings to the GDL array mat.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "GSRoot/GSTypes.hpp"

class gdlScript;
struct materialRecord;
struct sceneData;
struct textureRecord;
struct writerSettings;

// "DEFINE STYLE" and "SET STYLE" of the text style "aa" that the debug drawing writes in.
void writeDebugTextStyle(gdlScript& script, double textScale);

// The DEFINE TEXTURE line of one texture: its GDL name and the file name of the copy in the
// library (of its source path when it was not copied).
void writeTextureDefinition(gdlScript& script, const textureRecord& texture);

// The DEFINE MATERIAL statement of material number (from 1) and its binding to mat[number]; with
// matCreateAC the host material is made right after the emission attenuation is written.
void writeMaterialDefinition(gdlScript& script, materialRecord& material, Int32 number, std::string_view materialName,
                             const std::vector<textureRecord>& textures, const writerSettings& settings);

// At most how long a material's definition and binding are: its values at their written widths,
// its name (of that many bytes) cut to a GDL string, and when it is textured its texture's name.
size_t materialDefinitionSizeEstimate(const materialRecord& material, size_t nameBytes, bool textured);
// At most how long a texture's definition is, its file name of that many bytes.
size_t textureDefinitionSizeEstimate(size_t fileNameBytes);
// The two for every texture and material of the model; a texture's copy may add a number to its
// file name.
size_t definitionsSizeEstimate(const sceneData& data);

// What a copy adds to a texture's file name at most: "_" and its number.
inline constexpr size_t textureCopyNumberBytes = 24;
