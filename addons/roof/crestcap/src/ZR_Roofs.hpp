// The roof planes of one pass of the ridge tile command, each prepared for the ridge search, and
// the picking that fills them.
#pragma once
#include "ZR_RoofPicking.hpp"
#include "ZR_mAddOnData.hpp"

// One roof plane prepared for the ridge search.
struct ZR_RoofRidgeTile {
    UInt8 picked = 0;                 // 1: added by a click at pickedPoint
    ZR_Coord pickedPoint;
    Geometry::Vector3D normal{0.0, 0.0, 0.0};
    GS::Array<ZR_3DPoint> outline;    // the plane's outline in 3D, the closing vertex included

    // The first outline side through the picked point; its ends are P1 and P2.
    bool FindPickedEdge(ZR_3DPoint& p1, ZR_3DPoint& p2) const;
};

class ZR_Roofs : public GS::Array<ZR_RoofRidgeTile>, public ZR_RoofPicker {
public:
    explicit ZR_Roofs(ZR_mAddOnData& record) : record(record) {}

    // 0, or APIERR_MEMFULL when the list cannot grow.
    GSErrCode Append(const ZR_RoofRidgeTile& plane);
    bool AddRoofPlane(ZR_Roof& roof) override;
    bool AddRoofPlaneAt(ZR_Roof& roof, const ZR_Coord& picked) override;

protected:
    Int32 PromptItem() const override;
    bool RefusesClickWithoutEdge() const override { return false; }
    bool RoofInfoSuppressed() const override { return record.block.noRoofInfo != 0; }
    void ShowRoofInfo() override;

private:
    bool AddPlane(ZR_Roof& roof, bool picked, const ZR_Coord& point);

    ZR_mAddOnData& record;
};
