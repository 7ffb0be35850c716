// The roof planes of one pass of the ridge tile command, each prepared for the ridge search, and
// the picking that fills them.
#pragma once
#include "ZR_RoofPlaneList.hpp"
#include "ZR_mAddOnData.hpp"

// One roof plane prepared for the ridge search.
struct ZR_RoofRidgeTile : ZR_PickedRoofPlane {
    Geometry::Vector3D normal{0.0, 0.0, 0.0};

    // The first outline side through the picked point; its ends are P1 and P2.
    bool FindPickedEdge(ZR_3DPoint& p1, ZR_3DPoint& p2) const;
};

class ZR_Roofs final : public ZR_RoofPlaneList<ZR_RoofRidgeTile> {
public:
    explicit ZR_Roofs(ZR_mAddOnData& record) : record(record) {}

protected:
    void Prepare(ZR_Roof& roof, ZR_RoofRidgeTile& plane) const override { plane.normal = roof.GetNormal(); }
    Int32 PromptItem() const override;
    bool RefusesClickWithoutEdge() const override { return false; }
    bool RoofInfoSuppressed() const override { return record.block.noRoofInfo != 0; }
    void ShowRoofInfo() override;

private:
    ZR_mAddOnData& record;
};
