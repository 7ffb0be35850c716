// The scene's materials and their diffuse textures as entries of the scene model, each made once.
#pragma once
#include <string>

#include "scene/ImportSession.hpp"

// The index in `materials` of the entry for the material (null: the default material); the
// entry is made, and its values read, the first time the material is asked for.
Int32 materialIndexFor(sceneData& data, const importSession& session, FbxSurfaceMaterial* material);
// The values the material's entry is made with, without the reports of reading them (the default
// material's for null).
materialRecord materialValues(const importSession& session, FbxSurfaceMaterial* material);
// At most how long the file name of the material's diffuse texture is where the part names it (a
// copy's number added): std::string::npos where no bound is known, 0 where it has none.
size_t diffuseTextureNameBound(const importSession& session, FbxSurfaceMaterial& material);
// The index in `textures` of the entry with that source path; made when there is none.
Int32 textureIndexFor(sceneData& data, const std::string& path);
// The name of the entry's scene material; "DEFAULT" when it has none or an empty one.
std::string materialName(const materialRecord& record);
