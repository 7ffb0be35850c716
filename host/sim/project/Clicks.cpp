#include "Clicks.hpp"

#include <cmath>
#include <limits>
#include <vector>

#include "ElementStore.hpp"
#include "ProjectArea.hpp"
#include "WallJoins.hpp"

namespace sim::project {
namespace {

using namespace Geometry;

Int32 ClickNeig(Int32 typeID) { return typeID == HostRoofID ? HostNeig_RoofEdge : ElementNeig(typeID); }

bool IsEdgeNeig(Int32 neigID)
{
    return neigID == HostNeig_RoofEdge || neigID == HostNeig_PolyLine || neigID == HostNeig_Zone ||
           neigID == HostNeig_Slab || neigID == HostNeig_Hatch;
}

Edge StraightEdge(const HostCoord& begin, const HostCoord& end, Int32 firstVertex = 0)
{
    Edge edge;
    edge.firstVertex = firstVertex;
    edge.segment = {begin, end};
    return edge;
}

// The edge nearest to the point among those within HitTolerance, and where the click lands on it:
// on an end of the edge when that end is within HitTolerance, else on the nearest point of the edge.
// Of edges at the same distance the first counts.
struct EdgeSnap {
    bool found = false;
    Edge edge{};
    HostCoord point{};
};

EdgeSnap SnapToEdges(const std::vector<Edge>& edges, const HostCoord& point)
{
    EdgeSnap snap;
    double best = std::numeric_limits<double>::infinity();
    for (const Edge& edge : edges) {
        HostCoord nearest = NearestOnEdge(edge, point);
        double distance = Dist(nearest, point);
        if (distance > HitTolerance || distance >= best)
            continue;
        best = distance;
        snap = {true, edge, nearest};
    }
    if (!snap.found)
        return snap;
    double toBegin = Dist(point, snap.edge.segment.c1);
    double toEnd = Dist(point, snap.edge.segment.c2);
    if (std::min(toBegin, toEnd) <= HitTolerance)
        snap.point = toBegin <= toEnd ? snap.edge.segment.c1 : snap.edge.segment.c2;
    return snap;
}

// The element's (or else its roof planes') polygon edges under the point.
EdgeSnap SnapToPolygon(const StoredElement& element, const HostCoord& point)
{
    EdgeSnap snap = SnapToEdges(PolygonEdges(element.memo), point);
    for (size_t i = 0; !snap.found && i < element.planes.size(); ++i)
        snap = SnapToEdges(PolygonEdges(element.planes[i].memo), point);
    return snap;
}

// The lines a click can land on of an element that has no polygon.
std::vector<Edge> LineEdges(const ProjectState& state, const StoredElement& element)
{
    std::vector<Edge> edges;
    switch (element.Type()) {
        case HostWindowID:
        case HostDoorID: {
            HostCoord ends[2];
            if (OpeningEnds(state, element, ends))
                edges.push_back(StraightEdge(ends[0], ends[1]));
            break;
        }
        case HostCutPlaneID: {
            const auto& line = element.memo.sectionCoords;
            for (size_t i = 0; i + 1 < line.size(); i += 2)
                edges.push_back(StraightEdge(line[i], line[i + 1]));
            break;
        }
        default: break;
    }
    return edges;
}

bool HasPolygon(const StoredElement& element) { return element.memo.HasPolygon() || !element.planes.empty(); }

// Whether a click at the point hits the element, and where it lands.
bool Hits(const ProjectState& state, const StoredElement& element, const HostCoord& point, Click* click)
{
    click->neig = HostNeig{};
    click->neig.neigID = ClickNeig(element.Type());
    click->neig.guid = element.Guid();
    click->point = point;
    if (element.Type() == HostWallID) {
        EdgeSnap snap = SnapToEdges(OutlineEdges(JoinedOutlineOfWall(state, element)), point);
        if (snap.found)
            click->point = snap.point;
        return snap.found || WallBodyContains(element.record.wall, point);
    }
    if (element.Type() == HostWindowID || element.Type() == HostDoorID || element.Type() == HostCutPlaneID) {
        EdgeSnap snap = SnapToEdges(LineEdges(state, element), point);
        if (snap.found && element.Type() != HostCutPlaneID)
            snap.point = NearestOnEdge(snap.edge, point);  // an opening's ends are no vertices
        click->point = snap.found ? snap.point : point;
        return snap.found;
    }
    if (HasPolygon(element)) {
        EdgeSnap snap = SnapToPolygon(element, point);
        if (!snap.found)
            return false;
        click->point = snap.point;
        if (IsEdgeNeig(click->neig.neigID))
            click->neig.inIndex = snap.edge.firstVertex;
        return true;
    }
    std::optional<HostCoord> reference = ReferencePoint(state, element);
    if (!reference || Dist(*reference, point) > HitTolerance)
        return false;
    click->point = *reference;
    return true;
}

}  // namespace

Click ClickOn(const ProjectState& state, const StoredElement& element, const HostCoord& point)
{
    Click click;
    if (!Hits(state, element, point, &click))
        click.point = point;  // the user named the element: the neig stands, the point is not on it
    return click;
}

bool FilterAllows(const HostNeigFilter& filter, Int32 neigID)
{
    if (neigID < 0 || neigID >= 128)
        return false;
    return (filter.bits[neigID / 32] & (1u << (neigID % 32))) != 0;
}

Click HitTest(const ProjectState& state, const HostCoord& point, const HostNeigFilter* filter)
{
    for (auto it = state.order.rbegin(); it != state.order.rend(); ++it) {
        const StoredElement& element = state.elements.at(*it);
        if (!(element.database == state.currentDatabase) || !PassesFilter(state, element, HostFilt_OnVisLayer, 0))
            continue;
        if (filter != nullptr && !FilterAllows(*filter, ClickNeig(element.Type())))
            continue;
        Click click;
        if (Hits(state, element, point, &click))
            return click;
    }
    Click nothing;
    nothing.point = point;
    return nothing;
}

}  // namespace sim::project
