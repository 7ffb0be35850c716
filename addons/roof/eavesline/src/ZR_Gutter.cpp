/*
 * Creates gutter objects along a roof eave and prepares a placed gutter for the downspout command.
 * CreateGutter shifts the eave corners by the record's distance A and derives shape, level and
 * hanger height. It then places the object on the active story. prepareGutterForDownspoutCreation
 * loads a placed gutter's parameters, and StoreDownspoutData keeps the outlet data for writing
 * later.
 */
#include "ZR_Gutter.hpp"

#include <cmath>

#include "ZRData.hpp"
#include "ZR_Report.hpp"

namespace {

constexpr double Pi = 3.141592653589793;

}  // namespace

ZR_Gutter::ZR_Gutter(Int32 libIndex, const char* uniqueId, ZR_mAddOnData& record)
    : ZR_Object(libIndex, uniqueId), record(record)
{
}

bool ZR_Gutter::OffsetEave(const ZR_Sector& pivotLine, Int32 sideFlag, ZR_EaveCorners& corners)
{
    // The corners are offset from the pivot line by gutter distance A; when no intersection
    // exists, the failure is reported and nothing is placed.
    if (ZR_OffsetEaveCorners(pivotLine, sideFlag, record.block.gutterA, corners))
        return true;
    ZR_ReportError("ZR_Gutter::CreateGutter error : No intersection");
    return false;
}

void ZR_Gutter::CalcGutterGeometry(double slopeAngle, const ZR_EaveCorners& corners, double eaveZ)
{
    const ZR_EavesBlock& b = record.block;
    shape = ZR_ShapeOfGutter(corners, HalfSize());
    // For a 45-degree slope, A = 0.1 and B = 0.05, tan gives 1, so the hanger sits at 0.15.
    hangerVerticalPosition = std::tan(slopeAngle) * b.gutterA + b.gutterB;
    roofAngleDegrees = slopeAngle * 180.0 / Pi;
    Int16 story = 0;
    const double storyLevel = ZRData::GetActStoryLevel(&story);
    element.header.floorInd = story;
    // The gutter hangs B below the eave, on the active story; eave Z 6.0, B 0.05 and story level
    // 3.0 give level 2.95.
    element.object.level = eaveZ - b.gutterB - storyLevel;
    element.object.pos = ZR_ToHost(shape.position);
    element.object.angle = shape.angle;
}

bool ZR_Gutter::CreateGutter(double slopeAngle, const ZR_Sector& pivotLine, Int32 sideFlag, const ZR_3DPoint group[4])
{
    ZR_EaveCorners corners;
    // Only x and y of the four points form the corners, while the eave height comes from the third
    // point's z.
    for (int i = 0; i < 4; ++i)
        corners.q[i] = ZR_Coord(group[i].x, group[i].y);
    if (!OffsetEave(pivotLine, sideFlag, corners))
        return false;
    CalcGutterGeometry(slopeAngle, corners, group[2].z);
    element.object.reflected = false;
    if (createObject() != NoError) {
        ZR_ReportError("ZR_Gutter::CreateGutter():createObject() error.");
        return false;
    }
    return true;
}

GSErrCode ZR_Gutter::prepareGutterForDownspoutCreation()
{
    // Reads the actual parameters of the placed gutter named by the element's guid.
    ZR_Params edit(ZR_ParamsPlacedObject, element.header.guid, element.object.libInd);
    HostGetParamsRecord current{};
    GSErrCode err = edit.Error();
    if (err == NoError)
        err = edit.GetActParametersID(&current);
    // On failure the parameter handle is disposed before returning; on success it is handed to
    // setAddParHandle.
    if (err != NoError) {
        HostDisposeAddParHdl(&current.params);
        ZR_ReportAlert("ZR_Gutter::prepareGutterForDownspoutCreation :zrParams.Error() error: %d", static_cast<int>(err));
        return err;
    }
    setAddParHandle(current.params);
    return NoError;
}

void ZR_Gutter::StoreDownspoutData(Int16 profile, double diameter, double height, double width, double distanceAlong)
{
    // Kept until SetGutterDSParams writes it into the gutter's parameters.
    downspout = {profile, diameter, height, width, distanceAlong};
}
