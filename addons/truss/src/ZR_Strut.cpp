/*
 * Handles the strut member. It sizes each strut from strutA and strutB, writes h from strutH,
 * computes no further parameters, and places one strut at a time through the shared steps.
 */
#include "ZR_Strut.hpp"

#include "BraceframeResourceIds.hpp"
#include "ZR_Report.hpp"

ZR_Strut::ZR_Strut(const BraceframeSettings* block) : ZR_TrussObject(PartUniqueId, block) {}

GSErrCode ZR_Strut::addOnDataToObject(ZR_Params& params)
{
    WriteCommonFields();
    element.object.xRatio = block->strutA;
    element.object.yRatio = block->strutB;
    params.SetRealValue("h", block->strutH);
    return TakeSetterResult(params, "ZR_Strut::addOnDataToObject():SetValues() error: %d");
}

GSErrCode ZR_Strut::calculatedDataToParams(ZR_Params&) { return NoError; }

GSErrCode ZR_Strut::saveObjectSettingDlgChanges() { return NoError; }

GSErrCode ZR_Strut::ReportNotFound() { return ReportPartNotFound(braceframe::StrutNameItem); }

GSErrCode ZR_Strut::createStrut(const ZR_Coord& position, double angle)
{
    BeginMember(position, angle);
    // A part that was not found gives its kept error and a report line for each strut requested.
    if (CreateMember() != NoError)
        ZR_ReportError("ZR_Strut::createStrut():createObject() error.");
    return error;
}
