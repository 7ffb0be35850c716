#include "MaterialDefinitions.hpp"

#include "GdlScript.hpp"
#include "HostMaterial.hpp"
#include "WriterSettings.hpp"
#include "base/PathText.hpp"
#include "scene/ImportSession.hpp"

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
