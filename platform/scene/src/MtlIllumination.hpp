// The illumination models ("illum n") the materials of an OBJ file's material libraries state,
// gathered while the library reads those files: the library keeps only models 0 to 2 and gives a
// material that states none model 1, so that it cannot tell "illum 1" from no model at all.
#pragma once
#include <assimp/DefaultIOSystem.h>

#include <map>
#include <string>

// By material name, as the library names the material.
using illuminationModels = std::map<std::string, int>;

// Adds the models the text of a material library states ("newmtl" opens a material, the last
// "illum" in it counts).
void readIlluminationModels(const std::string& text, illuminationModels& models);

// The library's own file access, reading the illumination models out of every file it opens
// besides the scene file itself (for an OBJ file: its material libraries).
class IlluminationWatchingIO : public Assimp::DefaultIOSystem {
public:
    IlluminationWatchingIO(std::string sceneFile, illuminationModels& models);
    Assimp::IOStream* Open(const char* file, const char* mode = "rb") override;

private:
    std::string sceneFile;
    illuminationModels& models;
};
