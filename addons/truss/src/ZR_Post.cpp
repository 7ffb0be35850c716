/*
 * Handles the post member. It sizes each post from postA and postB, sets its height as zzyzx and
 * both cut parameters to 0, and places posts one at a time through the steps it shares with
 * ZR_TrussObject.
 */
#include "ZR_Post.hpp"

#include "BraceframeResourceIds.hpp"
#include "ZR_Report.hpp"

ZR_Post::ZR_Post(const BraceframeSettings* block) : ZR_TrussObject(PartUniqueId, block) {}

GSErrCode ZR_Post::addOnDataToObject(ZR_Params& params)
{
    WriteCommonFields();
    element.object.xRatio = block->postA;
    element.object.yRatio = block->postB;
    params.SetRealValue("schneid1", 0.0);
    params.SetRealValue("schneid2", 0.0);
    params.SetRealValue("zzyzx", height);
    return TakeSetterResult(params, "ZR_Post::addOnDataToObject():SetValues() error: %d");
}

GSErrCode ZR_Post::calculatedDataToParams(ZR_Params&) { return NoError; }

GSErrCode ZR_Post::saveObjectSettingDlgChanges() { return NoError; }

GSErrCode ZR_Post::ReportNotFound() { return ReportPartNotFound(braceframe::PostNameItem); }

GSErrCode ZR_Post::createPost(const ZR_Coord& position, double angle)
{
    BeginMember(position, angle);
    // When the part was not found, CreateMember returns the kept error without creating anything,
    // so a report line is written for every post requested.
    if (CreateMember() != NoError)
        ZR_ReportError("ZR_Post::createPost():createObject() error.");
    return error;
}
