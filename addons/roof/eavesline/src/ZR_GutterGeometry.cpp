/*
 * Computes a gutter's plan geometry from the corners of one eave and places a downspout beside a
 * gutter, converting to the host's geometry only to use its helpers. ZR_OffsetEaveCorners must run
 * first, moving and ordering the corners in place. ZR_ShapeOfGutter then reads those corners to
 * get the gutter's length, direction, end-cap angles and insertion point. The downspout functions
 * work only from a gutter's position and angle, and ZR_PipeLength sizes the straight pipe of a
 * downspout.
 */
#include "ZR_GutterGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "HostAPI/Geometry.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double LineTolerance = 1e-6;
constexpr double StraightCapTolerance = 1e-5;

double Degrees(double radians) { return radians * 180.0 / Pi; }

// The end-cap angle of an eave end: 0 when the neighbouring side stands at right angles to it.
double CapAngle(const ZR_Coord& end, const ZR_Coord& otherEnd, const ZR_Coord& neighbour)
{
    // Takes the signed angle at the end between the eave and the neighbouring side, then folds it
    // to its difference from a right angle: 90 gives 0, 135 gives 45 and -120 gives -30.
    const double r = Degrees(Geometry::GetVectorsRelAngle(ZR_ToHost(ZR_CoordSub(end, otherEnd)),
                                                          ZR_ToHost(ZR_CoordSub(end, neighbour))));
    return r > 0.0 ? r - 90.0 : r + 90.0;
}

}  // namespace

bool ZR_OffsetEaveCorners(const ZR_Sector& pivotLine, Int32 sideFlag, double distanceA, ZR_EaveCorners& corners)
{
    ZR_Coord* q = corners.q;
    const ZR_Coord d = ZR_CoordSub(pivotLine.begin, pivotLine.end);
    const ZR_Coord f = ZR_CoordSub(q[1], q[2]);
    // e = +1: the eave runs the way of the pivot line; with the roof rising to the pivot line's
    // left, the outside of the eave is to its right. The flag's low byte counts.
    double e = Geometry::MulsVectors(ZR_ToHost(d), ZR_ToHost(f)) > 0.0 ? 1.0 : -1.0;
    if ((sideFlag & 0xFF) == 0)
        e = -e;
    // The host's segment offset moves a positive distance to the right of the segment's direction.
    const Geometry::Sector eave{ZR_ToHost(q[1]), ZR_ToHost(q[2])};
    // Both intersections must succeed before either corner is written, so the corners stay
    // unchanged when a neighbouring side is parallel to the eave.
    const Geometry::Sector moved = Geometry::CalcWithSector(eave, e * distanceA);
    Geometry::Coord begin{};
    Geometry::Coord end{};
    if (!Geometry::XLinesEps({ZR_ToHost(q[0]), ZR_ToHost(q[1])}, moved, &begin, LineTolerance) ||
        !Geometry::XLinesEps({ZR_ToHost(q[2]), ZR_ToHost(q[3])}, moved, &end, LineTolerance))
        return false;
    q[1] = ZR_FromHost(begin);
    q[2] = ZR_FromHost(end);
    // When the eave ran against the pivot line, both pairs are swapped so that Q0 still comes
    // before Q1 and Q3 still comes after Q2 in the new direction.
    if (e < 0.0) {
        std::swap(q[0], q[3]);
        std::swap(q[1], q[2]);
    }
    return true;
}

ZR_GutterShape ZR_ShapeOfGutter(const ZR_EaveCorners& corners, double halfSize)
{
    const ZR_Coord* q = corners.q;
    ZR_GutterShape shape;
    shape.length = Geometry::Dist(ZR_ToHost(q[1]), ZR_ToHost(q[2]));
    shape.angle = Geometry::ComputeFi(ZR_ToHost(q[1]), ZR_ToHost(q[2]));
    shape.leftCapAngle = CapAngle(q[1], q[2], q[0]);
    shape.rightCapAngle = CapAngle(q[2], q[1], q[3]);
    // An angle within 1e-5 degrees of 0 counts as a straight end.
    shape.leftCap = std::fabs(shape.leftCapAngle) < StraightCapTolerance ? 1 : 0;
    shape.rightCap = std::fabs(shape.rightCapAngle) < StraightCapTolerance ? 1 : 0;
    // u points from Q2 to Q1, so (-u.y, u.x) points to the right of Q1 -> Q2. For Q1 = (0,0) and
    // Q2 = (4,0), u is (-1,0) and the position is (0,-halfSize).
    const Geometry::Vector u = Geometry::UnitVector(ZR_ToHost(ZR_CoordSub(q[1], q[2])));
    shape.position = ZR_Coord(q[1].x - halfSize * u.y, q[1].y + halfSize * u.x);
    return shape;
}

ZR_DrainPlacement ZR_PlaceDrain(const ZR_Coord& click, const ZR_Coord& gutterPosition, double gutterAngle, double r)
{
    ZR_DrainPlacement placement;
    // t is the click's signed distance from the axis, positive on its left. For an angle of 0, a
    // position of (0,0) and a click at (2,-0.5), t is -0.5, so the angle turns by pi and t becomes
    // 0.5.
    double t = std::cos(gutterAngle) * (click.y - gutterPosition.y) + std::sin(gutterAngle) * (gutterPosition.x - click.x);
    placement.angle = gutterAngle;
    if (t < 0.0) {
        placement.angle = gutterAngle + Pi;
        t = std::fabs(t);
    }
    placement.outletOffset = t - r;
    // Moves the click by r along the right normal of the final angle, which points towards the
    // axis. For an angle of 0, a click at (2,0.5) and r = 0.05, the position is (2,0.45).
    placement.position = ZR_Coord(click.x + r * std::sin(placement.angle), click.y - r * std::cos(placement.angle));
    return placement;
}

double ZR_DistanceAlongGutter(const ZR_Coord& click, const ZR_Coord& gutterPosition, double gutterAngle)
{
    return std::fabs(std::sin(gutterAngle) * (click.y - gutterPosition.y) +
                     std::cos(gutterAngle) * (click.x - gutterPosition.x));
}

ZR_Coord ZR_ClickWithinGutter(const ZR_Coord& click, const ZR_Coord& gutterPosition, double gutterAngle,
                              double gutterLength)
{
    const double c = std::cos(gutterAngle);
    const double s = std::sin(gutterAngle);
    const double along = s * (click.y - gutterPosition.y) + c * (click.x - gutterPosition.x);
    // A negative gutter length is treated as 0.
    const double within = std::clamp(along, 0.0, gutterLength > 0.0 ? gutterLength : 0.0);
    if (within == along)
        return click;
    // With a length of 5 and along at 6.2, the click moves back 1.2 along the axis.
    return ZR_Coord(click.x + (within - along) * c, click.y + (within - along) * s);
}

// The elbow's angle is degrees, as the part holds it.
double ZR_PipeLength(const ZR_DrainPipe& pipe)
{
    double length = pipe.height - (pipe.outletUpper + pipe.outletMiddle + pipe.outletLower);
    if (pipe.headLeader)
        length -= pipe.headLeaderHeight;
    if (pipe.elbow) {
        const double e = pipe.elbowAngleDegrees * Pi / 180.0;
        // An elbow at 0 degrees removes only its lower and upper lengths, because sin(0) cancels
        // the cross size.
        length -= pipe.crossSize * std::sin(e) + std::cos(e) * pipe.elbowLower + pipe.elbowUpper;
    }
    return length;
}
