// Data that an add-on keeps on an attribute: one block per add-on and attribute, with its version
// and the platform sign of the writer, in the same 24-byte record as an element's user data.
#pragma once
#include "HostAPI/Attributes.h"
#include "HostAPI/ElementData.h"

using HostAttributeUserData = HostElementUserData;

// Reads the calling add-on's block of the attribute (head->typeID, head->index): version and sign
// as stored and a new handle with a copy of the data, which belongs to the caller.
// APIERR_NOUSERDATA: the attribute carries no block of this add-on; APIERR_BADINDEX: no such
// attribute.
GSErrCode HostGetAttributeUserData(const HostAttrHead* head, HostAttributeUserData* userData);
// Stores a copy of the handle's bytes with the record's version and sign on the attribute; a null
// handle removes the block. APIERR_BADINDEX: no such attribute.
GSErrCode HostSetAttributeUserData(const HostAttrHead* head, const HostAttributeUserData* userData);
