/*
 * Reads values by name from a host parameter list handle, and sets a listed parameter by its value
 * index on an open ZR_Params edit.
 */
#include "ZR_ParamValues.hpp"

namespace {

const libPartParameter* Find(GSConstHandle params, const char* name)
{
    const Int32 index = ZR_FindParamIndex(params, name);
    // The handle is read as an array of parameter records, indexed by the found position.
    return index < 0 ? nullptr : reinterpret_cast<const libPartParameter*>(*params) + index;
}

}  // namespace

double ZR_ParamNumber(GSConstHandle params, const char* name)
{
    const libPartParameter* parameter = Find(params, name);
    // A string parameter reads as 0, just like a missing one.
    return parameter == nullptr || parameter->typeId == HostParType_String ? 0.0 : parameter->value.real;
}

GS::UniString ZR_ParamText(GSConstHandle params, const char* name)
{
    const libPartParameter* parameter = Find(params, name);
    if (parameter == nullptr || parameter->typeId != HostParType_String)
        return GS::UniString();
    const char16_t* text = parameter->value.uStr;
    USize length = 0;
    // The scan stops at the buffer's size, so text with no terminator ends there.
    while (length < HostParStringSize && text[length] != u'\0')
        ++length;
    return GS::UniString::FromUtf16(std::u16string_view(text, length));
}

GSErrCode ZR_SetListedValue(ZR_Params& params, const char* name, Int32 index)
{
    // An edit that has already failed is left untouched. A successful lookup loads the list that
    // Values() then measures.
    if (params.Error() != NoError || params.GetParamValuesStr(name) != NoError)
        return params.Error();
    // An index outside the list answers NoError without setting anything, so the part's own value
    // stays.
    if (index < 0 || static_cast<USize>(index) >= params.Values().GetSize())
        return NoError;
    return params.SetStrValue(name, index);
}
