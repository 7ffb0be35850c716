// Eavesline end to end: the deliverable loaded by the simulated host with dlopen into a project of
// the test's own, driven by a script of dialog answers and clicks.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "QbTesting.hpp"
#include "library/parts/GutterParts.hpp"
#include "project/ProjectState.hpp"
#include "roof/RoofShapes.hpp"

namespace eavestest {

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
sim::roof::RoofSlab ShedSlab();

// A project with one story at level 0, the built-in parts of the list, the elements and the
// selection (guids).
json Project(const std::vector<std::string>& parts, const std::vector<json>& elements,
             const std::vector<std::string>& selection = {});

// Script actions.
json Menu(int item);
json Ok(int dialog);
json Cancel(int dialog);
json Click(double x, double y);
json ClickElement(const std::string& guid, double x, double y);
json Escape();
json ClickItem(int dialog, int item);
json SetItem(int dialog, int item, const json& value);

class EavesTest : public testing::Test {
protected:
    std::unique_ptr<qbtest::TempFolder> temp;
    std::unique_ptr<sim::Host> host;
    sim::AddOn* addOn = nullptr;

    void SetUp() override { Fresh(); }
    void TearDown() override;

    // A new host with empty preferences (for each case of a table).
    void Fresh();
    // Every script action was taken, none was refused.
    void ExpectScriptDone();

    // Loads the project, then Eavesline.
    void Open(const json& project);
    void Run(const json& actions);

    sim::project::ProjectState& State();
    // The placed objects of a part, in creation order.
    std::vector<const sim::project::StoredElement*> ObjectsOf(const std::string& uniqueId);
    Int32 LibIndexOf(const std::string& uniqueId);

    std::vector<std::string> AlertTexts() const;
    std::vector<std::string> ReportTexts() const;
    // Eavesline's stored preference block.
    std::vector<char> StoredPreferences() const;
    void StorePreferences(Int32 version, const std::vector<char>& data);
};

// The value of an object's parameter (NaN / "" when it has none).
double Number(const sim::project::StoredElement& object, const std::string& name);
std::string Text(const sim::project::StoredElement& object, const std::string& name);

// The values of the stored block at an offset.
template <typename T>
T At(const std::vector<char>& block, size_t offset)
{
    T value{};
    if (offset + sizeof value <= block.size())
        std::memcpy(&value, block.data() + offset, sizeof value);
    return value;
}

}  // namespace eavestest
