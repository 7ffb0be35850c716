/*
 * Splits one section segment at its crossings with a zone's edges, and turns each stretch inside
 * the zone into a label. The segment's ends and every crossing are gathered with no duplicates and
 * sorted by distance from the start. Neighbouring points are paired into stretch middles, and each
 * middle is tested against the edges. Each middle inside the zone is projected onto the section's
 * direction.
 */
#include "ZR_SectionCut.hpp"

#include <algorithm>

#include "HostAPI/Geometry.h"
#include "ZR_InsideTest.hpp"
#include "ZR_PointLists.hpp"

namespace {

// Every tolerance of the cut.
constexpr double Tolerance = 1e-5;
// Segment ends belong to the segment.
constexpr Int32 ClosedEnds = 1;

using Points = GS::Array<Geometry::Coord>;

// Adds (unique) the points where the edge crosses the section segment.
void IntersectEdgeWithSegment(const ZR_Section& edge, const Geometry::Sector& segment, Points& points)
{
    if (edge.isArc) {
        Geometry::Coord first{}, second{};
        const Int32 found = Geometry::XGenArcSectorEps(edge.arc, segment, &first, &second, Tolerance);
        // The code reads bit 1 of the result as first holding a crossing and bit 2 as second
        // holding one, so an arc can add two points.
        if ((found & 1) != 0)
            ZR_AddUnique(points, first);
        if ((found & 2) != 0)
            ZR_AddUnique(points, second);
        return;
    }
    Geometry::Coord crossing{};
    if (Geometry::XSectors(edge.segment, segment, ClosedEnds, &crossing))
        ZR_AddUnique(points, crossing);
}

double SquaredDistance(const Geometry::Coord& a, const Geometry::Coord& b)
{
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Adds (unique) the middles that lie inside the zone.
void KeepIfInside(const Points& middles, const GS::Array<ZR_Section>& edges, Points& inside)
{
    for (const Geometry::Coord& middle : middles)
        if (ZR_IsInside(edges, middle))
            ZR_AddUnique(inside, middle);
}

}  // namespace

void CutSectionSegment(const ZR_Section& section, const GS::Array<ZR_Section>& edges, const ZR_ZoneLabel& zone,
                          GS::Array<ZR_ZoneLabel>& labels)
{
    const Geometry::Coord begin = section.segment.c1;
    const Geometry::Coord end = section.segment.c2;
    Points points;
    ZR_AddUnique(points, begin);
    ZR_AddUnique(points, end);
    for (const ZR_Section& edge : edges)
        IntersectEdgeWithSegment(edge, section.segment, points);
    // All points lie on the segment, so distance from begin orders them along it. Example: begin
    // (-1,1.5), end (11,1.5) and kitchen sides at x 0 and 4 give -1, 0, 4, 11.
    std::stable_sort(points.begin(), points.end(), [&begin](const Geometry::Coord& a, const Geometry::Coord& b) {
        return SquaredDistance(a, begin) < SquaredDistance(b, begin);
    });

    Points middles;
    // n sorted points give n-1 stretches; the example gives middles at x -0.5, 2 and 7.5, and only
    // 2 lies inside the kitchen.
    for (USize k = 1; k < points.GetSize(); ++k)
        ZR_AddUnique(middles, Geometry::MiddleCoord(points[k - 1], points[k]));
    Points inside;
    KeepIfInside(middles, edges, inside);

    // The flag picks which end the axis starts from. With the example's flag set, the unit is
    // (1,0), and middle (2,1.5) gets x = 2.
    const Geometry::Vector direction = section.direction ? Geometry::SubVectors(end, begin) : Geometry::SubVectors(begin, end);
    const Geometry::Vector unit = Geometry::UnitVector(direction);
    for (const Geometry::Coord& point : inside) {
        ZR_ZoneLabel label = zone;
        label.x = Geometry::MulsVectors(point, unit);
        // Sameness compares only x and y, so two stretches of any zones with the same x and base
        // level make one label.
        ZR_AddUnique(labels, label);
    }
}
