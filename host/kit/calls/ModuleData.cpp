// Kit wrappers of the module data functions.
#include "HostAPI/ModuleData.h"
#include "KitCall.hpp"

// Reading the info, reading the data and storing all address the same HostModuleData record by
// modulName. Only the store takes the record as const.
GSErrCode HostGetModuleDataInfo(HostModuleData* info, const GS::UniString& modulName)
{
    KIT_FORWARD(HostGetModuleDataInfo, info, modulName);
}

GSErrCode HostGetModuleData(HostModuleData* info, const GS::UniString& modulName)
{
    KIT_FORWARD(HostGetModuleData, info, modulName);
}

GSErrCode HostStoreModuleData(const HostModuleData* info, const GS::UniString& modulName)
{
    KIT_FORWARD(HostStoreModuleData, info, modulName);
}
