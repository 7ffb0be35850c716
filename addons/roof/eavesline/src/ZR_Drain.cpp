/*
 * Creates downspout objects beside a clicked gutter and keeps the record's downspout settings in
 * step with the part's parameters. CreateDrain loads the gutter's parameters, keeps the click
 * within the gutter, computes position, angle, outlet offset and height, places the object and
 * writes the outlet back into the gutter. ZR_DrainAC copies the record's fields into the part's
 * parameters when placing, and copies the dialog's parameters back into the record. It reads sizes
 * from the object's current parameters on every call.
 */
#include "ZR_Drain.hpp"

#include "ZRData.hpp"
#include "ZR_ParamValues.hpp"
#include "ZR_Report.hpp"

namespace {

// The number of the profile whose size is its diameter (gs_gutter_ds_profile_num).
constexpr double RoundProfileNumber = 1.0;

}  // namespace

ZR_Drain::ZR_Drain(Int32 libIndex, const char* uniqueId, ZR_mAddOnData& record)
    : ZR_Object(libIndex, uniqueId), record(record)
{
}

void ZR_Drain::CalcDrainGeometry(const ZR_Coord& click, ZR_Gutter& gutter)
{
    const HostObjectRecord& g = gutter.Element().object;
    // The downspout's centre stands off the gutter by its cross size plus the record's distance B.
    const double r = CrossSize() + record.block.downspoutDistanceB;
    const ZR_DrainPlacement placement = ZR_PlaceDrain(click, ZR_FromHost(g.pos), g.angle, r);
    outletOffset = placement.outletOffset;
    // Height runs from the downspout base level A up to the gutter's underside. With story level
    // 3.0, gutter level 2.5, profile height 0.1 and base 0.0, the height is 5.4.
    height = ZRData::GetStoryLevel(g.header.floorInd) + g.level - gutter.ProfileHeight() -
             record.block.downspoutBaseLevelA;
    element.object.pos = ZR_ToHost(placement.position);
    element.object.angle = placement.angle;
}

ZR_Drain::Result ZR_Drain::CreateDrain(const ZR_Coord& clicked, ZR_Gutter& gutter)
{
    // The placed gutter's current parameters are loaded first. If that fails, the function returns
    // before anything is computed.
    if (gutter.prepareGutterForDownspoutCreation() != NoError)
        return Result::GutterUnreadable;
    // A click beyond an end of the gutter places the downspout at that end.
    const HostObjectRecord& g = gutter.Element().object;
    const ZR_Coord click = ZR_ClickWithinGutter(clicked, ZR_FromHost(g.pos), g.angle, gutter.Length());
    CalcDrainGeometry(click, gutter);
    // A base at or above the gutter gives a height of 0 or less, and nothing is placed.
    if (height <= 0.0)
        return Result::NotCreated;
    element.object.reflected = false;
    element.header.layer = record.block.downspoutLayer;
    // Base level A is absolute, so the object level is taken relative to its own story;
    // saveObjectSettingDlgChanges reverses this.
    element.object.level = record.block.downspoutBaseLevelA - ZRData::GetStoryLevel(element.header.floorInd);
    if (createObject() != NoError)
        return Result::NotCreated;
    // The downspout's sizes and the distance of the kept-in click along the gutter are stored,
    // then written into the gutter's parameters.
    gutter.StoreDownspoutData(ProfileNumber(), GetDD(), GetAA(), GetBB(),
                              ZR_DistanceAlongGutter(click, ZR_FromHost(g.pos), g.angle));
    gutter.SetGutterDSParams();
    // The object's error state after the gutter update decides whether this counts as created.
    return error == NoError ? Result::Created : Result::NotCreated;
}

GSErrCode ZR_DrainAC::addOnDataToObject(ZR_Params& params)
{
    const ZR_EavesBlock& b = record.block;
    element.header.layer = b.downspoutLayer;
    // The record's profile is counted from 1 and the listed value from 0, so profile 1 writes
    // index 0.
    ZR_SetListedValue(params, "gs_gutter_ds_profile", b.downspoutProfile - 1);
    params.SetRealValue("gs_gutter_dd2", b.downspoutDiameter);
    params.SetRealValue("gs_gutter_bb2", b.downspoutWidth);
    params.SetRealValue("gs_gutter_aa2", b.downspoutHeight);
    params.SetRealValue("gs_gutter_ds_mat", b.downspoutMaterial);
    // Any nonzero hanger setting becomes 1.0 in the part.
    params.SetRealValue("gs_gutter_ds_h", b.downspoutHanger != 0 ? 1.0 : 0.0);
    params.SetRealValue("gs_gutter_ds_h_dist", b.downspoutHangerDistance);
    params.SetRealValue("gs_gutter_ds_h_off", b.downspoutHangerStart);
    params.SetRealValue("gs_gutter_ds_h_mat", b.downspoutHangerMaterial);
    params.SetRealValue("gs_gutter_ds_h_positioning", 2.0);
    // The parameter error is checked once, after all the values are set.
    const GSErrCode err = params.Error();
    if (err != NoError)
        ZR_ReportError("ZR_DrainAC::addOnDataToObject():SetValues() error: %d", static_cast<int>(err));
    return err;
}

GSErrCode ZR_DrainAC::calculatedDataToParams(ZR_Params& params)
{
    // The pipe length is worked out from the object's current outlet, head-leader and elbow
    // parameters and the computed height.
    GSConstHandle current = apiAddParTypes();
    ZR_DrainPipe pipe;
    pipe.height = height;
    pipe.outletUpper = ZR_ParamNumber(current, "gs_gutter_os_u_lgth");
    pipe.outletMiddle = ZR_ParamNumber(current, "gs_gutter_os_m_lgth");
    pipe.outletLower = ZR_ParamNumber(current, "gs_gutter_os_l_lgth");
    pipe.headLeader = ZR_ParamNumber(current, "gs_head_leader") > 0.0;
    // Head-leader height is read only when the head-leader flag is above 0, and the elbow values
    // only when the elbow flag is.
    if (pipe.headLeader)
        pipe.headLeaderHeight = ZR_ParamNumber(current, "HL_Height");
    pipe.elbow = ZR_ParamNumber(current, "gs_elbow") > 0.0;
    if (pipe.elbow) {
        pipe.crossSize = CrossSize();
        pipe.elbowAngleDegrees = ZR_ParamNumber(current, "gs_gutter_elb_l_ang");
        pipe.elbowLower = ZR_ParamNumber(current, "gs_gutter_elb_l_lgth");
        pipe.elbowUpper = ZR_ParamNumber(current, "gs_gutter_elb_u_lgth");
    }
    params.SetRealValue("gs_gutter_os_off", outletOffset);
    params.SetRealValue("ZZYZX", height);
    params.SetRealValue("gs_gutter_ds_lgth", ZR_PipeLength(pipe));
    const GSErrCode err = params.Error();
    if (err != NoError)
        ZR_ReportError("ZR_DrainACInt::calculatedDataToParams():SetValues() error: %d", static_cast<int>(err));
    return err;
}

GSErrCode ZR_DrainAC::saveObjectSettingDlgChanges()
{
    ZR_EavesBlock& b = record.block;
    b.downspoutLayer = element.header.layer;
    // Converts the story-relative object level back to the record's absolute base level.
    b.downspoutBaseLevelA = ZRData::GetStoryLevel(element.header.floorInd) + element.object.level;
    b.downspoutWidth = ZR_ParamNumber(params, "gs_gutter_bb2");
    b.downspoutHeight = ZR_ParamNumber(params, "gs_gutter_aa2");
    b.downspoutDiameter = ZR_ParamNumber(params, "gs_gutter_dd2");
    b.downspoutMaterial = static_cast<Int16>(ZR_ParamNumber(params, "gs_gutter_ds_mat"));
    b.downspoutHanger = static_cast<Int16>(ZR_ParamNumber(params, "gs_gutter_ds_h"));
    b.downspoutHangerDistance = ZR_ParamNumber(params, "gs_gutter_ds_h_dist");
    b.downspoutHangerStart = ZR_ParamNumber(params, "gs_gutter_ds_h_off");
    b.downspoutHangerMaterial = static_cast<Int16>(ZR_ParamNumber(params, "gs_gutter_ds_h_mat"));
    ZR_Params part(ZR_ParamsLibPartDefaults, GS::NULLGuid, element.object.libInd);
    // The chosen profile text is looked up in the part's default value list. That index is
    // 0-based, so it is stored plus 1, and only when the lookup raised no error.
    const Int32 profile = part.FindValueIndex("gs_gutter_ds_profile", ZR_ParamText(params, "gs_gutter_ds_profile"));
    error = part.Error();
    if (error == NoError)
        b.downspoutProfile = static_cast<Int16>(1 + profile);
    return error;
}

double ZR_DrainAC::CrossSize()
{
    GSConstHandle current = apiAddParTypes();
    // A round profile's cross size is its diameter, and any other profile's is its width.
    if (ZR_ParamNumber(current, "gs_gutter_ds_profile_num") == RoundProfileNumber)
        return ZR_ParamNumber(current, "gs_gutter_dd");
    return ZR_ParamNumber(current, "gs_gutter_bb");
}

Int16 ZR_DrainAC::ProfileNumber()
{
    // The profile number parameter is truncated to an integer.
    return static_cast<Int16>(ZR_ParamNumber(apiAddParTypes(), "gs_gutter_ds_profile_num"));
}

// Each getter reads the object's current parameters again on every call.
double ZR_DrainAC::GetAA() { return ZR_ParamNumber(apiAddParTypes(), "gs_gutter_aa"); }
double ZR_DrainAC::GetBB() { return ZR_ParamNumber(apiAddParTypes(), "gs_gutter_bb"); }
double ZR_DrainAC::GetDD() { return ZR_ParamNumber(apiAddParTypes(), "gs_gutter_dd"); }
