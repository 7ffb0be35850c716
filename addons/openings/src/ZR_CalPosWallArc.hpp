// The span calculator of a curved wall: positions are angles around the wall's centre from its
// begin point, turning the way the wall's arc turns; the answer is a length along the reference arc.
#pragma once
#include "ZR_CalPosWall.hpp"

class ZR_CalPosWallArc final : public ZR_CalPosWall {
public:
    double GetNewPosition() override;
    double PositionOf(const ZR_Coord& point) const override;
    double HalfOpeningSize() const override;
    void InitLimits() override;
    bool IsOnWallSide(const ZR_Coord& point) const override;
    void Setup(const HostWallRelation& relation) override;
    void CutByArc(const Geometry::GenArc& arc) override;
    void CutBySector(const Geometry::Sector& segment) override;

private:
    ZR_Coord centre;
    double radius = 0.0;
    // 1 for a wall turning counter-clockwise, -1 for one turning clockwise.
    double turn = 1.0;
    Geometry::GenArc reference{};
    Geometry::GenArc sides[2]{};
};
