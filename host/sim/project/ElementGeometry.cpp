/*
 * Computes plan geometry for stored elements: it splits polygon memos into straight or arc edges,
 * builds a wall's corner outline from its reference line, offset and thickness, tests hits against
 * edges and wall bodies, and places windows and doors along their owner wall. The Edge and
 * WallOutline structs carry data between the functions. OutlineOfWall feeds OutlineEdges and
 * WallBodyContains, PointAlongWall feeds OpeningEnds, and OpeningEnds feeds ReferencePoint. All of
 * the work uses the Geometry library's vector, sector and general-arc helpers and its Eps.
 */
#include "ElementGeometry.hpp"

#include <algorithm>
#include <cmath>


namespace sim::project {

using namespace Geometry;

// Coordinates are 1-based and pends lists each part's last vertex after a leading 0; without
// pends, one part covers 1..n. Each edge runs from j to j+1 for j from prev+1 up to end-1.
// Example: pends {0,4,8} gives edges starting at vertices 1, 2, 3 and 5, 6, 7. The first arc whose
// begIndex equals j makes that edge an arc, and its endIndex is not checked.
std::vector<Edge> PolygonEdges(const StoredMemo& memo)
{
    std::vector<Edge> edges;
    const Int32 n = memo.VertexCount();
    std::vector<Int32> ends = memo.pends.empty() ? std::vector<Int32>{0, n} : memo.pends;
    for (size_t part = 1; part < ends.size(); ++part) {
        for (Int32 j = ends[part - 1] + 1; j < ends[part] && j < n; ++j) {
            Edge edge;
            edge.firstVertex = j;
            edge.segment = {memo.coords[static_cast<size_t>(j)], memo.coords[static_cast<size_t>(j + 1)]};
            for (const HostPolyArc& arc : memo.arcs) {
                if (arc.begIndex == j) {
                    edge.isArc = true;
                    edge.arc = SetGenArc(edge.segment.c1, edge.segment.c2, arc.arcAngle);
                    break;
                }
            }
            edges.push_back(edge);
        }
    }
    return edges;
}

bool EdgeContains(const Edge& edge, const HostCoord& point, double tolerance)
{
    // An arc of zero radius is tested as its chord.
    if (edge.isArc && edge.arc.r > 0.0)
        return IsGenArcPointOn(edge.arc, point, tolerance);
    return IsSectorPointIntersect(edge.segment, point, 1, 1, tolerance);
}

// On an arc, a point within the arc's angular span is projected radially onto the circle.
// Otherwise, or at the centre where there is no direction, the nearer end wins.
HostCoord NearestOnEdge(const Edge& edge, const HostCoord& point)
{
    const HostCoord& begin = edge.segment.c1;
    const HostCoord& end = edge.segment.c2;
    if (edge.isArc && edge.arc.r > 0.0) {
        Vector outward = UnitVector(SubVectors(point, edge.arc.origo));
        if (LenVector(outward) > 0.0 && ValidGenArcPoint(edge.arc, point))
            return AddVectors(edge.arc.origo, MulVector(outward, edge.arc.r));
        return Dist(point, begin) <= Dist(point, end) ? begin : end;
    }
    Vector d = SubVectors(end, begin);
    double lengthSquared = MulsVectors(d, d);
    if (lengthSquared < Eps * Eps)
        return begin;
    // The projection parameter is clamped to the segment. Example: begin (0,0), end (4,0), point
    // (5,3): t = 20/16 = 1.25, clamped to 1, gives (4,0). A point at (1,3) gives t = 0.25 and
    // (1,0).
    double t = std::clamp(MulsVectors(SubVectors(point, begin), d) / lengthSquared, 0.0, 1.0);
    return AddVectors(begin, MulVector(d, t));
}

// Side A lies offset to the left of the reference line and side B lies thickness further right.
// Example: offset 0 and thickness 0.3 put side A on the line and side B 0.3 to its right. Both
// sides keep the wall's arcAngle.
WallOutline OutlineOfWall(const HostWallRecord& wall)
{
    WallOutline outline;
    const double sideA = wall.offset;
    const double sideB = wall.offset - wall.thickness;
    outline.isArc = std::fabs(wall.arcAngle) > Eps;
    outline.arcAngles[0] = outline.arcAngles[1] = wall.arcAngle;
    if (!outline.isArc) {
        Sector reference{wall.begC, wall.endC};
        // The sides lie to the left of the reference line; the segment offset moves to the right.
        Sector a = CalcWithSector(reference, -sideA);
        Sector b = CalcWithSector(reference, -sideB);
        outline.corners[1] = a.c1;
        outline.corners[2] = a.c2;
        outline.corners[3] = b.c1;
        outline.corners[4] = b.c2;
        return outline;
    }
    // Concentric sides: a point to the left of a counter-clockwise arc lies nearer its centre.
    GenArc reference = SetGenArc(wall.begC, wall.endC, wall.arcAngle);
    const double towardsCentre = wall.arcAngle > 0 ? 1.0 : -1.0;
    auto radial = [&](const HostCoord& p, double leftShift) {
        Vector outward = UnitVector(SubVectors(p, reference.origo));
        return AddVectors(p, MulVector(outward, -towardsCentre * leftShift));
    };
    outline.corners[1] = radial(wall.begC, sideA);
    outline.corners[2] = radial(wall.endC, sideA);
    outline.corners[3] = radial(wall.begC, sideB);
    outline.corners[4] = radial(wall.endC, sideB);
    return outline;
}

// The two end edges stay straight even for a curved wall; only the sides become arcs, each with
// its own angle.
std::vector<Edge> OutlineEdges(const WallOutline& outline)
{
    const HostCoord* c = outline.corners;
    std::vector<Edge> edges(4);
    edges[0].segment = {c[1], c[2]};
    edges[1].segment = {c[3], c[4]};
    edges[2].segment = {c[1], c[3]};
    edges[3].segment = {c[2], c[4]};
    for (size_t side = 0; outline.isArc && side < 2; ++side) {
        edges[side].isArc = true;
        edges[side].arc = SetGenArc(edges[side].segment.c1, edges[side].segment.c2, outline.arcAngles[side]);
    }
    return edges;
}

bool EdgesMeet(const Edge& a, const Edge& b)
{
    // This fixed tolerance is independent of HitTolerance. An arc of zero radius counts as its
    // chord.
    constexpr double tolerance = 1e-7;
    const bool arcA = a.isArc && a.arc.r > 0.0;
    const bool arcB = b.isArc && b.arc.r > 0.0;
    if (arcA && arcB)
        return XGenArcsEps(a.arc, b.arc, nullptr, nullptr, tolerance) > 0;
    if (arcA)
        return XGenArcSectorEps(a.arc, b.segment, nullptr, nullptr, tolerance) != 0;
    if (arcB)
        return XGenArcSectorEps(b.arc, a.segment, nullptr, nullptr, tolerance) != 0;
    return XSectors(a.segment, b.segment, 1, nullptr);
}

bool WallBodyContains(const HostWallRecord& wall, const HostCoord& point)
{
    WallOutline outline = OutlineOfWall(wall);
    // The straight case treats the body as a band of half the thickness around the centre line,
    // widened by HitTolerance on every side. Example: thickness 0.3 allows 0.16 across, so a point
    // 0.155 off the line at t = 2 on a 5-long wall is inside. A zero-length wall becomes a disc.
    if (!outline.isArc) {
        // The body's centre line runs between the middles of the two ends.
        double half = std::fabs(wall.thickness) * 0.5;
        HostCoord middleBegin = MiddleCoord(outline.corners[1], outline.corners[3]);
        HostCoord middleEnd = MiddleCoord(outline.corners[2], outline.corners[4]);
        Vector along = SubVectors(middleEnd, middleBegin);
        double length = LenVector(along);
        Vector toPoint = SubVectors(point, middleBegin);
        if (length < Eps)
            return LenVector(toPoint) <= half + HitTolerance;
        Vector u = MulVector(along, 1.0 / length);
        double t = MulsVectors(u, toPoint);
        return std::fabs(MulvVectors(u, toPoint)) <= half + HitTolerance && t >= -HitTolerance &&
               t <= length + HitTolerance;
    }
    // The sides are concentric, so side A's centre serves both. The point must lie between the two
    // radii and within side A's angular span.
    GenArc sideA = SetGenArc(outline.corners[1], outline.corners[2], outline.arcAngles[0]);
    GenArc sideB = SetGenArc(outline.corners[3], outline.corners[4], outline.arcAngles[1]);
    double distance = Dist(sideA.origo, point);
    double low = std::min(sideA.r, sideB.r) - HitTolerance;
    double high = std::max(sideA.r, sideB.r) + HitTolerance;
    return distance >= low && distance <= high && ValidGenArcPointEps(sideA, point, HitTolerance);
}

// The distance is not clamped: negative values or ones past the end extrapolate along the line or
// circle. On an arc the turn is distance/r radians, signed by the sweep. Example: r = 2 and
// distance 1 give 0.5 rad.
HostCoord PointAlongWall(const HostWallRecord& wall, double distance)
{
    if (std::fabs(wall.arcAngle) <= Eps) {
        Vector u = UnitVector(SubVectors(wall.endC, wall.begC));
        return AddVectors(wall.begC, MulVector(u, distance));
    }
    GenArc arc = SetGenArc(wall.begC, wall.endC, wall.arcAngle);
    double start = ComputeFi(arc.origo, wall.begC);
    double turn = (wall.arcAngle > 0 ? 1.0 : -1.0) * distance / arc.r;
    return {arc.origo.x + arc.r * std::cos(start + turn), arc.origo.y + arc.r * std::sin(start + turn)};
}

bool OpeningEnds(const ProjectState& state, const StoredElement& opening, HostCoord ends[2])
{
    const StoredElement* wall = state.Find(opening.record.window.owner);
    if (wall == nullptr || wall->Type() != HostWallID)
        return false;
    // objLoc is the opening's middle measured from the wall's begin. Example: objLoc 2 and width
    // 0.9 give ends at 1.55 and 2.45.
    const double half = opening.record.window.width * 0.5;
    ends[0] = PointAlongWall(wall->record.wall, opening.record.window.objLoc - half);
    ends[1] = PointAlongWall(wall->record.wall, opening.record.window.objLoc + half);
    return true;
}

std::optional<HostCoord> ReferencePoint(const ProjectState& state, const StoredElement& element)
{
    // A wall uses the middle of its begin–end chord, even when curved. An opening without a wall
    // has no point.
    switch (element.Type()) {
        case HostObjectID:
        case HostLampID: return element.record.object.pos;
        case HostTextID: return element.record.text.loc;
        case HostWallID: return MiddleCoord(element.record.wall.begC, element.record.wall.endC);
        case HostWindowID:
        case HostDoorID: {
            HostCoord ends[2];
            if (OpeningEnds(state, element, ends))
                return MiddleCoord(ends[0], ends[1]);
            return std::nullopt;
        }
        default: break;
    }
    // Other types fall back to polygon vertex 1, then to the first section-line point.
    if (element.memo.VertexCount() >= 1)
        return element.memo.coords[1];
    if (!element.memo.sectionCoords.empty())
        return element.memo.sectionCoords[0];
    return std::nullopt;
}

}  // namespace sim::project
