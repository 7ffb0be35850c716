// Scene materials as material attributes of the host project, so that the placed object can use
// them when the user asks for host materials (matCreateAC).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "GSRoot/GSTypes.hpp"

struct materialRecord;
struct textureRecord;

// Creates the host material prefix + materialName for the record, or rewrites the existing one of
// that name with the record's values, and stores its attribute index in hostMaterialIndex. The
// percentages (coefficient x 100), the shininess (x 100) and the emission attenuation (x 1000) are
// truncated toward zero and clamped to their 16-bit fields; the name is cut at a character
// boundary to fit its field. A material whose texture was copied into the library refers to the
// copy. Neither a failed creation nor a failed rewrite stops the caller; nothing is reported.
void createHostMaterial(materialRecord& material, std::string_view materialName, const std::string& prefix,
                        const std::vector<textureRecord>& textures);

// A product for a 16-bit field of the host record: truncated toward zero, clamped to the field's
// range; 0 for a value that is not finite.
Int16 hostMaterialField(double value);
