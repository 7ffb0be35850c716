/*
 * Builds the shed roof the tests share: one roof plane on the 10 x 4 outline, with its eave edge
 * from (0, 0) to (10, 0), tagged with RoofGuid.
 */
#include "EaveslineFixture.hpp"

namespace eavestest {

sim::roof::RoofSlab ShedSlab() { return {3.0, 0.2, Pi / 6.0}; }

json ShedRoof(bool clockwise)
{
    std::vector<HostCoord> outline = {{0, 0}, {10, 0}, {10, 4}, {0, 4}};
    if (clockwise)
        outline = {{0, 0}, {0, 4}, {10, 4}, {10, 0}};
    json roof = sim::roof::SinglePlaneRoof(outline, {{0, 0}, {10, 0}}, true, ShedSlab());
    roof["guid"] = RoofGuid;
    return roof;
}

}  // namespace eavestest
