// What Crestcap's tests share: its dialogs, and single-plane roofs from which the tests build
// ridges and hips.
#pragma once
#include <string>
#include <vector>

#include "AddOnHarness.hpp"
#include "library/parts/RidgeTileParts.hpp"
#include "roof/RoofShapes.hpp"

namespace cresttest {

using namespace qbtest;
using nlohmann::json;

constexpr int SettingsDialog = 32561;
constexpr int InfoDialog = 32547;

// Element guids of the tests' projects.
constexpr const char* FirstGuid = "C0000000-0000-4000-8000-000000000001";
constexpr const char* SecondGuid = "C0000000-0000-4000-8000-000000000002";

// A single-plane roof (pivot height 3, thickness 0.2) rising from the pivot line to its left.
json PlaneRoof(const char* guid, const std::vector<HostCoord>& outline, const HostSector& pivot, double slope);
// The height of a plane's upper face at the horizontal distance from its pivot line.
double UpperFace(double slope, double distance);

// Each test opens its own project, then Crestcap.
class CrestTest : public AddOnTest {
protected:
    CrestTest() : AddOnTest("Crestcap", false) {}
};

}  // namespace cresttest
