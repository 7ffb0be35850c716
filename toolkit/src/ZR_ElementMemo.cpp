/*
 * Holds an element memo read by guid and mask, plus a flag telling whether its handles must be
 * freed. GetMemo and AllocateInto set the flag, Dispose frees and clears the memo, and the
 * destructor disposes. The error is sticky, so after a failure both GetMemo and AllocateInto
 * return it without doing any work.
 */
#include "ZR_ElementMemo.hpp"

#include "HostAPI/HostErrors.h"
#include "ZR_Report.hpp"

ZR_ElementMemo::ZR_ElementMemo(const GS::Guid& guid, UInt64 mask) : guid(guid), mask(mask) {}

ZR_ElementMemo::~ZR_ElementMemo() { Dispose(); }

// Frees every handle the memo owns, also after a later failure, so that nothing allocated is lost.
void ZR_ElementMemo::Dispose()
{
    if (owned)
        HostDisposeElementMemo(&memo);
    memo = HostElementMemo{};
    owned = false;
}

GSErrCode ZR_ElementMemo::GetMemo()
{
    if (error != NoError)
        return error;
    // The previous memo is freed first, so reading again never holds two sets of handles.
    Dispose();
    error = ACAPI_Element_GetMemo(guid, &memo, mask);
    if (error != NoError) {
        owned = false;
        ZR_ReportError("ZR_ElementMemo: API_Element_GetMemo error: %d", static_cast<int>(error));
        return error;
    }
    owned = true;
    return error;
}

GSErrCode ZR_ElementMemo::AllocateInto(GSHandle* field, GSSize byteSize)
{
    if (error != NoError)
        return error;
    // In an owned memo, an old handle in the field is freed before it is replaced.
    if (owned)
        BMhKill(field);
    *field = BMhAllClear(byteSize);
    if (*field == nullptr) {
        error = APIERR_MEMFULL;
        ZR_ReportError("ZR_ElementMemo::AllocateHandle : Not Enough Memory");
        return error;
    }
    // Set so that Dispose frees the new handle together with the rest.
    owned = true;
    return error;
}
