// Surface materials and textures. A material's values are properties by name ("DiffuseColor",
// "DiffuseFactor" ...); textures connect to a material's colour property as its sources.
#pragma once
#include <string>
#include <vector>

#include "FbxScene.hpp"

class FbxSurfaceMaterial : public FbxObject {
public:
    static FbxSurfaceMaterial* Create(FbxScene* scene, const char* name);

    // Hardware shader targets the material has an implementation for ("ImplementationHLSL" ...).
    void AddImplementationTarget(const char* target) { implementationTargets.emplace_back(target); }
    bool HasImplementationFor(const char* target) const;
    const std::vector<std::string>& GetImplementationTargets() const { return implementationTargets; }

protected:
    using FbxObject::FbxObject;

private:
    std::vector<std::string> implementationTargets;
};

// Diffuse, emissive and transparency values, with their defaults.
class FbxSurfaceLambert : public FbxSurfaceMaterial {
public:
    static FbxSurfaceLambert* Create(FbxScene* scene, const char* name);

protected:
    FbxSurfaceLambert(FbxManager& manager, const char* name);
};

// A Lambert material with specular, shininess and reflection values.
class FbxSurfacePhong : public FbxSurfaceLambert {
public:
    static FbxSurfacePhong* Create(FbxScene* scene, const char* name);

private:
    FbxSurfacePhong(FbxManager& manager, const char* name);
};

// A shader implementation of a material for one target, or none.
class FbxImplementation {
public:
    explicit FbxImplementation(const char* target) : target(target) {}
    const char* GetTarget() const { return target.c_str(); }

private:
    std::string target;
};

// The material's implementation for that target; empty when it has none.
std::unique_ptr<FbxImplementation> GetImplementation(const FbxSurfaceMaterial* material, const char* target);

class FbxTexture : public FbxObject {
public:
    static FbxTexture* Create(FbxScene* scene, const char* name);

protected:
    using FbxObject::FbxObject;
};

class FbxFileTexture : public FbxTexture {
public:
    static FbxFileTexture* Create(FbxScene* scene, const char* name);
    // The image file's path (UTF-8).
    const char* GetFileName() const { return fileName.c_str(); }
    void SetFileName(const char* path) { fileName = path ? path : ""; }
    // The scene's embedded image (FbxScene::GetEmbeddedImage) that holds the file's bytes; -1
    // when the image is only named, not carried.
    int GetEmbeddedImageIndex() const { return embeddedImage; }
    void SetEmbeddedImageIndex(int index) { embeddedImage = index; }

private:
    using FbxTexture::FbxTexture;
    std::string fileName;
    int embeddedImage = -1;
};

// Textures stacked as one; its layers connect to it as sources.
class FbxLayeredTexture : public FbxTexture {
public:
    static FbxLayeredTexture* Create(FbxScene* scene, const char* name);
    bool ConnectSrcObject(FbxTexture* layer);
    template <class T>
    int GetSrcObjectCount() const
    {
        return FindProperty(layersProperty).GetSrcObjectCount<T>();
    }
    template <class T>
    T* GetSrcObject(int index) const
    {
        return FindProperty(layersProperty).GetSrcObject<T>(index);
    }

private:
    FbxLayeredTexture(FbxManager& manager, const char* name);
    static constexpr const char* layersProperty = "Layers";
};
