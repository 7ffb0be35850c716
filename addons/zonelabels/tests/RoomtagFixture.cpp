/*
 * Builds the JSON elements of small test projects (zones, section lines, texts) and drives the
 * simulated host for Roomtag tests. The element builders return JSON objects. LoadProject wraps
 * them with stories, four layers and a font list into one project for the host. RunCommand and
 * RaiseEvent then push scripted steps through the harness. TextsIn reads text elements back from
 * host state for one window's database, LabelsIn keeps those carrying the add-on's storage key,
 * and ExpectLabels compares them by position in creation order. DefaultSettings writes the 56-byte
 * preference block.
 */
#include "RoomtagFixture.hpp"

#include "ProjectFile.hpp"

namespace roomtagtest {

// Tests pass these strings both as the current window to LoadProject and to TextsIn, which parses
// them with GS::Guid, so they must stay valid guid text.
const char* const SectionA = "5EC70000-0000-4000-8000-00000000000A";
const char* const SectionB = "5EC70000-0000-4000-8000-00000000000B";

namespace {

// Keeps the order of the points and writes each one as an [x, y] pair; an empty input gives an
// empty array, not null.
json Points(const std::vector<Point>& points)
{
    json list = json::array();
    for (const Point& point : points)
        list.push_back({point[0], point[1]});
    return list;
}

}  // namespace

Zone HalfDisc()
{
    Zone zone;
    zone.number = "104";
    zone.name = "Bay";
    // Vertices count from 1, so the arc from 2 to 3 bends the closing edge (8, 0) -> (2, 0). A
    // sweep of pi over that chord of length 6 gives a half circle of radius 3 around (5, 0), while
    // edge 1 -> 2 stays straight.
    zone.coords = {{2, 0}, {8, 0}, {2, 0}};
    zone.arcs = json::array({{{"from", 2}, {"to", 3}, {"angle", 3.141592653589793}}});
    return zone;
}

Zone RectZone(const std::string& number, const std::string& name, double x0, double y0, double x1, double y1)
{
    Zone zone;
    zone.number = number;
    zone.name = name;
    // The first corner repeats as the fifth vertex to close the part; for example, RectZone("107",
    // "Store", 12, 0, 16, 3) is a 4 by 3 rectangle.
    zone.coords = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    return zone;
}

json ZoneElement(const Zone& zone)
{
    json memo = {{"coords", Points(zone.coords)}};
    // "ends" and "arcs" go into the memo only when non-empty, so a one-part zone without arcs
    // carries coords alone.
    if (!zone.ends.empty())
        memo["ends"] = zone.ends;
    if (!zone.arcs.empty())
        memo["arcs"] = zone.arcs;
    // The zone's bottom and height are written as the fields roomBaseLev and roomHeight, and the
    // window is always the floor plan.
    return {{"type", "zone"},
            {"story", zone.story},
            {"layer", zone.layer},
            {"window", "floorPlan"},
            {"fields",
             {{"roomNo", zone.number}, {"roomName", zone.name}, {"roomBaseLev", zone.bottom}, {"roomHeight", zone.height}}},
            {"memo", memo}};
}

json SectionElement(const Section& section)
{
    // Every section line is placed on VisibleLayer in the floor plan; only its guid, fields and
    // line vary.
    return {{"guid", section.guid},
            {"type", "section"},
            {"layer", VisibleLayer},
            {"window", "floorPlan"},
            {"fields",
             {{"direction", section.direction},
              {"vertRange", section.vertRange},
              {"lowerLimit", section.lower},
              {"upperLimit", section.upper}}},
            {"memo", {{"sectionLine", Points(section.line)}}}};
}

json TextElement(const std::string& window, const std::string& content, int layer, const std::string& tagKey)
{
    json text = {{"type", "text"}, {"layer", layer}, {"window", window}, {"memo", {{"text", content}}}};
    // An empty tagKey leaves the text untagged. Otherwise the same fixed payload is stored under
    // that key, and TextsIn checks only that the key is present.
    if (!tagKey.empty())
        text["userData"] = {{tagKey, {{"version", 1}, {"platform", 0x5757}, {"flags", 12}, {"data", "00"}}}};
    return text;
}

void RoomtagTest::LoadProject(const std::vector<json>& elements, const std::string& window,
                              const std::vector<double>& storyLevels, const json& fonts)
{
    json stories = json::array();
    for (size_t i = 0; i < storyLevels.size(); ++i)
        stories.push_back({{"index", i}, {"level", storyLevels[i]}, {"name", "Story " + std::to_string(i)}});
    // A null fonts value selects the five default names, which carry no index; any other value
    // replaces the list as given.
    json project = {
        {"stories", stories},
        {"layers",
         {{{"index", VisibleLayer}, {"name", "Visible"}},
          {{"index", HiddenLayer}, {"name", "Hidden"}, {"hidden", true}},
          {{"index", NotesLayer}, {"name", "Notes"}},
          {{"index", LockedLayer}, {"name", "Locked"}, {"locked", true}}}},
        {"fonts",
         fonts.is_null() ? json{{{"name", "Arial"}}, {{"name", "Courier"}}, {{"name", "Helvetica"}},
                                {{"name", "Times"}}, {{"name", "Verdana"}}}
                         : fonts},
        {"elements", elements},
        {"currentWindow", window},
    };
    sim::LoadProject(*host, project);
}

GSErrCode RoomtagTest::RunCommand(std::vector<json> dialogActions)
{
    // dialogActions is taken by value, so adding the default OK never changes the caller's vector.
    if (dialogActions.empty())
        dialogActions.push_back(Ok(SettingsDialog));
    return RunMenuCommand(dialogActions);
}

void RoomtagTest::RaiseEvent(const json& event)
{
    Run({{{"do", "projectEvent"}, {"event", event}}});
}

std::vector<LabelText> RoomtagTest::TextsIn(const std::string& window) const
{
    const sim::project::ProjectState& state = State();
    // "floorPlan" maps to a default DatabaseRef; any other window string is read as the guid of a
    // section database.
    const sim::project::DatabaseRef database =
        window == "floorPlan" ? sim::project::DatabaseRef{}
                              : sim::project::DatabaseRef{HostSectionDatabase, GS::Guid(window.c_str())};
    std::vector<LabelText> texts;
    // Walking state.order keeps creation order; elements.at throws if a guid in the order has no
    // stored element.
    for (const GS::Guid& guid : state.order) {
        const sim::project::StoredElement& element = state.elements.at(guid);
        if (element.Type() != HostTextID || !(element.database == database))
            continue;
        LabelText text;
        text.guid = guid;
        text.element = element;
        // A text with no memo text gets empty content.
        text.content = element.memo.text.value_or("");
        text.x = element.record.text.loc.x;
        text.y = element.record.text.loc.y;
        text.tagged = element.userData.count(addOn->StorageKey()) != 0;
        texts.push_back(text);
    }
    return texts;
}

std::vector<LabelText> RoomtagTest::LabelsIn(const std::string& window) const
{
    std::vector<LabelText> labels;
    for (const LabelText& text : TextsIn(window))
        if (text.tagged)
            labels.push_back(text);
    return labels;
}

void RoomtagTest::ExpectLabels(const std::vector<Expected>& expected, const std::string& window) const
{
    const std::vector<LabelText> labels = LabelsIn(window);
    // ASSERT_EQ stops the test when counts differ, so the loop never indexes past the labels.
    ASSERT_EQ(labels.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // Labels are matched by position, so the expected list must follow the order in which the
        // labels were created.
        EXPECT_NEAR(labels[i].x, expected[i].x, 1e-9) << "label " << i;
        EXPECT_NEAR(labels[i].y, expected[i].y, 1e-9) << "label " << i;
        EXPECT_EQ(labels[i].content, expected[i].content) << "label " << i;
    }
}

std::vector<char> DefaultSettings()
{
    // Offsets not set below (4-7, 10-15, 42-43, 51-55) stay zero.
    std::vector<char> block(56, 0);
    SetValueAt<Int32>(block, 0, 6400);
    SetValueAt<UInt8>(block, 8, 1);
    SetValueAt<UInt8>(block, 9, 1);
    SetValueAt<double>(block, 16, 2.5);
    SetValueAt<double>(block, 24, 3.0);
    SetValueAt<Int16>(block, 32, 3);
    SetValueAt<Int16>(block, 34, 7);
    SetValueAt<Int16>(block, 36, 0);
    SetValueAt<Int16>(block, 38, 1);
    SetValueAt<Int16>(block, 40, 5);
    SetValueAt<Int32>(block, 44, 0);
    SetValueAt<Int16>(block, 48, 1);
    SetValueAt<UInt8>(block, 50, 0);
    return block;
}

// Negative codes keep their minus sign, for example "-5".
std::string Code(GSErrCode err) { return std::to_string(static_cast<int>(err)); }

}  // namespace roomtagtest
