// The span calculator of a straight wall: positions are lengths along the wall from its begin point.
#pragma once
#include "ZR_CalPosWall.hpp"

class ZR_CalPosWallStraight final : public ZR_CalPosWall {
public:
    double PositionOf(const ZR_Coord& point) const override;
    double HalfOpeningSize() const override;
    void InitLimits() override;
    bool IsOnWallSide(const ZR_Coord& point) const override;
    void Setup(const HostWallRelation& relation) override;
    void CutByArc(const Geometry::GenArc& arc) override;
    void CutBySector(const Geometry::Sector& segment) override;

private:
    ZR_Coord wallVector;
    ZR_Coord direction;
    ZR_Sector sides[2];
};
