// Crestcap end to end: the deliverable loaded by the simulated host with dlopen into a project of
// the test's own, driven by a script of dialog answers and clicks.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "QbTesting.hpp"
#include "library/parts/RidgeTileParts.hpp"
#include "project/ProjectState.hpp"
#include "roof/RoofShapes.hpp"

namespace cresttest {

using nlohmann::json;

constexpr double Eps = 1e-9;
constexpr double Pi = 3.141592653589793;
constexpr int SettingsDialog = 32561;
constexpr int InfoDialog = 32547;

// Element guids of the tests' projects.
constexpr const char* FirstGuid = "C0000000-0000-4000-8000-000000000001";
constexpr const char* SecondGuid = "C0000000-0000-4000-8000-000000000002";

// A single-plane roof (pivot height 3, thickness 0.2) rising from the pivot line to its left.
json PlaneRoof(const char* guid, const std::vector<HostCoord>& outline, const HostSector& pivot, double slope);
// The height of a plane's upper face at the horizontal distance from its pivot line.
double UpperFace(double slope, double distance);

json Project(const std::vector<std::string>& parts, const std::vector<json>& elements,
             const std::vector<std::string>& selection = {});

json Menu();
json Ok(int dialog);
json Cancel(int dialog);
json ClickElement(const std::string& guid, double x, double y);
json Escape();
json ClickItem(int dialog, int item);
json SetItem(int dialog, int item, const json& value);

class CrestTest : public testing::Test {
protected:
    std::unique_ptr<qbtest::TempFolder> temp;
    std::unique_ptr<sim::Host> host;
    sim::AddOn* addOn = nullptr;

    void SetUp() override { Fresh(); }
    void TearDown() override;

    // A new host with empty preferences (for each case of a table).
    void Fresh();
    void ExpectScriptDone();
    // Loads the project, then Crestcap.
    void Open(const json& project);
    void Run(const json& actions);

    sim::project::ProjectState& State();
    // The placed tiles of a part, in creation order.
    std::vector<const sim::project::StoredElement*> TilesOf(const std::string& uniqueId);
    std::vector<std::string> AlertTexts() const;
    std::vector<char> StoredPreferences() const;
    int Shown(short resourceId) const;
};

// The value of an object's parameter (NaN when it has none).
double Number(const sim::project::StoredElement& object, const std::string& name);

template <typename T>
T At(const std::vector<char>& block, size_t offset)
{
    T value{};
    if (offset + sizeof value <= block.size())
        std::memcpy(&value, block.data() + offset, sizeof value);
    return value;
}

}  // namespace cresttest
