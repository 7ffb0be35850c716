// Egresspath loaded through dlopen in a simulated host with a small project (five fonts, three
// layers), and what the tests read back: routes, their route data, texts and links.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "AddOnHarness.hpp"
#include "dialogs/DialogRecords.hpp"
#include "project/ProjectArea.hpp"

namespace egresstest {

using namespace qbtest;
using nlohmann::json;

constexpr UInt32 LinkFlag = 0x37545152;  // 'RQT7'
constexpr double Pi = 3.14159265358979323846;
constexpr short SettingsDialog = 32540;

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

// The route many cases start from: (0,0) to (10,0) with a connected length of 5, "15.00".
inline const RouteInput StartRoute{{{0, 0}, {10, 0}}, 5.0};

class EgresspathTest : public AddOnTest {
protected:
    // Tests check the script themselves (ExpectScriptDone): some leave a refused answer on purpose.
    EgresspathTest() : AddOnTest("Egresspath") { scriptDoneAtTearDown = false; }
    json InitialProject() const override;

    // The script of creating a route with the menu's first item.
    static json CreateScript(const RouteInput& input);
    // Creates a route and answers its polyline.
    GS::Guid CreateRoute(const RouteInput& input);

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

    // The stored preference block (72 bytes) with this platform's version and sign, none when
    // nothing is stored.
    std::optional<std::vector<char>> StoredPrefs();
};

json Click(double x, double y, const GS::Guid* element = nullptr);
json EditCoords(const GS::Guid& polyline, const std::vector<std::vector<double>>& coords, const json& arcs = json::array());
std::string GuidText(const GS::Guid& guid);

}  // namespace egresstest
