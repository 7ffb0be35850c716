// Plan geometry of stored elements: polygon edges, wall outlines, where openings end and
// reference points.
#pragma once
#include <optional>
#include <vector>

#include "HostAPI/Geometry.h"
#include "HostAPI/Input.h"
#include "ProjectState.hpp"

namespace sim::project {

// Clicks hit what passes within this distance.
constexpr double HitTolerance = 0.01;

struct Edge {
    Int32 firstVertex;  // the edge runs from this vertex to the next
    bool isArc = false;
    Geometry::Sector segment{};
    Geometry::GenArc arc{};
};

// The edges of a polygon memo, part by part (an arc entry that starts at a vertex makes that
// edge an arc).
std::vector<Edge> PolygonEdges(const StoredMemo& memo);
bool EdgeContains(const Edge& edge, const HostCoord& point, double tolerance);
// The point of the edge nearest to the point.
HostCoord NearestOnEdge(const Edge& edge, const HostCoord& point);

// The outline of a wall: corners 1 to 4 (index 0 unused; side A runs from corner 1 to 2, side B
// from 3 to 4) and, for a curved wall, the angles the two sides turn by.
struct WallOutline {
    HostCoord corners[5]{};
    bool isArc = false;
    double arcAngles[2]{};  // side A, side B
};
// The wall's own outline, with square ends (WallJoins.hpp gives the outline joined to other walls).
WallOutline OutlineOfWall(const HostWallRecord& wall);
// The four edges of a wall outline: side A, side B, the begin end and the far end.
std::vector<Edge> OutlineEdges(const WallOutline& outline);
// Whether two edges meet (their ends included).
bool EdgesMeet(const Edge& a, const Edge& b);
// Whether the point lies within the wall's body (between its sides, with the hit tolerance).
bool WallBodyContains(const HostWallRecord& wall, const HostCoord& point);

// The point along a wall's reference line at a distance from its begin (an arc length when curved).
HostCoord PointAlongWall(const HostWallRecord& wall, double distance);
// A window's or door's two end points on its wall's reference line (end 0 towards the wall's
// begin). False when its wall is missing.
bool OpeningEnds(const ProjectState& state, const StoredElement& opening, HostCoord ends[2]);

// Where a click on the element lands when the user names only the element.
std::optional<HostCoord> ReferencePoint(const ProjectState& state, const StoredElement& element);

}  // namespace sim::project
