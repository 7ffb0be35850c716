/*
 * Reads the current selection into a handle of neighbour records, frees what the host returns
 * beyond those records, and treats an empty selection as success.
 */
#include "ZR_SelectionGet.hpp"

#include "ZR_Report.hpp"

ZR_SelectionGet::~ZR_SelectionGet()
{
    BMhKill(&neigs);
    // On destruction `HostSelectElements` is called with no elements.
    HostSelectElements(nullptr, 0, false);
}

Int32 ZR_SelectionGet::Count() const
{
    // The count is the handle size divided by the record size; no selection counts as 0.
    return neigs == nullptr ? 0 : BMhGetSize(neigs) / static_cast<GSSize>(sizeof(HostNeig));
}

GSErrCode ZR_SelectionGet::Get()
{
    // The previous result is freed first, so each `Get` holds only the latest selection.
    BMhKill(&neigs);
    info = HostSelectionInfo{};
    error = HostGetSelection(&info, &neigs, true, true, 0);
    GSHandle marquee = reinterpret_cast<GSHandle>(info.marquee);
    // Only the neighbours are kept; the marquee handle is freed at once and its field nulled.
    BMhKill(&marquee);
    info.marquee = nullptr;
    // An empty selection is not an error: `Count` is then 0 and `error` is `NoError`.
    if (error == APIERR_NOSEL) {
        BMhKill(&neigs);
        error = NoError;
        return error;
    }
    if (error != NoError) {
        ZR_ReportApiError("Error during the get selection process (ZR_SelectionGet)", error);
        BMhKill(&neigs);
    }
    return error;
}
