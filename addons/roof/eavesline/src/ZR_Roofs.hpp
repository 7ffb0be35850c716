// The roof planes of one pass of the gutter command, each prepared for the eave search, and the
// picking that fills them.
#pragma once
#include "ZR_RoofPicking.hpp"
#include "ZR_mAddOnData.hpp"

// One roof plane prepared for the eave search.
struct ZR_RoofGutter {
    double slopeAngle = 0.0;         // radians
    double verticalThickness = 0.0;  // thickness / cos(slope)
    ZR_Sector pivotLine;
    Int32 sideFlag = 0;              // only its low byte counts: set when the roof rises to the left
    double lowestZ = 0.0;            // set by the eave search
    UInt8 picked = 0;                // 1: added by a click at pickedPoint
    ZR_Coord pickedPoint;
    // The outline vertices of the current eave: before it, its begin and end, after it.
    Int32 previousVertex = 0;
    Int32 runBegin = 0;
    Int32 runEnd = 0;
    Int32 nextVertex = 0;
    GS::Array<ZR_3DPoint> outline;   // the plane's outline in 3D, the closing vertex included

    // Appends four outline vertices per eave (before, begin, end, after). A plane without an eave
    // is alerted with "The edge of the roof has to be horisontal!".
    void FindEaves(GS::Array<ZR_3DPoint>& eaves);
    // The search alone; true when an eave was found. Not picked: the runs at the lowest height;
    // picked: the horizontal run (at any height) through the picked point.
    bool SearchEaves(GS::Array<ZR_3DPoint>& eaves);

private:
    bool SideContainsPick(Int32 from, Int32 to) const;
};

class ZR_Roofs : public GS::Array<ZR_RoofGutter>, public ZR_RoofPicker {
public:
    explicit ZR_Roofs(ZR_mAddOnData& record) : record(record) {}

    // 0, or APIERR_MEMFULL when the list cannot grow.
    GSErrCode Append(const ZR_RoofGutter& plane);
    bool AddRoofPlane(ZR_Roof& roof) override;
    bool AddRoofPlaneAt(ZR_Roof& roof, const ZR_Coord& picked) override;

protected:
    Int32 PromptItem() const override;
    bool RefusesClickWithoutEdge() const override { return true; }
    bool RoofInfoSuppressed() const override { return record.block.noRoofInfo != 0; }
    void ShowRoofInfo() override;

private:
    bool AddPlane(ZR_Roof& roof, bool picked, const ZR_Coord& point);

    ZR_mAddOnData& record;
};
