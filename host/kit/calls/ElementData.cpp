// Kit wrappers of element user data and links.
#include "HostAPI/ElementData.h"
#include "KitCall.hpp"

// The header is passed as const and userData as the output record, with mask forwarded unchanged.
GSErrCode ACAPI_Element_GetUserData(const HostElementHeader* header, HostElementUserData* userData, UInt32 mask)
{
    KIT_FORWARD(ACAPI_Element_GetUserData, header, userData, mask);
}

GSErrCode ACAPI_Element_SetUserData(const HostElementHeader* header, const HostElementUserData* userData)
{
    KIT_FORWARD(ACAPI_Element_SetUserData, header, userData);
}

// Linking, unlinking and reading flags all take the pair in the same from, to order.
GSErrCode HostLinkElements(const GS::Guid& from, const GS::Guid& to, UInt32 flags)
{
    KIT_FORWARD(HostLinkElements, from, to, flags);
}

GSErrCode HostUnlinkElements(const GS::Guid& from, const GS::Guid& to) { KIT_FORWARD(HostUnlinkElements, from, to); }

// linked is an output array passed by pointer, while from is passed by const reference.
GSErrCode HostGetElementLinks(const GS::Guid& from, GS::Array<GS::Guid>* linked)
{
    KIT_FORWARD(HostGetElementLinks, from, linked);
}

GSErrCode HostGetLinkFlags(const GS::Guid& from, const GS::Guid& to, UInt32* flags)
{
    KIT_FORWARD(HostGetLinkFlags, from, to, flags);
}
