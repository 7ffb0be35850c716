// A simulated host with Roomtag loaded through dlopen, small projects of zones and section lines
// written by the tests, and the label texts read back from the project. After every test nothing
// may be left in the host's handle ledger.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "AddOnHarness.hpp"
#include "dialogs/DialogRecords.hpp"
#include "project/ProjectArea.hpp"

namespace roomtagtest {

using namespace qbtest;
using nlohmann::json;
using Point = std::array<double, 2>;

constexpr short SettingsDialog = 32540;
constexpr const char* StepName = "Element Test API Function";
constexpr const char* NotSectionLine = "ZR_Database::GetSectionData:the current window is not sectionWindow.";
constexpr const char* NoZoneAlert = "There is no any visible room to show it!";

// Layers of every test project.
constexpr int VisibleLayer = 1;
constexpr int HiddenLayer = 2;
constexpr int NotesLayer = 3;
constexpr int LockedLayer = 4;

// Guids of the test projects' section lines.
extern const char* const SectionA;
extern const char* const SectionB;

// A zone of a test project.
struct Zone {
    std::string number;
    std::string name;
    std::vector<Point> coords;      // vertices from 1; each part closed (its last vertex repeats its first)
    std::vector<int> ends;          // the last vertex of each part; empty: one part
    json arcs = json::array();      // {"from", "to", "angle"}
    int story = 0;
    int layer = VisibleLayer;
    double bottom = 0.0;
    double height = 3.0;
};

// The rectangle (x0, y0) - (x1, y1) as a zone.
Zone RectZone(const std::string& number, const std::string& name, double x0, double y0, double x1, double y1);
// Zone 104 "Bay": the upper half of the circle around (5, 0) with radius 3, a straight side and one arc.
Zone HalfDisc();
json ZoneElement(const Zone& zone);

// A section line element.
struct Section {
    const char* guid = SectionA;
    std::vector<Point> line;
    bool direction = true;
    int vertRange = 0;
    double lower = 0.0;
    double upper = 0.0;
};
json SectionElement(const Section& section);

// A text in a window ("floorPlan" or a section guid), with Roomtag's tag when tagKey is given.
json TextElement(const std::string& window, const std::string& content, int layer, const std::string& tagKey = {});

// One label text as the project holds it.
struct LabelText {
    GS::Guid guid;
    sim::project::StoredElement element;
    std::string content;
    double x = 0.0;
    double y = 0.0;
    bool tagged = false;
};

// An expected label: position and text content.
struct Expected {
    double x;
    double y;
    std::string content;
};

class RoomtagTest : public AddOnTest {
protected:
    RoomtagTest() : AddOnTest("Roomtag") {}

    std::string TagKey() const { return addOn->StorageKey(); }

    // A project with stories at these levels, the four layers, fonts 1 to 5 (or the given list),
    // the elements and the window that is current ("floorPlan" or a section guid).
    void LoadProject(const std::vector<json>& elements, const std::string& window = SectionA,
                     const std::vector<double>& storyLevels = {0.0}, const json& fonts = nullptr);

    // The menu command with the dialog answered by the actions (OK when none are given).
    GSErrCode RunCommand(std::vector<json> dialogActions = {});
    // A project event raised by the scripted user.
    void RaiseEvent(const json& event);

    // The text elements of the window in creation order, with their content.
    std::vector<LabelText> TextsIn(const std::string& window) const;
    // The texts of the window that carry Roomtag's tag.
    std::vector<LabelText> LabelsIn(const std::string& window = SectionA) const;
    // Compares the window's tagged texts with the expected labels in order.
    void ExpectLabels(const std::vector<Expected>& expected, const std::string& window = SectionA) const;
};

// The default settings block, byte for byte.
std::vector<char> DefaultSettings();

// The signed decimal form of a host error, as report lines write it.
std::string Code(GSErrCode err);

}  // namespace roomtagtest
