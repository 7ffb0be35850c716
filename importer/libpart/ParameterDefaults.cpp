/*
 * Changes default values in the parameter section of an existing library part. The part's list is
 * read, the record with the given name is found, its real value is overwritten, and the section is
 * rebuilt and written back. The material pass sets _m1, _m2 ... to host material indices, and
 * these are the names the parameter section gives its per-material parameters.
 */
#include "ParameterDefaults.hpp"

#include <cstring>
#include <string>

#include "HostAPI/LibParts.h"
#include "WriterSettings.hpp"
#include "scene/ImportSession.hpp"

GSHandle findLibPartParameter(Int32 partIndex, std::string_view name, Int32* slot, double* a, double* b)
{
    Int32 count = 0;
    GSHandle list = nullptr;
    if (HostGetLibPartParams(partIndex, a, b, &count, &list) != NoError) {
        BMhKill(&list);
        return nullptr;
    }
    // The loop stops at the smaller of the reported count and the records the handle can hold, so
    // a count larger than the block is never read past.
    const Int32 available = list != nullptr ? Int32(BMhGetSize(list) / GSSize(sizeof(libPartParameter))) : 0;
    const auto* parameters = list != nullptr ? reinterpret_cast<const libPartParameter*>(*list) : nullptr;
    for (Int32 i = 0; i < count && i < available; ++i) {
        const char* stored = parameters[i].name;
        // A stored name may fill its field with no terminator, so its length is capped at the
        // field size.
        if (std::string_view(stored, strnlen(stored, HostParNameSize)) == name) {
            *slot = i;
            return list;
        }
    }
    BMhKill(&list);
    return nullptr;
}

bool setLibPartParameterDefault(Int32 partIndex, std::string_view name, double value)
{
    Int32 slot = 0;
    double a = 1.0;
    double b = 1.0;
    GSHandle list = findLibPartParameter(partIndex, name, &slot, &a, &b);
    if (list == nullptr)
        return false;
    reinterpret_cast<libPartParameter*>(*list)[slot].value.real = value;
    libPartRecord record;
    std::memset(&record, 0, sizeof record);
    HostPrepareLibPartRecord(&record);
    GSHandle sectionData = nullptr;
    // The rebuilt section uses the part's own ratios from the lookup. Neither the build's nor the
    // update's result is reported, so true means only that the parameter was found.
    if (HostBuildParamSection(&record, list, &a, &b, nullptr, &sectionData, nullptr) == NoError) {
        HostLibPartSection header{HostSect_Parameters, {0, 0}};
        HostUpdateLibPartSection(partIndex, &header, sectionData, nullptr, nullptr);
    }
    BMhKill(&sectionData);
    BMhKill(&list);
    return true;
}

void setMaterialParameterDefaults(Int32 partIndex, const sceneData& data, const writerSettings& settings)
{
    if (!settings.matCreateAC || !settings.libAddMatParams)
        return;
    // Each material repeats the full read, rebuild and write of the section; the index i + 1
    // matches the numbering of addMaterialParameters.
    for (size_t i = 0; i < data.materials.size(); ++i)
        setLibPartParameterDefault(partIndex, "_m" + std::to_string(i + 1), double(data.materials[i].hostMaterialIndex));
}
