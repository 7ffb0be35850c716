/*
 * Builds a host material attribute from an imported material record and hands it to the host.
 * createHostMaterial zeroes an attribute and fills its name, its scaled fields, its colours and
 * its texture reference. It then asks the host to create the attribute and rewrites it when
 * creation fails. hostMaterialField converts each scaled product, and fittingLength cuts the name
 * so it fits its field.
 */
#include "HostMaterial.hpp"

#include <cmath>
#include <cstring>
#include <limits>

#include "HostAPI/Attributes.h"
#include "scene/ImportSession.hpp"

namespace {

// The longest UTF-8 prefix of text that fits into a zero-terminated field of capacity bytes,
// without cutting a character apart.
size_t fittingLength(std::string_view text, size_t capacity)
{
    // Keeps one byte for the terminator, so capacity must be at least 1.
    size_t length = std::min(text.size(), capacity - 1);
    // Step back over continuation bytes (10xxxxxx) when the cut falls inside a character.
    if (length < text.size())
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    return length;
}

void copyColour(double target[3], const vector3D& colour)
{
    target[0] = colour.x;
    target[1] = colour.y;
    target[2] = colour.z;
}

}  // namespace

Int16 hostMaterialField(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double truncated = std::trunc(value);
    // The comparison is on the truncated value, so 40000.7 gives 32767 and -2.9 gives -2.
    if (truncated <= double(std::numeric_limits<Int16>::min()))
        return std::numeric_limits<Int16>::min();
    if (truncated >= double(std::numeric_limits<Int16>::max()))
        return std::numeric_limits<Int16>::max();
    return Int16(truncated);
}

void createHostMaterial(materialRecord& material, std::string_view materialName, const std::string& prefix,
                        const std::vector<textureRecord>& textures)
{
    HostAttribute attribute;
    // Zeroing leaves textureFlags and texture at zero or null when there is no texture copy.
    std::memset(&attribute, 0, sizeof attribute);
    HostMaterialRecord& record = attribute.material;
    record.head.typeID = HostMaterialID;

    const std::string name = prefix + std::string(materialName);
    const size_t nameLength = fittingLength(name, sizeof record.head.name);
    std::memcpy(record.head.name, name.data(), nameLength);
    record.head.name[nameLength] = '\0';

    record.ambientPc = hostMaterialField(material.ambientCoeff * 100.0);
    record.diffusePc = hostMaterialField(material.diffuseCoeff * 100.0);
    record.specularPc = hostMaterialField(material.specularCoeff * 100.0);
    record.transpPc = hostMaterialField(material.transparentCoeff * 100.0);
    record.shine = hostMaterialField(material.shininess * 100.0);
    // Example: an attenuation of 0.0125 gives 12.5, which is truncated to 12.
    record.emissionAtt = hostMaterialField(material.emissionAtt * 1000.0);
    copyColour(record.surfaceRGB, material.surfaceColor);
    copyColour(record.emissionRGB, material.emissionColor);

    // A negative or out-of-range index means the material has no texture.
    if (material.textureIndex >= 0 && size_t(material.textureIndex) < textures.size()) {
        const IO::Location& copy = textures[size_t(material.textureIndex)].libraryLocation;
        if (!copy.IsEmpty()) {
            record.textureFlags = HostMaterial_HasTexture;
            // This points at the element in the caller's textures vector, which outlives both host
            // calls below.
            record.texture = &copy;
        }
    }

    const GSErrCode created = HostCreateAttribute(&attribute, nullptr);
    // The index is taken from the attribute right after creation, whatever the result, and before
    // any rewrite.
    material.hostMaterialIndex = attribute.header.index;
    if (created != NoError)
        HostModifyAttribute(&attribute, nullptr);
}
