/*
 * Builds roofs as JSON elements. Each one carries fields (class, thickness, slope, pivot height,
 * pivot line and rise side) and a memo polygon that is closed by repeating its first vertex. Hip
 * and gable roofs share one path: Corners lays out the rectangle counter-clockwise, a list gives
 * each corner the ridge point its plane climbs to, and SidePlane turns one side into a plane that
 * rises to its left. MultiPlaneRoof wraps those planes in a class-1 roof over the whole rectangle.
 */
#include "RoofShapes.hpp"

#include <cmath>

namespace sim::roof {
namespace {

using nlohmann::json;

json Point(const HostCoord& c) { return json::array({c.x, c.y}); }

// Two points count as the same when each coordinate differs by less than 1e-12.
bool Same(const HostCoord& a, const HostCoord& b) { return std::fabs(a.x - b.x) < 1e-12 && std::fabs(a.y - b.y) < 1e-12; }

// The polygon memo of an outline: its vertices (a vertex repeating the one before is left out),
// the first once more at the end.
json OutlineMemo(const std::vector<HostCoord>& outline)
{
    // Consecutive repeats are dropped first, then a last vertex equal to the first, so an outline
    // that is already closed is not closed twice. For example, [(0,0),(4,0),(4,4),(0,0)] keeps
    // three vertices and yields four coords and ends [4].
    std::vector<HostCoord> vertices;
    for (const HostCoord& c : outline)
        if (vertices.empty() || !Same(c, vertices.back()))
            vertices.push_back(c);
    if (vertices.size() > 1 && Same(vertices.front(), vertices.back()))
        vertices.pop_back();
    json coords = json::array();
    for (const HostCoord& c : vertices)
        coords.push_back(Point(c));
    if (!vertices.empty())
        coords.push_back(Point(vertices.front()));
    // ends holds the single contour's end, which is the coords count. An empty outline gives no
    // coords and ends [0].
    return {{"coords", coords}, {"ends", json::array({static_cast<int>(coords.size())})}};
}

json PlaneFields(const HostSector& pivot, bool risesLeft, const RoofSlab& slab)
{
    return {{"roofClass", 0},
            {"thickness", slab.thickness},
            {"angle", slab.slope},
            {"level", slab.pivotHeight},
            {"pivotLine", json::array({Point(pivot.c1), Point(pivot.c2)})},
            {"posSign", risesLeft}};
}

// The rectangle's corners counter-clockwise from `corner`.
std::vector<HostCoord> Corners(const HostCoord& corner, double length, double width)
{
    // The order is counter-clockwise only while length and width are positive.
    return {corner, {corner.x + length, corner.y}, {corner.x + length, corner.y + width}, {corner.x, corner.y + width}};
}

// A plane on the rectangle's side from corner i to corner i + 1, up to the ridge points that
// belong to those two corners; it rises to the left of the side.
json SidePlane(const std::vector<HostCoord>& corners, const std::vector<HostCoord>& ridgeOf, size_t i,
               const RoofSlab& slab)
{
    // next wraps around, so side 3 runs from corner 3 back to corner 0.
    const size_t next = (i + 1) % corners.size();
    std::vector<HostCoord> outline = {corners[i], corners[next], ridgeOf[next]};
    // Corners that share a ridge point give a triangle, as at a hip end. Other corners give a
    // four-sided plane up to the ridge segment.
    if (!Same(ridgeOf[next], ridgeOf[i]))
        outline.push_back(ridgeOf[i]);
    // risesLeft is true because, with counter-clockwise corners, the inside of the rectangle lies
    // to the left of each side.
    return {{"fields", PlaneFields({corners[i], corners[next]}, true, slab)}, {"memo", OutlineMemo(outline)}};
}

json MultiPlaneRoof(const HostCoord& corner, double length, double width, const RoofSlab& slab,
                    std::vector<json> planes)
{
    // The whole roof's pivot line is the side from corner along x. Its class is set to 1, while
    // single planes keep class 0.
    json fields = PlaneFields({corner, {corner.x + length, corner.y}}, true, slab);
    fields["roofClass"] = 1;
    return {{"type", "roof"},
            {"fields", fields},
            {"memo", OutlineMemo(Corners(corner, length, width))},
            {"planes", std::move(planes)}};
}

}  // namespace

json SinglePlaneRoof(const std::vector<HostCoord>& outline, const HostSector& pivot, bool risesLeft,
                     const RoofSlab& slab)
{
    return {{"type", "roof"}, {"fields", PlaneFields(pivot, risesLeft, slab)}, {"memo", OutlineMemo(outline)}};
}

std::vector<json> HipPlanes(const HostCoord& corner, double length, double width, const RoofSlab& slab)
{
    const std::vector<HostCoord> corners = Corners(corner, length, width);
    // d is half the shorter side, the inset at which the hip lines from neighbouring corners meet.
    const double d = std::min(length, width) / 2.0;
    // The ends of the ridge; each corner's hip line runs up to the nearer one.
    const HostCoord near0{corner.x + d, corner.y + d};
    const HostCoord near2{corner.x + length - d, corner.y + width - d};
    // For length 10 and width 6 at the origin, d = 3 and the ridge runs from (3,3) to (7,3). Sides
    // 0 and 2 become trapezoids, such as (0,0),(10,0),(7,3),(3,3), and sides 1 and 3 become
    // triangles. For a square, near0 equals near2, so all four planes are triangles that meet at
    // the centre.
    std::vector<HostCoord> ridgeOf = length >= width ? std::vector<HostCoord>{near0, near2, near2, near0}
                                                     : std::vector<HostCoord>{near0, near0, near2, near2};
    std::vector<json> planes;
    for (size_t i = 0; i < corners.size(); ++i)
        planes.push_back(SidePlane(corners, ridgeOf, i, slab));
    return planes;
}

std::vector<json> GablePlanes(const HostCoord& corner, double length, double width, const RoofSlab& slab)
{
    const std::vector<HostCoord> corners = Corners(corner, length, width);
    std::vector<HostCoord> ridgeOf;
    std::vector<size_t> eaves;
    // A square takes this branch. The ridge runs along the longer direction at mid-depth, and only
    // the two sides parallel to it get planes; the gable ends get none.
    if (length >= width) {
        const double y = corner.y + width / 2.0;
        ridgeOf = {{corner.x, y}, {corner.x + length, y}, {corner.x + length, y}, {corner.x, y}};
        // For 10 by 6, side 0 gives (0,0),(10,0),(10,3),(0,3) and side 2 gives
        // (10,6),(0,6),(0,3),(10,3).
        eaves = {0, 2};
    } else {
        const double x = corner.x + length / 2.0;
        ridgeOf = {{x, corner.y}, {x, corner.y}, {x, corner.y + width}, {x, corner.y + width}};
        eaves = {1, 3};
    }
    std::vector<json> planes;
    for (size_t i : eaves)
        planes.push_back(SidePlane(corners, ridgeOf, i, slab));
    return planes;
}

json HipRoof(const HostCoord& corner, double length, double width, const RoofSlab& slab)
{
    return MultiPlaneRoof(corner, length, width, slab, HipPlanes(corner, length, width, slab));
}

json GableRoof(const HostCoord& corner, double length, double width, const RoofSlab& slab)
{
    return MultiPlaneRoof(corner, length, width, slab, GablePlanes(corner, length, width, slab));
}

}  // namespace sim::roof
