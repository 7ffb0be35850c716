/*
 * Reads the current parameters into the caller's record and reports any failure as an alert.
 */
#include "ZR_Params.hpp"
#include "ZR_Report.hpp"

GSErrCode ZR_LibPart::GetActParametersID(HostGetParamsRecord* current)
{
    // A held error makes this a no-op, so the first failure stays in `error`.
    if (error != NoError)
        return error;
    *current = HostGetParamsRecord{};
    error = HostGetActParameters(current);
    if (error != NoError)
        ZR_ReportAlert("ZR_LibPart::GetActParametersID() error : %d", static_cast<int>(error));
    return error;
}
