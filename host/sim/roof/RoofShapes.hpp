// Roofs as elements of the project file (project/ElementJson.hpp): a single-plane roof over an
// outline, and the multi-plane gable and hip roofs of a rectangle with the single planes the host
// hands out when it decomposes them. Every plane rises from its pivot line (its eave) inwards.
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "HostAPI/GeometryTypes.h"

namespace sim::roof {

struct RoofSlab {
    double pivotHeight = 3.0;  // of the pivot lines above the story (the slab's lower face)
    double thickness = 0.2;
    double slope = 0.0;        // radians
};

// A single-plane roof over the outline (its vertices once each, in either direction). It rises
// from the pivot line to the left of the line's direction when risesLeft, else to the right.
nlohmann::json SinglePlaneRoof(const std::vector<HostCoord>& outline, const HostSector& pivot, bool risesLeft,
                               const RoofSlab& slab);

// The multi-plane roofs over the rectangle from `corner` with `length` along x and `width` along y,
// every plane at the slab's slope: the hip roof has a plane on each side, the gable roof one on
// each of the two longer sides.
nlohmann::json HipRoof(const HostCoord& corner, double length, double width, const RoofSlab& slab);
nlohmann::json GableRoof(const HostCoord& corner, double length, double width, const RoofSlab& slab);

// The planes of those roofs as single-plane roofs, in the order the host hands them out.
std::vector<nlohmann::json> HipPlanes(const HostCoord& corner, double length, double width, const RoofSlab& slab);
std::vector<nlohmann::json> GablePlanes(const HostCoord& corner, double length, double width, const RoofSlab& slab);

}  // namespace sim::roof
