/*
 * Fills a popup with the value list of one parameter of a library part's defaults.
 */
#include "ZR_Params.hpp"
#include "ZR_PopUps.hpp"
#include "ZR_Report.hpp"
#include "ZR_Text.hpp"

ZR_PopUpParamValueStr::ZR_PopUpParamValueStr(const DG::Panel& panel, short item, Int32 libIndex,
                                             const char* paramName)
    : DG::PopUp(panel, item)
{
    // The edit must stay open while the values are queried; it closes when the constructor
    // returns.
    ZR_Params edit(ZR_ParamsLibPartDefaults, GS::NULLGuid, libIndex);
    if (edit.Error() != NoError)
        return;
    HostParamValuesRecord request{};
    ZR_CopyText(request.name, sizeof request.name, paramName);
    // If the edit failed to open, the popup is left empty.
    error = HostGetParamValues(&request);
    GS::Array<GS::UniString> texts;
    if (error == NoError)
        error = ZR_ReadValueTexts(request, &texts);
    // The value handles are freed before the error check, so they are released on every path.
    ZR_FreeValueTexts(&request);
    if (error != NoError) {
        ZR_ReportError("ZR_PopUpParamValueStr::ZR_PopUpParamValueStr() error : %d", static_cast<int>(error));
        return;
    }
    for (const GS::UniString& text : texts) {
        AppendItem();
        SetItemText(GetItemCount(), text);
    }
}
