/*
 * Moves gutter settings between the preference record and the host gutter part's parameters.
 * addOnDataToObject writes the stored settings, calculatedDataToParams writes the values computed
 * for one eave, and saveObjectSettingDlgChanges reads the settings dialog's values back into the
 * record. Profile lists are numbered from 1 in the record but set by their 0-based value index in
 * the part, so writing subtracts one and reading adds one. SetGutterDSParams later edits an
 * already placed gutter to switch its outlet on at the stored downspout's distance. The two
 * editions differ only in the outlet list entry they choose and in which gutter profile is sized
 * by its radius.
 */
#include "ZR_GutterAC.hpp"

#include "ZR_ParamValues.hpp"
#include "ZR_Report.hpp"

namespace {

// The number of the profile whose size is its radius (gs_gutter_p_num).
constexpr double RadiusProfileNumber = 1.0;

}  // namespace

GSErrCode ZR_GutterAC::addOnDataToObject(ZR_Params& params)
{
    const ZR_EavesBlock& b = record.block;
    element.header.layer = b.gutterLayer;
    // Only the sizes of the chosen profile kind are written; in the international edition, profile
    // 1 writes the radius and every other profile writes width and height.
    if (IsRadiusProfile(b.gutterProfile)) {
        params.SetRealValue("gs_gutter_p_r", b.gutterRadius);
    } else {
        params.SetRealValue("gs_gutter_p_w", b.gutterWidth);
        params.SetRealValue("gs_gutter_p_h", b.gutterHeight);
    }
    // Record profile 3 becomes value index 2; an index outside the list leaves the part's own
    // value.
    ZR_SetListedValue(params, "gs_gutter_profile", b.gutterProfile - 1);
    params.SetRealValue("gs_gutter_mat", b.gutterMaterial);
    // A new gutter starts without an outlet; SetGutterDSParams switches the outlet on later.
    params.SetRealValue("gs_gutter_downspout", 0.0);
    params.SetRealValue("gs_gutter_slope_in_degree", 0.0);
    ZR_SetListedValue(params, "gs_gutter_h_profile", b.gutterHangerProfile - 1);
    params.SetRealValue("gs_gutter_hanger", b.gutterHanger);
    params.SetRealValue("gs_gutter_hanger_mat", b.gutterHangerMaterial);
    // The record's B is only a starting value; calculatedDataToParams overwrites this parameter
    // with hangerVerticalPosition.
    params.SetRealValue("gs_gutter_hanger_v", b.gutterB);
    params.SetRealValue("gs_gutter_ds_h_positioning", 2.0);
    params.SetRealValue("gs_gutter_hanger_dist", b.gutterHangerDistance);
    params.SetRealValue("gs_gutter_hanger_off", b.gutterHangerStart);
    // The error is checked once, after every value has been set.
    const GSErrCode err = params.Error();
    if (err != NoError)
        ZR_ReportError("ZR_GutterAC::addOnDataToObject():SetValues() error: %d", static_cast<int>(err));
    return err;
}

GSErrCode ZR_GutterAC::calculatedDataToParams(ZR_Params& params)
{
    // The cap angles are in degrees and each cap flag is 1 for a straight end, both taken from the
    // last ZR_ShapeOfGutter result.
    params.SetRealValue("gs_gutter_endcap_l_ang", shape.leftCapAngle);
    params.SetRealValue("gs_gutter_endcap_l", shape.leftCap);
    params.SetRealValue("gs_gutter_endcap_r_ang", shape.rightCapAngle);
    params.SetRealValue("gs_gutter_endcap_r", shape.rightCap);
    params.SetRealValue("gs_gutter_lgth", shape.length);
    params.SetRealValue("gs_gutter_roof_angle", roofAngleDegrees);
    params.SetRealValue("gs_gutter_hanger_v", hangerVerticalPosition);
    const GSErrCode err = params.Error();
    if (err != NoError)
        ZR_ReportError("ZR_GutterAC::calculatedDataToParams():SetValues() error: %d", static_cast<int>(err));
    return err;
}

GSErrCode ZR_GutterAC::saveObjectSettingDlgChanges()
{
    ZR_EavesBlock& b = record.block;
    b.gutterLayer = element.header.layer;
    // All three sizes are read whatever the profile; a parameter the list lacks reads as 0.
    b.gutterWidth = ZR_ParamNumber(params, "gs_gutter_p_w");
    b.gutterHeight = ZR_ParamNumber(params, "gs_gutter_p_h");
    b.gutterRadius = ZR_ParamNumber(params, "gs_gutter_p_r");
    b.gutterMaterial = static_cast<Int16>(ZR_ParamNumber(params, "gs_gutter_mat"));
    b.gutterHanger = static_cast<Int16>(ZR_ParamNumber(params, "gs_gutter_hanger"));
    b.gutterHangerMaterial = static_cast<Int16>(ZR_ParamNumber(params, "gs_gutter_hanger_mat"));
    b.gutterHangerDistance = ZR_ParamNumber(params, "gs_gutter_hanger_dist");
    b.gutterHangerStart = ZR_ParamNumber(params, "gs_gutter_hanger_off");
    b.gutterB = ZR_ParamNumber(params, "gs_gutter_hanger_v");

    // The dialog holds the chosen profile as text, so its position is looked up in the part's
    // default value lists.
    ZR_Params part(ZR_ParamsLibPartDefaults, GS::NULLGuid, element.object.libInd);
    const Int32 profile = part.FindValueIndex("gs_gutter_profile", ZR_ParamText(params, "gs_gutter_profile"));
    const Int32 hanger = part.FindValueIndex("gs_gutter_h_profile", ZR_ParamText(params, "gs_gutter_h_profile"));
    // On failure the profile numbers keep their old values, but the fields above have already been
    // overwritten.
    if (part.Error() != NoError) {
        ZR_ReportAlert("ZR_GutterAC::saveObjectSettingDlgChanges :zrParams.Error() error: %d",
                       static_cast<int>(part.Error()));
        return part.Error();
    }
    // Converts back to the record's numbering from 1: value index 2 is stored as profile 3.
    b.gutterProfile = static_cast<Int16>(1 + profile);
    b.gutterHangerProfile = static_cast<Int16>(1 + hanger);
    return NoError;
}

// Reads the element's current parameters rather than the member params. A gs_gutter_p_num of 1
// means the size is a radius; otherwise the half size is half the width, so a width of 0.07 gives
// 0.035.
double ZR_GutterAC::HalfSize()
{
    GSConstHandle current = apiAddParTypes();
    if (ZR_ParamNumber(current, "gs_gutter_p_num") == RadiusProfileNumber)
        return ZR_ParamNumber(current, "gs_gutter_p_r");
    return ZR_ParamNumber(current, "gs_gutter_p_w") / 2.0;
}

double ZR_GutterAC::ProfileHeight()
{
    GSConstHandle current = apiAddParTypes();
    if (ZR_ParamNumber(current, "gs_gutter_p_num") == RadiusProfileNumber)
        return ZR_ParamNumber(current, "gs_gutter_p_r");
    return ZR_ParamNumber(current, "gs_gutter_p_h");
}

// Unlike HalfSize, the length comes from the member params.
double ZR_GutterAC::Length() { return ZR_ParamNumber(params, "gs_gutter_lgth"); }

GSErrCode ZR_GutterAC::SetGutterDSParams()
{
    // Edits the placed element found by its guid.
    ZR_Params edit(ZR_ParamsPlacedObject, element.header.guid, element.object.libInd);
    SetDSProfileParam(edit);
    // The outlet position is counted from the other end: with a length of 6 and distanceAlong 1.5,
    // it is set to 4.5.
    edit.SetRealValue("gs_gutter_downspout_x_pos", Length() - downspout.distanceAlong);
    edit.SetRealValue("gs_gutter_downspout", 1.0);
    // Downspout profile 1 is sized by its diameter; every other profile is sized by height and
    // width.
    if (downspout.profile == 1) {
        edit.SetRealValue("gs_gutter_dd", downspout.diameter);
    } else {
        edit.SetRealValue("gs_gutter_aa", downspout.height);
        edit.SetRealValue("gs_gutter_bb", downspout.width);
    }
    // Returns before changing the element if any of the sets failed.
    GSErrCode err = edit.Error();
    if (err != NoError)
        return err;
    ZR_ParamList current;
    err = edit.GetActParametersID(current.Record());
    if (err != NoError)
        return err;
    // The memo carries only the additional parameters, and the mask limits the change to them.
    HostElementMemo memo{};
    memo.params = reinterpret_cast<HostAddParType**>(current.Params());
    err = ACAPI_Element_Change(&element, nullptr, &memo, HostMemoMask_AddPars, true);
    if (err != NoError)
        ZR_ReportAlert("ZR_GutterAC::SetGutterDSParams :ACAPI_Element_Change - ZR_Drain::CreateDrain");
    return err;
}

GSErrCode ZR_GutterAC::SetDSProfileIndex(ZR_Params& params, Int32 index)
{
    const GSErrCode err = ZR_SetListedValue(params, "gs_gutter_ds_profile", index);
    if (err != NoError)
        ZR_ReportAlert("ZR_GutterACInt::SetDSProfileParam:zrParams.SetStrValue() error: %d", static_cast<int>(err));
    return err;
}

// Record profile 1 becomes list index 0.
GSErrCode ZR_GutterACInt::SetDSProfileParam(ZR_Params& params) { return SetDSProfileIndex(params, downspout.profile - 1); }

// Record profile 1 becomes list index 10, the entry after the ten standard sizes.
GSErrCode ZR_GutterACUS::SetDSProfileParam(ZR_Params& params) { return SetDSProfileIndex(params, downspout.profile + 9); }
