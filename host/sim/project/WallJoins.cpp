#include "WallJoins.hpp"

#include <cmath>
#include <optional>
#include <vector>

namespace sim::project {
namespace {

using namespace Geometry;

// A side of a wall taken as a whole line or circle.
struct SideCurve {
    bool isCircle = false;
    Sector line{};       // two points of the line
    HostCoord centre{};
    double r = 0.0;
};

bool IsCurved(const HostWallRecord& wall) { return std::fabs(wall.arcAngle) > Eps; }

HostCoord CentreOf(const HostWallRecord& wall) { return SetGenArc(wall.begC, wall.endC, wall.arcAngle).origo; }

// Side 0 is side A (corners 1 and 2), side 1 side B (corners 3 and 4).
SideCurve SideOf(const HostWallRecord& wall, const WallOutline& outline, int side)
{
    SideCurve curve;
    const HostCoord& begin = outline.corners[1 + 2 * side];
    const HostCoord& end = outline.corners[2 + 2 * side];
    if (!IsCurved(wall)) {
        curve.line = {begin, end};
        return curve;
    }
    curve.isCircle = true;
    curve.centre = CentreOf(wall);
    curve.r = Dist(curve.centre, begin);
    return curve;
}

std::vector<HostCoord> LineCircle(const Sector& line, const HostCoord& centre, double r)
{
    Vector d = UnitVector(SubVectors(line.c2, line.c1));
    if (LenVector(d) == 0.0)
        return {};
    double foot = MulsVectors(SubVectors(centre, line.c1), d);
    HostCoord nearest = AddVectors(line.c1, MulVector(d, foot));
    double distance = Dist(nearest, centre);
    if (distance > r)
        return {};
    double half = std::sqrt(r * r - distance * distance);
    return {AddVectors(nearest, MulVector(d, -half)), AddVectors(nearest, MulVector(d, half))};
}

std::vector<HostCoord> CircleCircle(const SideCurve& a, const SideCurve& b)
{
    Vector between = SubVectors(b.centre, a.centre);
    double d = LenVector(between);
    if (d < Eps || d > a.r + b.r || d < std::fabs(a.r - b.r))
        return {};
    double along = (a.r * a.r - b.r * b.r + d * d) / (2.0 * d);
    double h = std::sqrt(std::max(0.0, a.r * a.r - along * along));
    Vector u = MulVector(between, 1.0 / d);
    HostCoord foot = AddVectors(a.centre, MulVector(u, along));
    return {AddVectors(foot, MulVector(NormVector(u), h)), AddVectors(foot, MulVector(NormVector(u), -h))};
}

std::vector<HostCoord> Meetings(const SideCurve& a, const SideCurve& b)
{
    if (a.isCircle && b.isCircle)
        return CircleCircle(a, b);
    if (a.isCircle)
        return LineCircle(b.line, a.centre, a.r);
    if (b.isCircle)
        return LineCircle(a.line, b.centre, b.r);
    HostCoord at{};
    if (!XLinesEps(a.line, b.line, &at, 1e-6))
        return {};
    return {at};
}

// The middle of the wall's reference line (of its arc, when curved).
HostCoord MiddleOfWall(const HostWallRecord& wall)
{
    if (!IsCurved(wall))
        return MiddleCoord(wall.begC, wall.endC);
    const GenArc reference = SetGenArc(wall.begC, wall.endC, wall.arcAngle);
    return PointAlongWall(wall, reference.r * std::fabs(wall.arcAngle) / 2.0);
}

// The end of a wall's side that is being joined.
struct SideEnd {
    HostCoord squareCorner;  // where the side ends before the join
    HostCoord wallPoint;     // the middle of the wall's reference line: it lies on the wall's side of the other wall
    double inward = 0.0;     // a curved side: the way its arc turns from the corner into the wall (+1 counter-clockwise)
};

// Which side of a line or circle a point lies on, by the sign: left of the line, outside the circle.
double SideOfCurve(const SideCurve& curve, const HostCoord& point)
{
    if (curve.isCircle)
        return Dist(curve.centre, point) - curve.r;
    return MulvVectors(SubVectors(curve.line.c2, curve.line.c1), SubVectors(point, curve.line.c1));
}

// The angle turned around the centre from one point to another the given way round (+1
// counter-clockwise), in [0, 2 pi); a point a hair short of `from` counts as at it.
double TurnFrom(const HostCoord& centre, const HostCoord& from, const HostCoord& to, double way)
{
    constexpr double FullTurn = 2.0 * PI;
    double turn = std::fmod(way * (ComputeFi(centre, to) - ComputeFi(centre, from)), FullTurn);
    if (turn < 0.0)
        turn += FullTurn;
    return turn > FullTurn - 1e-9 ? turn - FullTurn : turn;
}

// Where the side meets the other wall's side, within reach of the side's square corner (nearly
// parallel sides meet too far away to join). A straight side keeps the meeting nearest its corner. A
// curved side meets a line or circle twice, often at much the same distance from its corner; it
// keeps the meeting where it comes out of the other wall: the first along its own arc from the
// corner into the wall when the corner lies within the other wall (the side is cut short), else the
// first back from the corner (the side is lengthened to reach the other wall).
std::optional<HostCoord> JoinedCorner(const SideCurve& side, const SideCurve& otherSide, const SideEnd& end,
                                      double reach)
{
    const double wallSide = SideOfCurve(otherSide, end.wallPoint);
    const bool byTurn = side.isCircle && wallSide != 0.0;
    const double way = SideOfCurve(otherSide, end.squareCorner) * wallSide < 0.0 ? end.inward : -end.inward;
    auto rank = [&](const HostCoord& meeting) {
        return byTurn ? TurnFrom(side.centre, end.squareCorner, meeting, way) : Dist(meeting, end.squareCorner);
    };
    std::optional<HostCoord> best;
    for (const HostCoord& candidate : Meetings(side, otherSide)) {
        if (Dist(candidate, end.squareCorner) > reach)
            continue;
        if (!best || rank(candidate) < rank(*best))
            best = candidate;
    }
    return best;
}

// How far to the left of the wall's reference line (begin to end) the point lies.
double LeftDistance(const HostWallRecord& wall, const HostCoord& point)
{
    if (!IsCurved(wall))
        return MulvVectors(UnitVector(SubVectors(wall.endC, wall.begC)), SubVectors(point, wall.begC));
    GenArc reference = SetGenArc(wall.begC, wall.endC, wall.arcAngle);
    double outward = Dist(reference.origo, point) - reference.r;
    return wall.arcAngle > 0 ? -outward : outward;
}

// The angle a curved side turns by from its begin to its end, the way the wall turns.
double TurnAngle(const HostCoord& centre, const HostCoord& begin, const HostCoord& end, double wallAngle)
{
    double turn = ComputeFi(centre, end) - ComputeFi(centre, begin);
    if (wallAngle > 0)
        return turn <= 0.0 ? turn + 2.0 * PI : turn;
    return turn >= 0.0 ? turn - 2.0 * PI : turn;
}

// Joins one end of the wall (0 its begin, 1 its end) to the first wall whose body holds that end.
void JoinEnd(const ProjectState& state, const StoredElement& wall, int end, WallOutline* outline)
{
    const HostWallRecord& record = wall.record.wall;
    const WallOutline square = OutlineOfWall(record);
    const HostCoord& endPoint = end == 0 ? record.begC : record.endC;
    const HostCoord& farPoint = end == 0 ? record.endC : record.begC;
    for (const GS::Guid& guid : state.order) {
        const StoredElement& other = state.elements.at(guid);
        if (guid == wall.Guid() || other.Type() != HostWallID || !CanMeet(wall, other))
            continue;
        const HostWallRecord& join = other.record.wall;
        if (!WallBodyContains(join, endPoint))
            continue;
        const WallOutline otherSquare = OutlineOfWall(join);
        const double reach = std::fabs(record.thickness) + std::fabs(join.thickness);
        const int otherEnd = Dist(join.begC, endPoint) <= Dist(join.endC, endPoint) ? 0 : 1;
        const HostCoord& otherEndPoint = otherEnd == 0 ? join.begC : join.endC;
        const bool corner = WallBodyContains(record, otherEndPoint) && Dist(otherEndPoint, endPoint) <= reach + HitTolerance;
        int otherSides[2];
        if (corner) {
            // Running through the corner keeps the left side on the left: this wall's side A is on
            // the left towards its end, the other's side A on the left away from its begin.
            const bool sameSide = (end == 1) == (otherEnd == 0);
            otherSides[0] = sameSide ? 0 : 1;
            otherSides[1] = sameSide ? 1 : 0;
        } else {
            // The face that this wall comes from.
            const double left = LeftDistance(join, farPoint);
            const double faceA = join.offset;
            const double faceB = join.offset - join.thickness;
            otherSides[0] = otherSides[1] = std::fabs(left - faceA) <= std::fabs(left - faceB) ? 0 : 1;
        }
        const double inward = (record.arcAngle > 0.0 ? 1.0 : -1.0) * (end == 0 ? 1.0 : -1.0);
        const HostCoord middle = MiddleOfWall(record);
        for (int side = 0; side < 2; ++side) {
            const int index = 1 + 2 * side + end;
            std::optional<HostCoord> joined = JoinedCorner(SideOf(record, square, side),
                                                           SideOf(join, otherSquare, otherSides[side]),
                                                           {square.corners[index], middle, inward},
                                                           10.0 * reach + HitTolerance);
            if (joined)
                outline->corners[index] = *joined;
        }
        return;
    }
}

}  // namespace

bool CanMeet(const StoredElement& wall, const StoredElement& other)
{
    return other.database == wall.database && other.record.header.floorInd == wall.record.header.floorInd;
}

WallMeeting MeetingOf(const HostWallRecord& wall, const HostWallRecord& other)
{
    const double reach = std::fabs(wall.thickness) + HitTolerance;
    for (const HostCoord& end : {other.begC, other.endC}) {
        if (!WallBodyContains(wall, end))
            continue;
        if (Dist(end, wall.begC) <= reach)
            return WallMeeting_AtBegin;
        if (Dist(end, wall.endC) <= reach)
            return WallMeeting_AtEnd;
        return WallMeeting_AlongSide;
    }
    if (WallBodyContains(other, wall.begC))
        return WallMeeting_AtBegin;
    if (WallBodyContains(other, wall.endC))
        return WallMeeting_AtEnd;
    for (const Edge& edge : OutlineEdges(OutlineOfWall(wall)))
        for (const Edge& otherEdge : OutlineEdges(OutlineOfWall(other)))
            if (EdgesMeet(edge, otherEdge))
                return WallMeeting_Crossing;
    return WallMeeting_None;
}

WallOutline JoinedOutlineOfWall(const ProjectState& state, const StoredElement& wall)
{
    WallOutline outline = OutlineOfWall(wall.record.wall);
    JoinEnd(state, wall, 0, &outline);
    JoinEnd(state, wall, 1, &outline);
    if (outline.isArc) {
        const HostCoord centre = CentreOf(wall.record.wall);
        for (int side = 0; side < 2; ++side)
            outline.arcAngles[side] = TurnAngle(centre, outline.corners[1 + 2 * side], outline.corners[2 + 2 * side],
                                                wall.record.wall.arcAngle);
    }
    return outline;
}

}  // namespace sim::project
