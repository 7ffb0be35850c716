#include "MaterialDefinitions.hpp"

#include <algorithm>

#include "GdlScript.hpp"
#include "GdlText.hpp"
#include "HostMaterial.hpp"
#include "WriterSettings.hpp"
#include "base/PathText.hpp"
#include "scene/ImportSession.hpp"
#include "scene/SceneMaterials.hpp"

namespace {

// Material type of DEFINE MATERIAL: 20 for a textured material, 0 otherwise.
constexpr Int32 texturedMaterialType = 20;
constexpr Int32 plainMaterialType = 0;

void writeColour(gdlScript& script, const vector3D& colour)
{
    (script << colour.x << "," << colour.y << "," << colour.z << ",").endLine();
}

const textureRecord* textureOf(const materialRecord& material, const std::vector<textureRecord>& textures)
{
    if (material.textureIndex < 0 || size_t(material.textureIndex) >= textures.size())
        return nullptr;
    return &textures[size_t(material.textureIndex)];
}

}  // namespace

void writeDebugTextStyle(gdlScript& script, double textScale)
{
    (script << "DEFINE STYLE \"aa\" \"New York\", " << textScale * 20.0 << ", 5, 0").endLine();
    script.line("SET STYLE \"aa\"");
}

void writeTextureDefinition(gdlScript& script, const textureRecord& texture)
{
    const std::string path =
        texture.libraryLocation.IsEmpty() ? texture.sourcePath : texture.libraryLocation.ToUtf8Path();
    (script << "DEFINE TEXTURE \"" << gdlStringText(texture.gdlName) << "\" \"" << gdlStringText(pathFileName(path))
            << "\",1,1,1,0")
        .endLine();
}

void writeMaterialDefinition(gdlScript& script, materialRecord& material, Int32 number, std::string_view materialName,
                             const std::vector<textureRecord>& textures, const writerSettings& settings)
{
    // The number keeps the names unique: the scene's name is what is cut to fit one string.
    const std::string unique = std::to_string(number) + "_";
    const std::string name = unique + gdlStringText(materialName, gdlStringLimit - unique.size());
    const std::string selector = settings.libAddMatParams ? "_m" + std::to_string(number) : std::string("_m");
    const textureRecord* texture = textureOf(material, textures);

    (script << "DEFINE MATERIAL \"" << name << "\" " << (texture ? texturedMaterialType : plainMaterialType) << ",")
        .endLine();
    writeColour(script, material.surfaceColor);
    (script << material.ambientCoeff << "," << material.diffuseCoeff << "," << material.specularCoeff << ","
            << material.transparentCoeff << ",")
        .endLine();
    (script << material.shininess << ",").endLine();
    (script << material.transparencyAtt << ",").endLine();
    writeColour(script, material.specularColor);
    writeColour(script, material.emissionColor);
    script << material.emissionAtt;

    if (settings.matCreateAC)
        createHostMaterial(material, materialName, settings.materialPrefix, textures);

    if (texture == nullptr) {
        script.endLine();
    } else {
        (script << ",").endLine();
        script.line("1,");
        script.line("1,");
        (script << "IND(TEXTURE, \"" << gdlStringText(texture->gdlName) << "\")").endLine();
    }

    (script << "IF " << selector << "=0 THEN").endLine();
    if (settings.libAddMatParams || !settings.matCreateAC)
        (script << " mat[" << number << "]=\"" << name << "\"").endLine();
    else
        (script << " mat[" << number << "]=" << material.hostMaterialIndex).endLine();
    script.line("ELSE");
    (script << " mat[" << number << "]=" << selector).endLine();
    script.line("ENDIF");
}

namespace {

// The bytes of a scene text of that many bytes as a GDL string: never more than it has, and at
// most gdlStringLimit characters of four bytes.
size_t gdlStringBytes(size_t sceneBytes) { return std::min(sceneBytes, 4 * gdlStringLimit); }

// The GDL name of a texture ("text_" and its number) and the index of a material.
constexpr size_t textureNameBytes = 32;
constexpr size_t materialNumberBytes = 12;

}  // namespace

size_t materialDefinitionSizeEstimate(const materialRecord& material, size_t nameBytes, bool textured)
{
    size_t numbers = 0;
    for (const vector3D* colour : {&material.surfaceColor, &material.specularColor, &material.emissionColor})
        numbers += gdlNumberWidth(colour->x) + gdlNumberWidth(colour->y) + gdlNumberWidth(colour->z);
    for (const double value : {material.ambientCoeff, material.diffuseCoeff, material.specularCoeff,
                               material.transparentCoeff, material.shininess, material.transparencyAtt,
                               material.emissionAtt})
        numbers += gdlNumberWidth(value);
    // The statement's fixed text, the name twice (definition and binding), the selector and the
    // number four times, the host material's index, and the texture lines.
    const size_t name = materialNumberBytes + gdlStringBytes(nameBytes);
    return 256 + numbers + 2 * name + 4 * materialNumberBytes + (textured ? 64 + textureNameBytes : 0);
}

size_t textureDefinitionSizeEstimate(size_t fileNameBytes)
{
    return 64 + textureNameBytes + gdlStringBytes(fileNameBytes);
}

size_t definitionsSizeEstimate(const sceneData& data)
{
    size_t bytes = 0;
    for (const textureRecord& texture : data.textures)
        bytes += textureDefinitionSizeEstimate(pathFileName(texture.sourcePath).size() + textureCopyNumberBytes);
    for (const materialRecord& material : data.materials)
        bytes += materialDefinitionSizeEstimate(material, materialName(material).size(), material.textureIndex >= 0);
    return bytes;
}
