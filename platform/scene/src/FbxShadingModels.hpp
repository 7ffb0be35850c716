// The shading models ("ShadingModel") an FBX file states for its materials. The library reading
// the file keeps only "phong" and drops every other model, so that it cannot tell a Blinn
// material from a Lambert one: the file is read for them beside it.
#pragma once
#include <map>
#include <string>
#include <string_view>

// By material name, as the library names the material (without its "Material::" prefix);
// the model as the file writes it. A name given twice keeps its first model.
using fbxShadingModels = std::map<std::string, std::string>;

// The models of a binary or text FBX file; of a damaged file, those of its sound records.
fbxShadingModels readFbxShadingModels(const std::string& path);
// The same of a file's bytes, for a text file the text.
fbxShadingModels readFbxShadingModelsFrom(std::string_view bytes);
