// Data that add-ons attach to elements: one user-data block per add-on and element, and links
// between elements that carry a flag word. Both persist in the project; both go with an element
// when it is deleted.
#pragma once
#include <cstddef>
#include "GSRoot/Array.hpp"
#include "HostAPI/ElementRecords/Header.h"
#include "HostAPI/HostErrors.h"

// An add-on's block on an element: its version and the platform sign of the writer ("WW" =
// 0x5757 for this system), flags, and the data.
struct HostElementUserData {
    Int16 dataVersion;
    UInt16 platformSign;
    Int32 flags;
    char reserved[8];
    GSHandle dataHdl;
};
static_assert(sizeof(HostElementUserData) == 24);
static_assert(offsetof(HostElementUserData, platformSign) == 2);
static_assert(offsetof(HostElementUserData, flags) == 4);
static_assert(offsetof(HostElementUserData, dataHdl) == 16);

// Reads the calling add-on's block of the element named by header->guid into *userData: version,
// sign and flags as stored, and a new handle with a copy of the data, which belongs to the caller.
// APIERR_NOUSERDATA: the element carries no block of this add-on; APIERR_BADID: no such element;
// APIERR_MEMFULL: the copy could not be allocated. mask is reserved (pass 0).
GSErrCode ACAPI_Element_GetUserData(const HostElementHeader* header, HostElementUserData* userData, UInt32 mask);
// Stores the calling add-on's block on the element (the handle stays the caller's; the host keeps
// a copy of its whole size). A null data handle removes the block. APIERR_BADID: no such element.
GSErrCode ACAPI_Element_SetUserData(const HostElementHeader* header, const HostElementUserData* userData);

// Links the first element to the second with the flags. APIERR_BADID: either is missing;
// APIERR_LINKEXIST: the two are linked already (the flags stay as they were).
GSErrCode HostLinkElements(const GS::Guid& from, const GS::Guid& to, UInt32 flags);
// APIERR_LINKNOTEXIST when there is no such link.
GSErrCode HostUnlinkElements(const GS::Guid& from, const GS::Guid& to);
// The elements linked from the element, in the order the links were made (cleared first).
// APIERR_BADID: no such element.
GSErrCode HostGetElementLinks(const GS::Guid& from, GS::Array<GS::Guid>* linked);
// The flags of the link from the first element to the second. APIERR_LINKNOTEXIST when there is
// none.
GSErrCode HostGetLinkFlags(const GS::Guid& from, const GS::Guid& to, UInt32* flags);
