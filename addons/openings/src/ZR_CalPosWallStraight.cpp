/*
 * Works out the free span of a straight wall. Setup takes the wall's two side segments from the
 * relation corners and uses the wall's begin point as origin. PositionOf turns a point into a
 * length by projecting it onto the wall direction. InitLimits sets the range to run from 0 to the
 * wall length, and the Cut methods then pass every crossing of another wall's arc or segment with
 * a side to UpdateLimits.
 */
#include "ZR_CalPosWallStraight.hpp"

namespace {
constexpr double SideTolerance = 0.00001;
}

void ZR_CalPosWallStraight::Setup(const HostWallRelation& relation)
{
    sides[0] = {ZR_RelationCorner(relation, 1), ZR_RelationCorner(relation, 2)};
    sides[1] = {ZR_RelationCorner(relation, 3), ZR_RelationCorner(relation, 4)};
    const ZR_Coord begin = ZR_FromHost(wall->wall.begC);
    wallVector = ZR_CoordSub(ZR_FromHost(wall->wall.endC), begin);
    // Made a unit vector so that PositionOf measures plain lengths.
    direction = ZR_FromHost(Geometry::UnitVector(ZR_ToHost(wallVector)));
    origin = begin;
    position = opening->window.objLoc;
}

double ZR_CalPosWallStraight::PositionOf(const ZR_Coord& point) const
{
    // This is the signed projection of the point's offset from the begin point. For a wall from
    // (0,0) to (6,0) the direction is (1,0), so the point (2.4, 0.15) measures 2.4.
    return Geometry::MulsVectors(ZR_ToHost(ZR_CoordSub(point, origin)), ZR_ToHost(direction));
}

double ZR_CalPosWallStraight::HalfOpeningSize() const
{
    ZR_Coord first, second;
    // When the end coordinates cannot be read, the half size is 0.
    if (!GetWDCoords(&first, &second))
        return 0.0;
    return Geometry::Dist(ZR_ToHost(first), ZR_ToHost(second)) * 0.5;
}

void ZR_CalPosWallStraight::InitLimits()
{
    low = 0.0;
    high = Geometry::LenVector(ZR_ToHost(wallVector));
}

bool ZR_CalPosWallStraight::IsOnWallSide(const ZR_Coord& point) const
{
    for (const ZR_Sector& side : sides)
        if (Geometry::IsSectorPointIntersect(ZR_ToHost(side), ZR_ToHost(point), 1, 1, SideTolerance))
            return true;
    return false;
}

void ZR_CalPosWallStraight::CutByArc(const Geometry::GenArc& arc)
{
    for (const ZR_Sector& side : sides) {
        Geometry::Coord first{}, second{};
        // Bit 1 of the result marks first as a real crossing and bit 2 marks second, so a result
        // of 3 means both are crossings.
        const Int32 crossings = Geometry::XGenArcSectorEps(arc, ZR_ToHost(side), &first, &second, SideTolerance);
        if (crossings & 1)
            UpdateLimits(ZR_FromHost(first));
        if (crossings & 2)
            UpdateLimits(ZR_FromHost(second));
    }
}

void ZR_CalPosWallStraight::CutBySector(const Geometry::Sector& segment)
{
    for (const ZR_Sector& side : sides) {
        Geometry::Coord crossing{};
        if (Geometry::XSectors(ZR_ToHost(side), segment, 1, &crossing))
            UpdateLimits(ZR_FromHost(crossing));
    }
}
