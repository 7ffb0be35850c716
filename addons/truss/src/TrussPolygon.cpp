/*
 * Turns the host's polygon input into the truss line's vertices. It takes entries 1 to nCoords of
 * the coordinate handle, capped at the handle's size, and drops each point that is closer than the
 * tolerance to the last point kept.
 */
#include "TrussPolygon.hpp"

#include <algorithm>
#include <cmath>

#include "GSRoot/Memory.hpp"

std::vector<ZR_Coord> ZR_MergeClosePoints(const std::vector<ZR_Coord>& points, double tolerance)
{
    // Each point is compared with the last kept point, not with its raw predecessor. With
    // tolerance 0.001, the points 0, 0.0006 and 0.0012 keep 0 and 0.0012.
    std::vector<ZR_Coord> merged;
    for (const ZR_Coord& point : points)
        if (merged.empty() || std::hypot(point.x - merged.back().x, point.y - merged.back().y) >= tolerance)
            merged.push_back(point);
    return merged;
}

std::vector<ZR_Coord> ZR_ClickedVertices(const HostGetPolyType& poly)
{
    std::vector<ZR_Coord> points;
    if (poly.coords == nullptr || poly.nCoords <= 0)
        return points;
    const GSSize entries = BMhGetSize(reinterpret_cast<GSConstHandle>(poly.coords)) / GSSize(sizeof(HostCoord));
    // Entry 0 is not a vertex, so the highest readable index is entries - 1.
    const GSSize last = std::min<GSSize>(poly.nCoords, entries - 1);
    for (GSSize i = 1; i <= last; ++i)
        points.emplace_back((*poly.coords)[i].x, (*poly.coords)[i].y);
    return ZR_MergeClosePoints(points, ZR_ClickTolerance);
}
