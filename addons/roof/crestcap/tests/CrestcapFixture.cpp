/*
 * Builds the tests' single-plane roofs (pivot height 3, thickness 0.2) and gives the height of a
 * plane's upper face.
 */
#include "CrestcapFixture.hpp"

#include <cmath>

namespace cresttest {

json PlaneRoof(const char* guid, const std::vector<HostCoord>& outline, const HostSector& pivot, double slope)
{
    json roof = sim::roof::SinglePlaneRoof(outline, pivot, true, {3.0, 0.2, slope});
    roof["guid"] = guid;
    return roof;
}

// The face rises distance·tan(slope) above the pivot line, where it sits at 3 plus the thickness
// measured vertically, 0.2/cos(slope); at 30° and 3 m this is 3 + 0.2309 + 1.7321 ≈ 4.9630.
double UpperFace(double slope, double distance) { return 3.0 + 0.2 / std::cos(slope) + distance * std::tan(slope); }

}  // namespace cresttest
