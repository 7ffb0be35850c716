// Module data: named blocks that an add-on keeps inside the project, each with its data version
// and the platform sign of the machine that wrote it.
#pragma once
#include <cstddef>
#include "GSRoot/GSRoot.hpp"
#include "HostAPI/HostErrors.h"

struct HostModuleData {
    Int32 dataVersion;
    UInt16 platformSign;
    Int16 reserved;
    GSHandle dataHdl;  // the block; a handle the host returns belongs to the caller
};
static_assert(offsetof(HostModuleData, dataVersion) == 0);
static_assert(offsetof(HostModuleData, platformSign) == 4);
static_assert(offsetof(HostModuleData, dataHdl) == 8);
static_assert(sizeof(HostModuleData) == 16);

// Version and sign of the add-on's block of that name (no handle); APIERR_NOMODULEDATA when none.
GSErrCode HostGetModuleDataInfo(HostModuleData* info, const GS::UniString& modulName);
// Version, sign and a new handle holding the block; APIERR_NOMODULEDATA when none.
GSErrCode HostGetModuleData(HostModuleData* info, const GS::UniString& modulName);
// Stores a copy of the handle's bytes with the record's version and sign under that name.
GSErrCode HostStoreModuleData(const HostModuleData* info, const GS::UniString& modulName);
