/*
 * Handles the purlin member. addOnDataToObject writes square cuts, the width and the height, while
 * calculatedDataToParams writes the cuts that createPurlin stored. createPurlin sets the purlin's
 * length as xRatio and converts its cuts to degrees before creating it, so each purlin carries its
 * own length and cuts.
 */
#include "ZR_Purlin.hpp"

#include "BraceframeResourceIds.hpp"
#include "ZR_Report.hpp"

namespace {

// The square cut the part's defaults get before a purlin's own cuts are set.
constexpr double SquareCut = 1.570796326795;
// For example, a cut of 0.785398 radians becomes 0.785398 × 57.2958 = 45 degrees.
constexpr double DegreesPerRadian = 180.0 / 3.14159265359;

}  // namespace

ZR_Purlin::ZR_Purlin(const BraceframeSettings* block) : ZR_TrussObject(PartUniqueId, block) {}

GSErrCode ZR_Purlin::addOnDataToObject(ZR_Params& params)
{
    WriteCommonFields();
    element.object.yRatio = width;
    params.SetRealValue("schneid1", SquareCut);
    params.SetRealValue("schneid2", SquareCut);
    params.SetRealValue("h", height);
    return TakeSetterResult(params, "ZR_Purlin::addOnDataToObject():SetValues() error: %d");
}

GSErrCode ZR_Purlin::calculatedDataToParams(ZR_Params& params)
{
    params.SetRealValue("schneid1", startCut);
    params.SetRealValue("schneid2", endCut);
    // A failure here is reported but not kept: error is left as it was and NoError is returned.
    if (params.Error() != NoError)
        ZR_ReportError("ZR_Purlin::calculatedDataToParams():SetValues() error: %d", static_cast<int>(params.Error()));
    return NoError;
}

GSErrCode ZR_Purlin::saveObjectSettingDlgChanges() { return NoError; }

GSErrCode ZR_Purlin::ReportNotFound() { return ReportPartNotFound(braceframe::PurlinNameItem); }

GSErrCode ZR_Purlin::createPurlin(const ZR_Coord& position, double angle, double startCutRadians,
                                  double endCutRadians, double length)
{
    BeginMember(position, angle);
    element.object.xRatio = length;
    // The cuts are stored in degrees in the fields that calculatedDataToParams reads.
    startCut = startCutRadians * DegreesPerRadian;
    endCut = endCutRadians * DegreesPerRadian;
    if (CreateMember() != NoError)
        ZR_ReportError("ZR_Purlin::createPurlin():createObject() error.");
    return error;
}
