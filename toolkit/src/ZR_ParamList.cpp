/*
 * Reads parameter records packed in a handle: counting them, finding one by name, and reading a
 * parameter's description through a reference that holds the handle and index.
 */
#include <cstring>

#include "ZR_Params.hpp"
#include "ZR_Report.hpp"

// The list owns the parameter handle in its record and disposes it on destruction.
ZR_ParamList::~ZR_ParamList() { HostDisposeAddParHdl(&record.params); }

namespace {

Int32 CountOf(GSConstHandle params)
{
    // The count is the handle's byte size divided by the record size; a null handle counts as 0.
    return params == nullptr ? 0 : BMhGetSize(params) / static_cast<GSSize>(sizeof(libPartParameter));
}

const libPartParameter& At(GSConstHandle params, Int32 index)
{
    // The index is not checked here, so callers keep it below `CountOf`.
    return reinterpret_cast<const libPartParameter*>(*params)[index];
}

}  // namespace

Int32 ZR_FindParamIndex(GSConstHandle params, const char* name)
{
    const Int32 count = CountOf(params);
    for (Int32 i = 0; i < count; ++i) {
        const libPartParameter& parameter = At(params, i);
        // A match needs the name to equal the field within its width and to be shorter than the
        // field. With a 32-byte field, a 32-character name never matches even if the bytes are
        // equal.
        if (strncmp(parameter.name, name, sizeof parameter.name) == 0 && std::strlen(name) < sizeof parameter.name)
            return i;
    }
    // A missing name, and any name in a null handle, is reported, and -1 is returned.
    ZR_ReportError("The parameter is not found: %s", name);
    return -1;
}

// The index is found once, at construction; -1 marks a missing parameter for every later call.
ZR_ParamRef::ZR_ParamRef(const char* name, GSConstHandle params) : params(params), index(ZR_FindParamIndex(params, name))
{
}

GS::UniString ZR_ParamRef::GetDescription() const
{
    if (index < 0)
        return GS::UniString("Error");
    const libPartParameter& parameter = At(params, index);
    USize length = 0;
    // The scan stops at the description size, so a description with no terminator ends at the
    // field's end.
    while (length < HostParDescriptionSize && parameter.description[length] != u'\0')
        ++length;
    return GS::UniString::FromUtf16(std::u16string_view(parameter.description, length));
}
