#include <assimp/material.h>

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "AssimpSceneBuilder.hpp"
#include "SceneText.hpp"

namespace {

bool hasSpecularValues(const aiMaterial& material)
{
    aiColor3D specular;
    if (material.Get(AI_MATKEY_COLOR_SPECULAR, specular) == AI_SUCCESS && !specular.IsBlack()) {
        return true;
    }
    ai_real exponent = 0;
    return material.Get(AI_MATKEY_SHININESS, exponent) == AI_SUCCESS && exponent > 0;
}

// The shading model the file states holds (the library leaves out every FBX model but Phong;
// those are read from the file beside it). An MTL material states none: illumination model 0 or
// 1 is Lambert, 2 and above Phong; without one, specular values of its own make it Phong.
bool isPhongLike(const aiMaterial& material, const shadingSource& shading)
{
    aiString name;
    material.Get(AI_MATKEY_NAME, name);
    if (shading.fromMtl) {
        const auto stated = shading.illumination.find(name.C_Str());
        return stated != shading.illumination.end() ? stated->second >= 2 : hasSpecularValues(material);
    }
    if (const auto stated = shading.fbxModels.find(name.C_Str()); stated != shading.fbxModels.end()) {
        const char* model = stated->second.c_str();
        if (strcasecmp(model, "lambert") == 0)
            return false;
        if (strcasecmp(model, "phong") == 0 || strcasecmp(model, "blinn") == 0)
            return true;
    }
    int model = 0;
    return material.Get(AI_MATKEY_SHADING_MODEL, model) == AI_SUCCESS &&
           (model == aiShadingMode_Phong || model == aiShadingMode_Blinn || model == aiShadingMode_CookTorrance);
}

// How transparent the material is, 0 to 1 as the file gives it: one minus the opacity where
// there is one; else the transparency factor times the mean of the transparent colour (FBX
// scales the colour by the factor: a factor of 1 with a black colour is opaque); else the factor.
bool effectiveTransparency(const aiMaterial& material, double& transparency)
{
    ai_real opacity = 1;
    if (material.Get(AI_MATKEY_OPACITY, opacity) == AI_SUCCESS) {
        transparency = 1.0 - double(opacity);
        return true;
    }
    ai_real factor = 0;
    if (material.Get(AI_MATKEY_TRANSPARENCYFACTOR, factor) != AI_SUCCESS) {
        return false;
    }
    transparency = double(factor);
    aiColor3D color;
    if (material.Get(AI_MATKEY_COLOR_TRANSPARENT, color) == AI_SUCCESS) {
        transparency *= (double(color.r) + double(color.g) + double(color.b)) / 3.0;
    }
    return true;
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
    double transparency = 0;
    if (effectiveTransparency(material, transparency)) {
        target.AddProperty("TransparencyFactor", transparency);
    }
}

void copyPhongValues(const aiMaterial& material, FbxSurfaceMaterial& target)
{
    copyColor(material, AI_MATKEY_COLOR_SPECULAR, target, "SpecularColor");
    copyNumber(material, AI_MATKEY_SHININESS_STRENGTH, target, "SpecularFactor");
    copyNumber(material, AI_MATKEY_SHININESS, target, "ShininessExponent");
    copyNumber(material, AI_MATKEY_REFLECTIVITY, target, "ReflectionFactor");
}

// The embedded image a texture path names: "*n" is image n; another path names the image whose
// file name it ends with. -1 when the scene carries none.
int embeddedImageOf(const std::string& path, const aiScene& source)
{
    if (!path.empty() && path[0] == '*') {
        const int index = std::atoi(path.c_str() + 1);
        return index >= 0 && unsigned(index) < source.mNumTextures ? index : -1;
    }
    if (path.empty() || source.mNumTextures == 0) {
        return -1;
    }
    const aiTexture* image = source.GetEmbeddedTexture(path.c_str());
    for (unsigned index = 0; image && index < source.mNumTextures; ++index) {
        if (source.mTextures[index] == image) {
            return int(index);
        }
    }
    return -1;
}

// The texture's name without the blanks and tabs some exporters leave after it in an MTL file.
std::string textureName(const aiString& file)
{
    std::string name = file.C_Str();
    name.erase(name.find_last_not_of(" \t") + 1);
    return name;
}

FbxTexture* diffuseTexture(const aiMaterial& material, unsigned index, const textureSources& sources)
{
    aiString file;
    if (material.GetTexture(aiTextureType_DIFFUSE, index, &file) != AI_SUCCESS) {
        return nullptr;
    }
    const std::string given = textureName(file);
    std::string path = sceneTextToUtf8(given.c_str());
    const int embedded = embeddedImageOf(given, sources.source);
    const int image = embedded >= 0 && embedded < int(sources.embeddedImages.size()) ? sources.embeddedImages[embedded] : -1;
    if (image >= 0) {
        // The file name the scene gives the image stands for the texture's file where the path
        // only numbers it.
        if (path[0] == '*') {
            path = sources.scene.GetEmbeddedImage(image)->fileName;
        }
        FbxFileTexture* texture = FbxFileTexture::Create(&sources.scene, path.c_str());
        texture->SetFileName(path.c_str());
        texture->SetEmbeddedImageIndex(image);
        return texture;
    }
    // "*n" names an image embedded in the scene file that the scene does not carry.
    if (path.empty() || path[0] == '*') {
        return FbxTexture::Create(&sources.scene, path.c_str());
    }
    const std::string name = path;
    if (isRelative(path) && !sources.sceneFolder.empty()) {
        path = sources.sceneFolder + "/" + path;
    }
    FbxFileTexture* texture = FbxFileTexture::Create(&sources.scene, name.c_str());
    texture->SetFileName(path.c_str());
    return texture;
}

void connectDiffuseTextures(const aiMaterial& material, FbxSurfaceMaterial& target, const textureSources& sources)
{
    const unsigned count = material.GetTextureCount(aiTextureType_DIFFUSE);
    FbxProperty diffuse = target.FindProperty("DiffuseColor");
    if (count == 1) {
        diffuse.ConnectSrcObject(diffuseTexture(material, 0, sources));
    } else if (count > 1) {
        FbxLayeredTexture* layers = FbxLayeredTexture::Create(&sources.scene, "");
        for (unsigned index = 0; index < count; ++index) {
            layers->ConnectSrcObject(diffuseTexture(material, index, sources));
        }
        diffuse.ConnectSrcObject(layers);
    }
}

}  // namespace

bool isLibraryDefault(const aiMaterial& material)
{
    aiString name;
    if (material.Get(AI_MATKEY_NAME, name) != AI_SUCCESS) {
        return false;
    }
    return std::strcmp(name.C_Str(), AI_DEFAULT_MATERIAL_NAME) == 0 || std::strcmp(name.C_Str(), "%%%DEFAULT") == 0;
}

FbxSurfaceMaterial* convertAssimpMaterial(const aiMaterial& material, const shadingSource& shading, const textureSources& sources)
{
    if (isLibraryDefault(material)) {
        return nullptr;
    }
    aiString libraryName;
    material.Get(AI_MATKEY_NAME, libraryName);
    const std::string name = sceneTextToUtf8(libraryName.C_Str());
    FbxScene& scene = sources.scene;
    FbxSurfaceMaterial* converted = nullptr;
    if (isPhongLike(material, shading)) {
        converted = FbxSurfacePhong::Create(&scene, name.c_str());
        copyLambertValues(material, *converted);
        copyPhongValues(material, *converted);
    } else {
        converted = FbxSurfaceLambert::Create(&scene, name.c_str());
        copyLambertValues(material, *converted);
    }
    connectDiffuseTextures(material, *converted, sources);
    return converted;
}
