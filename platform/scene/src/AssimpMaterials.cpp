#include <assimp/material.h>

#include <cstring>

#include "AssimpSceneBuilder.hpp"

namespace {

// The names the library gives the material it makes up for geometry without one.
bool isLibraryDefault(const aiMaterial& material)
{
    aiString name;
    if (material.Get(AI_MATKEY_NAME, name) != AI_SUCCESS) {
        return false;
    }
    return std::strcmp(name.C_Str(), AI_DEFAULT_MATERIAL_NAME) == 0 || std::strcmp(name.C_Str(), "%%%DEFAULT") == 0;
}

bool isPhongLike(const aiMaterial& material)
{
    int shading = 0;
    if (material.Get(AI_MATKEY_SHADING_MODEL, shading) != AI_SUCCESS) {
        return false;
    }
    return shading == aiShadingMode_Phong || shading == aiShadingMode_Blinn || shading == aiShadingMode_CookTorrance;
}

void copyColor(const aiMaterial& material, const char* key, unsigned type, unsigned index, FbxSurfaceMaterial& target,
               const char* property)
{
    aiColor3D color;
    if (material.Get(key, type, index, color) == AI_SUCCESS) {
        target.AddProperty(property, FbxDouble3(color.r, color.g, color.b));
    }
}

void copyNumber(const aiMaterial& material, const char* key, unsigned type, unsigned index, FbxSurfaceMaterial& target,
                const char* property)
{
    ai_real value = 0;
    if (material.Get(key, type, index, value) == AI_SUCCESS) {
        target.AddProperty(property, double(value));
    }
}

bool isRelative(const std::string& path)
{
    const bool rooted = !path.empty() && (path[0] == '/' || path[0] == '\\');
    const bool drive = path.size() >= 2 && path[1] == ':';
    return !rooted && !drive;
}

// The library's colours already carry their factors: the factors become 1.
void copyLambertValues(const aiMaterial& material, FbxSurfaceMaterial& target)
{
    copyColor(material, AI_MATKEY_COLOR_DIFFUSE, target, "DiffuseColor");
    target.AddProperty("DiffuseFactor", 1.0);
    copyColor(material, AI_MATKEY_COLOR_EMISSIVE, target, "EmissiveColor");
    target.AddProperty("EmissiveFactor", 1.0);
    ai_real value = 0;
    if (material.Get(AI_MATKEY_TRANSPARENCYFACTOR, value) == AI_SUCCESS) {
        target.AddProperty("TransparencyFactor", double(value));
    } else if (material.Get(AI_MATKEY_OPACITY, value) == AI_SUCCESS) {
        target.AddProperty("TransparencyFactor", 1.0 - double(value));
    }
}

void copyPhongValues(const aiMaterial& material, FbxSurfaceMaterial& target)
{
    copyColor(material, AI_MATKEY_COLOR_SPECULAR, target, "SpecularColor");
    copyNumber(material, AI_MATKEY_SHININESS_STRENGTH, target, "SpecularFactor");
    copyNumber(material, AI_MATKEY_SHININESS, target, "ShininessExponent");
    copyNumber(material, AI_MATKEY_REFLECTIVITY, target, "ReflectionFactor");
}

FbxTexture* diffuseTexture(const aiMaterial& material, unsigned index, FbxScene& scene, const std::string& sceneFolder)
{
    aiString file;
    if (material.GetTexture(aiTextureType_DIFFUSE, index, &file) != AI_SUCCESS) {
        return nullptr;
    }
    std::string path = file.C_Str();
    // "*n" names an image embedded in the scene file, which has no file of its own.
    if (path.empty() || path[0] == '*') {
        return FbxTexture::Create(&scene, path.c_str());
    }
    if (isRelative(path) && !sceneFolder.empty()) {
        path = sceneFolder + "/" + path;
    }
    FbxFileTexture* texture = FbxFileTexture::Create(&scene, file.C_Str());
    texture->SetFileName(path.c_str());
    return texture;
}

void connectDiffuseTextures(const aiMaterial& material, FbxSurfaceMaterial& target, FbxScene& scene,
                            const std::string& sceneFolder)
{
    const unsigned count = material.GetTextureCount(aiTextureType_DIFFUSE);
    FbxProperty diffuse = target.FindProperty("DiffuseColor");
    if (count == 1) {
        diffuse.ConnectSrcObject(diffuseTexture(material, 0, scene, sceneFolder));
    } else if (count > 1) {
        FbxLayeredTexture* layers = FbxLayeredTexture::Create(&scene, "");
        for (unsigned index = 0; index < count; ++index) {
            layers->ConnectSrcObject(diffuseTexture(material, index, scene, sceneFolder));
        }
        diffuse.ConnectSrcObject(layers);
    }
}

}  // namespace

FbxSurfaceMaterial* convertAssimpMaterial(const aiMaterial& material, FbxScene& scene, const std::string& sceneFolder)
{
    if (isLibraryDefault(material)) {
        return nullptr;
    }
    aiString name;
    material.Get(AI_MATKEY_NAME, name);
    FbxSurfaceMaterial* converted = nullptr;
    if (isPhongLike(material)) {
        converted = FbxSurfacePhong::Create(&scene, name.C_Str());
        copyLambertValues(material, *converted);
        copyPhongValues(material, *converted);
    } else {
        converted = FbxSurfaceLambert::Create(&scene, name.C_Str());
        copyLambertValues(material, *converted);
    }
    connectDiffuseTextures(material, *converted, scene, sceneFolder);
    return converted;
}
