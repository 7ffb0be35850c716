// The head of the 3D script: the object's size scaling, the rotation tool, the text style of the
// debug drawing, one texture definition per texture file and one material definition per
// material, each material bound to its entry of the GDL array mat that the mesh bodies select.
// On request the materials are also made as host material attributes.
#pragma once
#include <cstddef>
#include <functional>

#include "GSRoot/GSTypes.hpp"

class gdlScript;
class importSession;
struct sceneData;
struct writerSettings;

namespace IO {
class Location;
}

// Finds texture k's file, copies and registers it into the part's folder and sets its gdlName:
// the library-part writer's copyTextureFile.
using textureCopyStep =
    std::function<void(importSession& session, const IO::Location& targetFolder, Int32 textureIndex)>;

// Appends the head, the texture definitions and the material definitions to the empty 3D script.
// Each texture is handed to copyTexture before its definition is written; with matCreateAC the
// host materials are made on the way and their indices kept in the material records.
void write3DScriptHead(gdlScript& script, importSession& session, sceneData& data, const writerSettings& settings,
                       const textureCopyStep& copyTexture);

// At most how long the head and the placement lines are: the scaling, the rotation tool, the
// debug text style, the definitions (of that many bytes), the array of materials and the
// placement with its hotspots at any bounds.
size_t headAndPlacementSizeEstimate(size_t definitionBytes);
