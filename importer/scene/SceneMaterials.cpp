/*
 * Turns scene materials into material records of sceneData, one per unique id, and their diffuse
 * file textures into texture records, one per path. materialIndexFor is the entry: for a new key
 * it reports the shading model, fills values through materialValues and adds the last diffuse file
 * texture through textureIndexFor. Values come from the Lambert properties, plus the Phong ones
 * for Phong materials, scaled and clamped into the record's ranges.
 */
#include "scene/SceneMaterials.hpp"

#include <algorithm>
#include <cstring>

#include "FbxMaterial.hpp"
#include "FbxScene.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/EmbeddedImages.hpp"
#include "scene/SessionReport.hpp"

namespace {

// Top of emissionAtt's range: an emissive factor of 1 maps to it, and larger factors are clamped
// down to it.
constexpr double emissionScale = 65.5;

vector3D colorOf(FbxSurfaceMaterial& material, const char* name)
{
    const FbxDouble3 c = material.FindProperty(name).Get<FbxDouble3>();
    return vector3D::make(c[0], c[1], c[2]);
}

double numberOf(FbxSurfaceMaterial& material, const char* name) { return material.FindProperty(name).Get<double>(); }

void readLambertValues(FbxSurfaceMaterial& material, materialRecord& record)
{
    record.surfaceColor = colorOf(material, "DiffuseColor");
    record.diffuseCoeff = numberOf(material, "DiffuseFactor");
    record.transparentCoeff = numberOf(material, "TransparencyFactor");
    const double emissiveFactor = numberOf(material, "EmissiveFactor");
    record.emissionColor = colorOf(material, "EmissiveColor");
    record.emissionColor.multiply(emissiveFactor);
    // A factor of 0.5 gives 32.75; factors above 1 give 65.5 and negative ones give 0.
    record.emissionAtt = std::clamp(emissiveFactor * emissionScale, 0.0, emissionScale);
}

void readPhongValues(FbxSurfaceMaterial& material, materialRecord& record)
{
    record.ambientCoeff = numberOf(material, "ReflectionFactor");
    record.specularColor = colorOf(material, "SpecularColor");
    record.specularCoeff = numberOf(material, "SpecularFactor");
    // The exponent is scaled by 100 into 0..100: 0.3 gives 30, while 20 is clamped to 100.
    record.shininess = std::clamp(numberOf(material, "ShininessExponent") * 100.0, 0.0, 100.0);
}

// The reports of reading the material's shading model.
void reportShadingModel(const importSession& session, FbxSurfaceMaterial& material)
{
    const char* implementation = nullptr;
    // HLSL is checked before CGFX, so a material with both is reported as HLSL. With neither, no
    // implementation line is written.
    if (GetImplementation(&material, "ImplementationHLSL")) {
        implementation = "HLSL";
    } else if (GetImplementation(&material, "ImplementationCGFX")) {
        implementation = "CGFX";
    }
    if (implementation) {
        reportMessage(session, msgDebug, "Material with hardware shader - implementation: \"%s\"", implementation);
    }
    // Phong is tested before Lambert because an FBX SDK Phong material is also a Lambert one. Any
    // other class gets a warning here and keeps its default values in materialValues.
    if (material.Is<FbxSurfacePhong>()) {
        reportMessage(session, msgDebug, "With shading model PHONG");
    } else if (material.Is<FbxSurfaceLambert>()) {
        reportMessage(session, msgDebug, "With shading model LAMBERT");
    } else {
        reportMessage(session, msgWarning, "UNKNOWN SHADING MODEL");
    }
}

// The file textures on the material's diffuse colour: those of its layered textures when it has
// any, else its own.
template <typename Each>
void forEachDiffuseFileTexture(FbxSurfaceMaterial& material, Each each)
{
    // When the diffuse colour has layered textures, only the file textures inside those layers are
    // visited, layer by layer, and textures tied to the colour directly are ignored. Otherwise the
    // direct ones are visited. Textures of other kinds are skipped.
    FbxProperty diffuse = material.FindProperty("DiffuseColor");
    const int layeredCount = diffuse.GetSrcObjectCount<FbxLayeredTexture>();
    for (int layered = 0; layered < layeredCount; ++layered) {
        const FbxLayeredTexture* layers = diffuse.GetSrcObject<FbxLayeredTexture>(layered);
        for (int layer = 0; layer < layers->GetSrcObjectCount<FbxTexture>(); ++layer) {
            if (const auto* file = dynamic_cast<const FbxFileTexture*>(layers->GetSrcObject<FbxTexture>(layer))) {
                each(*file);
            }
        }
    }
    if (layeredCount > 0) {
        return;
    }
    for (int texture = 0; texture < diffuse.GetSrcObjectCount<FbxTexture>(); ++texture) {
        if (const auto* file = dynamic_cast<const FbxFileTexture*>(diffuse.GetSrcObject<FbxTexture>(texture))) {
            each(*file);
        }
    }
}

// The last file texture on the material's diffuse colour; null when there is none.
const FbxFileTexture* diffuseFileTexture(const importSession& session, FbxSurfaceMaterial& material)
{
    FbxProperty diffuse = material.FindProperty("DiffuseColor");
    const int layeredCount = diffuse.GetSrcObjectCount<FbxLayeredTexture>();
    reportMessage(session, msgInfo, "Number of layered textures: %d", layeredCount);
    if (layeredCount == 0) {
        reportMessage(session, msgInfo, "Number of normal textures: %d", diffuse.GetSrcObjectCount<FbxTexture>());
    }
    const FbxFileTexture* found = nullptr;
    // Each visit overwrites found, so the last file texture in visiting order wins.
    forEachDiffuseFileTexture(material, [&found](const FbxFileTexture& file) { found = &file; });
    return found;
}

// The file of the texture: an image the scene carries is taken out of it into a file first; one
// that cannot be written there is looked for under the name the scene gives it.
std::string texturePathOf(const importSession& session, const FbxFileTexture& texture)
{
    const FbxEmbeddedImage* image =
        session.fbxScene ? session.fbxScene->GetEmbeddedImage(texture.GetEmbeddedImageIndex()) : nullptr;
    if (image) {
        const std::string extracted = extractEmbeddedImage(session, *image);
        // An empty result means the extraction failed. A warning is reported and the file name the
        // texture carries is used instead.
        if (!extracted.empty())
            return extracted;
        reportMessage(session, msgWarning, "The image embedded as %s could not be written to a file", texture.GetFileName());
    }
    return texture.GetFileName();
}

}  // namespace

Int32 materialIndexFor(sceneData& data, const importSession& session, FbxSurfaceMaterial* material)
{
    // A null material gets the key -1, so every polygon without a material shares one default
    // record.
    const Int64 key = material ? Int64(material->GetUniqueID()) : -1;
    const auto known = data.materialOfId.find(key);
    if (known != data.materialOfId.end()) {
        return known->second;
    }
    // The index is registered before the record exists. It equals the current materials count,
    // which is where the push_back on either path below puts the record, since nothing in between
    // adds to data.materials.
    data.materialOfId.emplace(key, Int32(data.materials.size()));
    materialRecord record = materialDefaults();
    record.fbxUniqueId = key;
    record.fbxMaterial = material;
    if (!material) {
        data.materials.push_back(record);
        reportMessage(session, msgInfo, "ADDED DEFAULT material");
        return Int32(data.materials.size()) - 1;
    }
    reportMessage(session, msgInfo, "+ ADDED new material: \"%s\"   - fbxUniqueIndex: %u, ptr:%p", materialName(record).c_str(),
                  unsigned(UInt64(key) & 0xFFFFFFFFu), static_cast<void*>(material));
    reportShadingModel(session, *material);
    if (session.prefs->getInt(prefKey::invTransparency, 0) == 1) {
        reportMessage(session, msgDebug, "Transparency is inverted!!!");
    }
    // The record built above is replaced wholesale. materialValues sets the same id and material
    // pointer again, so nothing from that copy is lost.
    record = materialValues(session, material);
    reportMessage(session, msgDebug, "diffuseCoeff: %f,ambientCoeff: %f ,transparentCoeff: %f", record.diffuseCoeff,
                  record.ambientCoeff, record.transparentCoeff);
    reportMessage(session, msgDebug, "emissionAtt(0.0-65.5): %f", record.emissionAtt);
    reportMessage(session, msgDebug, "emissionColor: %f,%f,%f", record.emissionColor.x, record.emissionColor.y,
                  record.emissionColor.z);
    reportMessage(session, msgDebug, "specularCoeff: %f,shining(0.0-100.0): %f", record.specularCoeff, record.shininess);

    // The platform names files in UTF-8 already.
    const FbxFileTexture* texture = diffuseFileTexture(session, *material);
    const std::string texturePath = texture ? texturePathOf(session, *texture) : std::string();
    // Textures are shared: textureIndexFor gives the same index to every material that names the
    // same path.
    if (!texturePath.empty()) {
        record.textureIndex = textureIndexFor(data, texturePath);
        reportMessage(session, msgInfo, "+ ADDED texture path: %s", texturePath.c_str());
    }
    data.materials.push_back(record);
    return Int32(data.materials.size()) - 1;
}

materialRecord materialValues(const importSession& session, FbxSurfaceMaterial* material)
{
    materialRecord record = materialDefaults();
    record.fbxUniqueId = material ? Int64(material->GetUniqueID()) : -1;
    record.fbxMaterial = material;
    if (!material) {
        return record;
    }
    if (material->Is<FbxSurfacePhong>()) {
        readLambertValues(*material, record);
        readPhongValues(*material, record);
    } else if (material->Is<FbxSurfaceLambert>()) {
        readLambertValues(*material, record);
    }
    // Inversion runs before the clamp: 0.25 becomes 0.75, while 1.3 becomes -0.3 and then 0.
    if (session.prefs->getInt(prefKey::invTransparency, 0) == 1) {
        record.transparentCoeff = 1.0 - record.transparentCoeff;
    }
    record.transparentCoeff = std::clamp(record.transparentCoeff, 0.0, 1.0);
    return record;
}

size_t diffuseTextureNameBound(const importSession& session, FbxSurfaceMaterial& material)
{
    // The bound is the longest file texture name plus 24 characters of room; a 10-character name
    // gives 34. Any carried image makes it npos, which max then keeps. No texture at all gives 0.
    size_t longest = 0;
    bool some = false;
    forEachDiffuseFileTexture(material, [&](const FbxFileTexture& file) {
        some = true;
        const FbxEmbeddedImage* image =
            session.fbxScene ? session.fbxScene->GetEmbeddedImage(file.GetEmbeddedImageIndex()) : nullptr;
        // A carried image is written out under a name of its own; a copy may get a number.
        longest = std::max(longest, image ? std::string::npos : std::strlen(file.GetFileName()) + 24);
    });
    return some ? longest : 0;
}

Int32 textureIndexFor(sceneData& data, const std::string& path)
{
    // emplace claims the next index only for a new path. The paths a, b, a give 0, 1, 0, and only
    // the first two add a texture record.
    const auto [known, added] = data.textureOfPath.emplace(path, Int32(data.textures.size()));
    if (!added) {
        return known->second;
    }
    textureRecord record;
    record.sourcePath = path;
    data.textures.push_back(record);
    return Int32(data.textures.size()) - 1;
}

std::string materialName(const materialRecord& record)
{
    // A missing material and an empty name both read as DEFAULT.
    const std::string name = record.fbxMaterial ? record.fbxMaterial->GetName() : "";
    return name.empty() ? "DEFAULT" : name;
}
