// What Eavesline's tests share: the editions of the host's gutter and downspout parts, and a shed
// roof whose eave runs along the x axis.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "AddOnHarness.hpp"
#include "library/parts/GutterParts.hpp"
#include "roof/RoofShapes.hpp"

namespace eavestest {

using namespace qbtest;
using nlohmann::json;

constexpr double Eps = 1e-9;
constexpr double Pi = 3.141592653589793;

// Element guids of the tests' projects.
constexpr const char* RoofGuid = "A0000000-0000-4000-8000-000000000001";
constexpr const char* OtherRoofGuid = "A0000000-0000-4000-8000-000000000002";
constexpr const char* WallGuid = "A0000000-0000-4000-8000-000000000003";

// The editions of the host library a project loads.
const std::vector<std::string> International = {sim::parts::GutterInt, sim::parts::DownspoutInt};
const std::vector<std::string> Us = {sim::parts::GutterUs, sim::parts::DownspoutUs};

// The 10 x 4 shed roof rising from its eave on y = 0 (pivot height 3, thickness 0.2, 30 degrees),
// its outline drawn counter-clockwise or clockwise.
json ShedRoof(bool clockwise = false);
// The upper face of the shed roof at its eave: pivot height + thickness / cos(30 degrees).
inline const double ShedEaveLevel = 3.0 + 0.2 / std::cos(Pi / 6.0);
sim::roof::RoofSlab ShedSlab();

// Each test opens its own project, then Eavesline.
class EavesTest : public AddOnTest {
protected:
    EavesTest() : AddOnTest("Eavesline", false) {}
};

}  // namespace eavestest
