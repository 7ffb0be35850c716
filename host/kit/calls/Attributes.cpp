// Kit wrappers of the attributes.
#include "HostAPI/Attributes.h"
#include "GSRoot/Memory.hpp"
#include "KitCall.hpp"

// Each wrapper forwards to the host function of the same name with the add-on's token; when the
// host gave no such entry it answers APIERR_NOTSUPPORTED.
GSErrCode ACAPI_Attribute_GetNum(Int32 typeID, Int32* count) { KIT_FORWARD(ACAPI_Attribute_GetNum, typeID, count); }

GSErrCode ACAPI_Attribute_Get(HostAttribute* attribute) { KIT_FORWARD(ACAPI_Attribute_Get, attribute); }

GSErrCode ACAPI_Attribute_Search(HostAttrHead* header) { KIT_FORWARD(ACAPI_Attribute_Search, header); }

GSErrCode HostCreateAttribute(HostAttribute* attribute, HostAttributeDetails* details)
{
    KIT_FORWARD(HostCreateAttribute, attribute, details);
}

GSErrCode HostModifyAttribute(HostAttribute* attribute, HostAttributeDetails* details)
{
    KIT_FORWARD(HostModifyAttribute, attribute, details);
}

GSErrCode HostGetAttributeDetails(Int32 typeID, Int32 index, HostAttributeDetails* details)
{
    KIT_FORWARD(HostGetAttributeDetails, typeID, index, details);
}

void HostDisposeAttributeDetails(HostAttributeDetails* details)
{
    if (details == nullptr)
        return;
    // Frees the layerStats handle and then resets every field to its default, so a second call
    // does nothing more.
    BMhKill(reinterpret_cast<GSHandle*>(&details->layerStats));
    *details = HostAttributeDetails{};
}
