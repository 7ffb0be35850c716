/*
 * Creates material and texture objects, each adopted by and owned by a scene. The Lambert
 * constructor seeds seven default color and factor properties. Phong runs after it and adds four
 * specular ones. A layered texture records its layers as sources connected to one property.
 * GetImplementation builds a new implementation object only for targets the material lists.
 */
#include "FbxMaterial.hpp"

namespace {

template <class T>
T* adopt(FbxScene* scene, T* object)
{
    // Wraps the new object in unique_ptr and hands ownership to the scene. The scene keeps the
    // object, and the raw pointer is returned for use.
    return scene->Adopt(std::unique_ptr<T>(object));
}

}  // namespace

FbxSurfaceMaterial* FbxSurfaceMaterial::Create(FbxScene* scene, const char* name)
{
    return adopt(scene, new FbxSurfaceMaterial(*scene->GetFbxManager(), name));
}

bool FbxSurfaceMaterial::HasImplementationFor(const char* target) const
{
    // Linear scan with exact string comparison.
    for (const std::string& known : implementationTargets) {
        if (known == target) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<FbxImplementation> GetImplementation(const FbxSurfaceMaterial* material, const char* target)
{
    if (!material || !target || !material->HasImplementationFor(target)) {
        return nullptr;
    }
    // The caller owns the returned object. Null is returned for a null material, a null target or
    // an unlisted target.
    return std::make_unique<FbxImplementation>(target);
}

FbxSurfaceLambert::FbxSurfaceLambert(FbxManager& manager, const char* name) : FbxSurfaceMaterial(manager, name)
{
    AddProperty("DiffuseColor", FbxDouble3(0.8, 0.8, 0.8));
    AddProperty("DiffuseFactor", 1.0);
    AddProperty("EmissiveColor", FbxDouble3(0.0, 0.0, 0.0));
    AddProperty("EmissiveFactor", 1.0);
    AddProperty("AmbientColor", FbxDouble3(0.2, 0.2, 0.2));
    AddProperty("AmbientFactor", 1.0);
    AddProperty("TransparencyFactor", 0.0);
}

FbxSurfaceLambert* FbxSurfaceLambert::Create(FbxScene* scene, const char* name)
{
    return adopt(scene, new FbxSurfaceLambert(*scene->GetFbxManager(), name));
}

FbxSurfacePhong::FbxSurfacePhong(FbxManager& manager, const char* name) : FbxSurfaceLambert(manager, name)
{
    // The Lambert base constructor has already run, so a Phong material carries all eleven
    // properties.
    AddProperty("SpecularColor", FbxDouble3(0.2, 0.2, 0.2));
    AddProperty("SpecularFactor", 1.0);
    AddProperty("ShininessExponent", 20.0);
    AddProperty("ReflectionFactor", 1.0);
}

FbxSurfacePhong* FbxSurfacePhong::Create(FbxScene* scene, const char* name)
{
    return adopt(scene, new FbxSurfacePhong(*scene->GetFbxManager(), name));
}

FbxTexture* FbxTexture::Create(FbxScene* scene, const char* name)
{
    return adopt(scene, new FbxTexture(*scene->GetFbxManager(), name));
}

FbxFileTexture* FbxFileTexture::Create(FbxScene* scene, const char* name)
{
    return adopt(scene, new FbxFileTexture(*scene->GetFbxManager(), name));
}

FbxLayeredTexture::FbxLayeredTexture(FbxManager& manager, const char* name) : FbxTexture(manager, name)
{
    // Creating the property up front gives ConnectSrcObject a record to attach to. Without it,
    // FindProperty would return an empty property and every connection would fail.
    AddProperty(layersProperty, 0.0);
}

FbxLayeredTexture* FbxLayeredTexture::Create(FbxScene* scene, const char* name)
{
    return adopt(scene, new FbxLayeredTexture(*scene->GetFbxManager(), name));
}

bool FbxLayeredTexture::ConnectSrcObject(FbxTexture* layer) { return FindProperty(layersProperty).ConnectSrcObject(layer); }
