/*
 * Holds the steps that the post, purlin and strut members share: reporting a missing part, writing
 * the common fields, and starting, creating and checking each member.
 */
#include "ZR_TrussObject.hpp"

#include "BraceframeResourceIds.hpp"
#include "HostAPI/Resources.h"
#include "ZR_Report.hpp"

// Members are initialised after the ZR_Object base, so error here holds what that constructor
// left; both flags are fixed once from it.
ZR_TrussObject::ZR_TrussObject(const char* uniqueId, const BraceframeSettings* block)
    : ZR_Object(uniqueId), block(block), partFound(error == NoError), partMissing(error == APIERR_BADID)
{
}

GSErrCode ZR_TrussObject::ReportPartNotFound(Int32 nameItem)
{
    char partName[256];
    RSGetIndStringUtf8(partName, sizeof partName, braceframe::MessageStringList, nameItem);
    return ZR_ReportResStringWith(braceframe::MessageStringList, braceframe::PartNotFoundItem, partName, true);
}

void ZR_TrussObject::WriteCommonFields()
{
    element.header.floorInd = story;
    element.header.layer = block->layer;
    element.object.mat = block->attributeIndex;
    element.object.fixedSize = false;
    element.object.reflected = false;
    element.object.level = elevation;
}

void ZR_TrussObject::BeginMember(const ZR_Coord& position, double angle)
{
    // For a part that was not found, the error is kept, so CreateMember keeps returning it.
    if (partFound)
        error = NoError;
    element.object.angle = angle;
    element.object.pos.x = position.x;
    element.object.pos.y = position.y;
}

GSErrCode ZR_TrussObject::CreateMember() { return partFound ? createObject() : error; }

GSErrCode ZR_TrussObject::TakeSetterResult(const ZR_Params& params, const char* failureFormat)
{
    // Only a failure overwrites error; without one, the earlier value is returned unchanged.
    if (params.Error() != NoError) {
        error = params.Error();
        ZR_ReportError(failureFormat, static_cast<int>(error));
    }
    return error;
}
