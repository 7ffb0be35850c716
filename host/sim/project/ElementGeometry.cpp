#include "ElementGeometry.hpp"

#include <cmath>

#include "ElementStore.hpp"
#include "ProjectArea.hpp"

namespace sim::project {
namespace {

using namespace Geometry;

Int32 ClickNeig(Int32 typeID) { return typeID == HostRoofID ? HostNeig_RoofEdge : ElementNeig(typeID); }

bool IsEdgeNeig(Int32 neigID)
{
    return neigID == HostNeig_RoofEdge || neigID == HostNeig_PolyLine || neigID == HostNeig_Zone ||
           neigID == HostNeig_Slab || neigID == HostNeig_Hatch;
}

// The first vertex of the edge under the point, among the element's (or its roof planes') edges.
Int32 EdgeIndexAt(const StoredElement& element, const HostCoord& point)
{
    auto search = [&](const StoredMemo& memo) -> Int32 {
        for (const Edge& edge : PolygonEdges(memo))
            if (EdgeContains(edge, point, HitTolerance))
                return edge.firstVertex;
        return 0;
    };
    if (Int32 index = search(element.memo); index != 0)
        return index;
    for (const RoofPlane& plane : element.planes)
        if (Int32 index = search(plane.memo); index != 0)
            return index;
    return 0;
}

bool Hits(const ProjectState& state, const StoredElement& element, const HostCoord& point)
{
    switch (element.Type()) {
        case HostWallID: return WallBodyContains(element.record.wall, point);
        case HostWindowID:
        case HostDoorID: {
            HostCoord ends[2];
            return OpeningEnds(state, element, ends) &&
                   IsSectorPointIntersect({ends[0], ends[1]}, point, 1, 1, HitTolerance);
        }
        case HostCutPlaneID: {
            const auto& line = element.memo.sectionCoords;
            for (size_t i = 0; i + 1 < line.size(); i += 2)
                if (IsSectorPointIntersect({line[i], line[i + 1]}, point, 1, 1, HitTolerance))
                    return true;
            return false;
        }
        default:
            break;
    }
    if (element.memo.HasPolygon() || !element.planes.empty())
        return EdgeIndexAt(element, point) != 0;
    std::optional<HostCoord> reference = ReferencePoint(state, element);
    return reference && Dist(*reference, point) <= HitTolerance;
}

}  // namespace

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
    if (edge.isArc && edge.arc.r > 0.0)
        return IsGenArcPointOn(edge.arc, point, tolerance);
    return IsSectorPointIntersect(edge.segment, point, 1, 1, tolerance);
}

WallOutline OutlineOfWall(const HostWallRecord& wall)
{
    WallOutline outline;
    const double sideA = wall.offset;
    const double sideB = wall.offset - wall.thickness;
    outline.isArc = std::fabs(wall.arcAngle) > Eps;
    outline.arcAngle = wall.arcAngle;
    if (!outline.isArc) {
        Sector reference{wall.begC, wall.endC};
        Sector a = CalcWithSector(reference, sideA);
        Sector b = CalcWithSector(reference, sideB);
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

bool WallBodyContains(const HostWallRecord& wall, const HostCoord& point)
{
    WallOutline outline = OutlineOfWall(wall);
    if (!outline.isArc) {
        // The body's centre line runs between the middles of the two ends.
        double half = std::fabs(wall.thickness) * 0.5;
        HostCoord middleBegin = MiddleCoord(outline.corners[1], outline.corners[3]);
        HostCoord middleEnd = MiddleCoord(outline.corners[2], outline.corners[4]);
        return IsSectorPointIntersect({middleBegin, middleEnd}, point, 1, 1, half + HitTolerance);
    }
    GenArc sideA = SetGenArc(outline.corners[1], outline.corners[2], outline.arcAngle);
    GenArc sideB = SetGenArc(outline.corners[3], outline.corners[4], outline.arcAngle);
    double distance = Dist(sideA.origo, point);
    double low = std::min(sideA.r, sideB.r) - HitTolerance;
    double high = std::max(sideA.r, sideB.r) + HitTolerance;
    return distance >= low && distance <= high && ValidGenArcPointEps(sideA, point, HitTolerance);
}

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
    const double half = opening.record.window.width * 0.5;
    ends[0] = PointAlongWall(wall->record.wall, opening.record.window.objLoc - half);
    ends[1] = PointAlongWall(wall->record.wall, opening.record.window.objLoc + half);
    return true;
}

std::optional<HostCoord> ReferencePoint(const ProjectState& state, const StoredElement& element)
{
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
    if (element.memo.VertexCount() >= 1)
        return element.memo.coords[1];
    if (!element.memo.sectionCoords.empty())
        return element.memo.sectionCoords[0];
    return std::nullopt;
}

HostNeig NeigAt(const ProjectState&, const StoredElement& element, const HostCoord& point)
{
    HostNeig neig{};
    neig.neigID = ClickNeig(element.Type());
    neig.guid = element.Guid();
    if (IsEdgeNeig(neig.neigID))
        neig.inIndex = EdgeIndexAt(element, point);
    return neig;
}

bool FilterAllows(const HostNeigFilter& filter, Int32 neigID)
{
    if (neigID < 0 || neigID >= 128)
        return false;
    return (filter.bits[neigID / 32] & (1u << (neigID % 32))) != 0;
}

HostNeig HitTest(const ProjectState& state, const HostCoord& point, const HostNeigFilter* filter)
{
    for (auto it = state.order.rbegin(); it != state.order.rend(); ++it) {
        const StoredElement& element = state.elements.at(*it);
        if (!(element.database == state.currentDatabase) || !PassesFilter(state, element, HostFilt_OnVisLayer, 0))
            continue;
        if (filter != nullptr && !FilterAllows(*filter, ClickNeig(element.Type())))
            continue;
        if (Hits(state, element, point))
            return NeigAt(state, element, point);
    }
    return HostNeig{};
}

}  // namespace sim::project
