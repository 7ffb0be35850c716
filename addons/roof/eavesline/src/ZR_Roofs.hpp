// The roof planes of one pass of the gutter command, each prepared for the eave search, and the
// picking that fills them.
#pragma once
#include "ZR_RoofPlaneList.hpp"
#include "ZR_mAddOnData.hpp"

// One roof plane prepared for the eave search.
struct ZR_RoofGutter : ZR_PickedRoofPlane {
    double slopeAngle = 0.0;         // radians
    double verticalThickness = 0.0;  // thickness / cos(slope)
    ZR_Sector pivotLine;
    Int32 sideFlag = 0;              // only its low byte counts: set when the roof rises to the left
    double lowestZ = 0.0;            // set by the eave search
    // The outline vertices of the current eave: before it, its begin and end, after it.
    Int32 previousVertex = 0;
    Int32 runBegin = 0;
    Int32 runEnd = 0;
    Int32 nextVertex = 0;

    // Appends four outline vertices per eave (before, begin, end, after). A plane without an eave
    // is alerted with "The edge of the roof has to be horisontal!".
    void FindEaves(GS::Array<ZR_3DPoint>& eaves);
    // The search alone; true when an eave was found. Not picked: the runs at the lowest height;
    // picked: the horizontal run (at any height) through the picked point.
    bool SearchEaves(GS::Array<ZR_3DPoint>& eaves);
};

class ZR_Roofs final : public ZR_RoofPlaneList<ZR_RoofGutter> {
public:
    explicit ZR_Roofs(ZR_mAddOnData& record) : record(record) {}

protected:
    void Prepare(ZR_Roof& roof, ZR_RoofGutter& plane) const override;
    Int32 PromptItem() const override;
    bool RefusesClickWithoutEdge() const override { return true; }
    bool RoofInfoSuppressed() const override { return record.block.noRoofInfo != 0; }
    void ShowRoofInfo() override;

private:
    ZR_mAddOnData& record;
};
