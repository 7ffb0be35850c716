#include "ZR_AddOnData.hpp"

#include "HostAPI/HostAPI.h"
#include "ZR_Report.hpp"

ZR_AddOnData::ZR_AddOnData(void* block, Int32 size, Int16 version) : block(block), version(version), size(size) {}

// True when the host held a block of this record's version and size written with this system's
// platform sign and the block now holds it. The host never copies more than the record's size.
bool ZR_AddOnData::ReadStoredBlock()
{
    UInt16 platformSign = ZR_AddOnDataPlatformSign;
    Int32 storedVersion = 0;
    GSSize storedSize = 0;
    error = ACAPI_GetPreferences_Platform(&storedVersion, &storedSize, nullptr, &platformSign);
    if (error != NoError) {
        ZR_ReportError("ACAPI_GetPreferences_Platform - /*ZR_AddOnData::GetData*/ : %d", static_cast<int>(error));
        return false;
    }
    if (storedVersion != version || storedSize != size)
        return false;

    GSSize readSize = size;
    GSErrCode readError = ACAPI_GetPreferences_Platform(&storedVersion, &readSize, block, &platformSign);
    return readError == NoError && readSize == size && storedVersion == version &&
           platformSign == ZR_AddOnDataPlatformSign;
}

void ZR_AddOnData::GetData()
{
    if (ReadStoredBlock())
        return;
    SetDefaults();
    SaveData();
}

GSErrCode ZR_AddOnData::SaveData()
{
    error = ACAPI_SetPreferences(version, size, block);
    if (error != NoError)
        ZR_ReportAlert("ACAPI_SetPreferences - /*ZR_AddOnData::SaveData*/ : %d", static_cast<int>(error));
    return error;
}
