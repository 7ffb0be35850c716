// Egresspath loaded through dlopen in a simulated host with a small project (five fonts, three
// layers), and what the tests read back: routes, their route data, texts and links.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "QbTesting.hpp"
#include "dialogs/DialogRecords.hpp"
#include "project/ProjectArea.hpp"

namespace egresstest {

using nlohmann::json;

constexpr UInt32 LinkFlag = 0x37545152;  // 'RQT7'
constexpr double Pi = 3.14159265358979323846;

// One entry of a route's data as stored on the polyline.
struct RouteEntry {
    UInt32 a;
    UInt32 b;
    double value;
    bool operator==(const RouteEntry&) const = default;
    friend void PrintTo(const RouteEntry& e, std::ostream* os) { *os << "(" << e.a << ", " << e.b << ": " << e.value << ")"; }
};

// The settings dialog's answers of one route: item actions before OK, the connected length.
struct RouteInput {
    std::vector<std::vector<double>> points;    // the first is the click, the rest the polygon
    double connectedLength = 0.0;
    json arcs = json::array();                  // polygon arcs {"from", "to", "angle"}
    json settings = json::array();              // setItem actions on dialog 32540 before OK
};

class EgresspathTest : public testing::Test {
protected:
    qbtest::TempFolder temp;
    std::unique_ptr<sim::Host> host;
    sim::AddOn* addOn = nullptr;

    void SetUp() override;
    void TearDown() override;

    // Runs the actions as the user does them (menu picks, dialog answers, clicks, edits).
    void Run(const std::vector<json>& actions);
    void RunScript(const json& script);
    // The script of creating a route with the menu's first item.
    static json CreateScript(const RouteInput& input);
    // Creates a route and answers its polyline.
    GS::Guid CreateRoute(const RouteInput& input);

    sim::project::ProjectState& State() { return sim::project::Project(*host).State(); }
    std::vector<GS::Guid> ElementsOf(Int32 typeID);
    const sim::project::StoredElement& Element(const GS::Guid& guid);
    // The route data of the polyline, none when it carries none.
    std::optional<std::vector<RouteEntry>> RouteData(const GS::Guid& polyline);
    const sim::project::UserDataBlock* UserData(const GS::Guid& polyline);
    // The elements linked from the polyline with Egresspath's flag.
    std::vector<GS::Guid> LinkedTexts(const GS::Guid& polyline);
    std::string TextOf(const GS::Guid& text);
    // The only text of the project (a failure when there is not exactly one).
    GS::Guid OnlyText();

    // The stored preference block (72 bytes), none when nothing is stored.
    std::optional<std::vector<char>> StoredPrefs();
    void StorePrefs(const std::vector<char>& block, Int32 version = 6400);

    std::vector<std::string> Report() const { return host->Report().Texts(); }
    // Report lines shown with an alert.
    std::vector<std::string> Alerts() const;
    std::vector<std::string> UndoNames() const;
    // The prompts of the point and polygon inputs asked for.
    std::vector<std::string> Inputs();
    void ExpectNoScriptFaults();
};

// A field of the stored preference block.
template <typename T>
T PrefsField(const std::vector<char>& block, size_t offset)
{
    T value{};
    std::memcpy(&value, block.data() + offset, sizeof value);
    return value;
}

template <typename T>
void SetPrefsField(std::vector<char>& block, size_t offset, T value)
{
    std::memcpy(block.data() + offset, &value, sizeof value);
}

json Click(double x, double y, const GS::Guid* element = nullptr);
json EditCoords(const GS::Guid& polyline, const std::vector<std::vector<double>>& coords, const json& arcs = json::array());
std::string GuidText(const GS::Guid& guid);

}  // namespace egresstest
