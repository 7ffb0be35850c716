// The toolbox: which tool is current ('STBX').
#pragma once
#include <cstddef>
#include "HostAPI/HostErrors.h"

struct HostToolBoxItem {
    Int32 typeID;                    // HostElemTypeID of the tool
    GSType variationID;
    Int32 reserved[2];
};
static_assert(sizeof(HostToolBoxItem) == 16);

// Makes the tool of the element type current (HostEnvironmentRequest 'STBX').
// APIERR_BADPARS: not an element type.
GSErrCode HostSelectTool(const HostToolBoxItem* item);
