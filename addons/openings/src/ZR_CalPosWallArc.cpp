/*
 * Arc-wall version of the span calculation, measuring positions as angles around the centre of the
 * wall's reference arc, starting from the wall's begin point. Setup builds the two side arcs and
 * the reference arc, and turns distance and the opening's location from lengths into angles by
 * dividing by the radius. GetNewPosition multiplies the chosen angle back into a length.
 */
#include "ZR_CalPosWallArc.hpp"

namespace {
// Slack shared by the on-side test and both crossing tests.
constexpr double SideTolerance = 0.00001;
}

void ZR_CalPosWallArc::Setup(const HostWallRelation& relation)
{
    // Both side arcs take the angle of arc entry 0.
    const double sideAngle = ZR_RelationArcAngle(relation, 0);
    sides[0] = Geometry::SetGenArc(ZR_ToHost(ZR_RelationCorner(relation, 1)), ZR_ToHost(ZR_RelationCorner(relation, 2)),
                                   sideAngle);
    sides[1] = Geometry::SetGenArc(ZR_ToHost(ZR_RelationCorner(relation, 3)), ZR_ToHost(ZR_RelationCorner(relation, 4)),
                                   sideAngle);
    reference = Geometry::SetGenArc(wall->wall.begC, wall->wall.endC, wall->wall.arcAngle);
    // The sign of the wall's arc angle, so that clockwise walls also measure growing positive
    // angles from their start.
    turn = wall->wall.arcAngle < 0.0 ? -1.0 : 1.0;
    centre = ZR_FromHost(reference.origo);
    radius = reference.r;
    origin = ZR_FromHost(wall->wall.begC);
    // With a zero radius, distance and position are left as lengths.
    if (radius > 0.0) {
        // A length of 1 on a radius of 5 becomes 0.2 radians.
        distance = distance / radius;
        position = opening->window.objLoc / radius;
    }
}

double ZR_CalPosWallArc::PositionOf(const ZR_Coord& point) const
{
    // The angle is folded into 0 to 2π, so points just before the begin point measure near 2π, not
    // below 0.
    double angle = turn * Geometry::GetViewAngle(ZR_ToHost(centre), wall->wall.begC, ZR_ToHost(point));
    if (angle < 0.0)
        angle += 2.0 * Geometry::PI;
    return angle;
}

double ZR_CalPosWallArc::HalfOpeningSize() const
{
    ZR_Coord first, second;
    if (!GetWDCoords(&first, &second))
        return 0.0;
    // Half the angle the opening's two ends span at the centre. It is 0 when the ends cannot be
    // read, and endsRead is then false.
    return Geometry::GetCornerAngle(ZR_ToHost(centre), ZR_ToHost(first), ZR_ToHost(second)) * 0.5;
}

void ZR_CalPosWallArc::InitLimits()
{
    low = 0.0;
    // The span starts from the whole wall: 0 at its begin point up to the angle of its end point.
    high = PositionOf(ZR_FromHost(wall->wall.endC));
}

bool ZR_CalPosWallArc::IsOnWallSide(const ZR_Coord& point) const
{
    for (const Geometry::GenArc& side : sides)
        if (Geometry::ValidGenArcPointEps(side, ZR_ToHost(point), SideTolerance))
            return true;
    return false;
}

void ZR_CalPosWallArc::CutByArc(const Geometry::GenArc& arc)
{
    for (const Geometry::GenArc& side : sides) {
        Geometry::Coord first{}, second{};
        // The returned count tells how many of first and second were filled. 1 uses only first,
        // and 2 uses both.
        const Int32 crossings = Geometry::XGenArcsEps(arc, side, &first, &second, SideTolerance);
        if (crossings >= 1)
            UpdateLimits(ZR_FromHost(first));
        if (crossings == 2)
            UpdateLimits(ZR_FromHost(second));
    }
}

void ZR_CalPosWallArc::CutBySector(const Geometry::Sector& segment)
{
    for (const Geometry::GenArc& side : sides) {
        Geometry::Coord first{}, second{};
        const Int32 crossings = Geometry::XGenArcSectorEps(side, segment, &first, &second, SideTolerance);
        // The result is tested as bits: bit 1 gates first and bit 2 gates second.
        if (crossings & 1)
            UpdateLimits(ZR_FromHost(first));
        if (crossings & 2)
            UpdateLimits(ZR_FromHost(second));
    }
}

// Turns the base class's angle back into a length along the arc by multiplying it by the radius.
double ZR_CalPosWallArc::GetNewPosition() { return ZR_CalPosWall::GetNewPosition() * radius; }
