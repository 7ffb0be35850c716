// The definitions of the 3D script's head: the debug text style, the textures and the materials
// with their bindings to the GDL array mat.
#pragma once
#include <string_view>
#include <vector>

#include "GSRoot/GSTypes.hpp"

class gdlScript;
struct materialRecord;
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
