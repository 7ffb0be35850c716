/*
 * Reads, allocates and writes an element's user-data record, whose data handle the object owns and
 * frees on destruction. `error` is sticky: once a call fails, later calls return that error
 * without touching the host. Missing user data counts as an empty record, not as a failure.
 */
#include "ZR_UserData.hpp"

#include "ZR_Report.hpp"

ZR_UserData::~ZR_UserData() { BMhKill(&record.dataHdl); }

GSErrCode ZR_UserData::GetUserData(const HostElementRecord& element)
{
    if (error != NoError)
        return error;
    // The previous data handle is freed before the record is reset, since resetting would lose it.
    BMhKill(&record.dataHdl);
    record = HostElementUserData{};
    GSErrCode err = ACAPI_Element_GetUserData(&element.header, &record, 0);
    // An element without user data gives an empty record, and `error` stays as it was.
    if (err == APIERR_NOUSERDATA) {
        BMhKill(&record.dataHdl);
        record = HostElementUserData{};
        return NoError;
    }
    if (err != NoError) {
        error = err;
        BMhKill(&record.dataHdl);
        ZR_ReportError("ZR_UserData::GetUserData : ACAPI_Element_GetUserData error : %d", static_cast<int>(error));
    }
    return error;
}

GSErrCode ZR_UserData::AllocateHandle(GSSize byteCount)
{
    if (error != NoError)
        return error;
    BMhKill(&record.dataHdl);
    // The new handle is zero-filled and replaces any earlier one; if allocation fails, `error`
    // becomes `APIERR_MEMFULL`.
    record.dataHdl = BMhAllClear(byteCount);
    if (record.dataHdl == nullptr) {
        error = APIERR_MEMFULL;
        ZR_ReportError("ZR_UserData::AllocateHandle : Not Enough Memory");
    }
    return error;
}

GSErrCode ZR_UserData::SetUserData(const HostElementRecord& element)
{
    if (error != NoError)
        return error;
    // `record`, with its handle, is written as it stands; the object keeps the handle.
    error = ACAPI_Element_SetUserData(&element.header, &record);
    if (error != NoError)
        ZR_ReportError("ZR_UserData::SetUserData : ACAPI_Element_SetUserData error : %d", static_cast<int>(error));
    return error;
}
