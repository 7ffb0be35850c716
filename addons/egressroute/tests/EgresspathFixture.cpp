/*
 * Builds and reads back Egresspath's test scenarios. InitialProject seeds fonts and layers, so
 * that font 5 and layers 1 to 3 exist for the preferences. CreateScript turns a RouteInput into
 * host actions: the menu, the dialog answers, the first click and a polygon for the rest.
 * CreateRoute runs that script and finds the new polyline by comparing polylines before and after.
 * The readers then look at the simulated project state: elements in creation order, user data
 * under the add-on's storage key, and links carrying Egresspath's flag.
 */
#include "EgresspathFixture.hpp"

#include <algorithm>
#include <cstring>

#include "ProjectFile.hpp"

namespace egresstest {

namespace {

// at() makes a point with fewer than two values throw instead of reading past the vector.
json Point(const std::vector<double>& p) { return json::array({p.at(0), p.at(1)}); }

}  // namespace

json EgresspathTest::InitialProject() const
{
    return {
        {"fonts",
         {{{"index", 1}, {"name", "Arial"}},
          {{"index", 2}, {"name", "Courier"}},
          {{"index", 3}, {"name", "Times"}},
          {{"index", 4}, {"name", "Verdana"}},
          {{"index", 5}, {"name", "Helvetica"}}}},
        {"layers",
         {{{"index", 1}, {"name", "ArchiCAD Layer"}},
          {{"index", 2}, {"name", "Escape Routes"}},
          {{"index", 3}, {"name", "Annotations"}}}},
    };
}

std::string GuidText(const GS::Guid& guid) { return guid.ToString(); }

json Click(double x, double y, const GS::Guid* element)
{
    return element != nullptr ? ClickElement(GuidText(*element), x, y) : qbtest::Click(x, y);
}

// The arcs key is added only when there are arcs, so an edit without arcs sends coordinates alone.
json EditCoords(const GS::Guid& polyline, const std::vector<std::vector<double>>& coords, const json& arcs)
{
    json points = json::array();
    for (const auto& c : coords)
        points.push_back(Point(c));
    json memo = {{"coords", points}};
    if (!arcs.empty())
        memo["arcs"] = arcs;
    return {{"do", "editElement"}, {"element", GuidText(polyline)}, {"memo", memo}};
}

// The connected length is set on item 34 after the case's own settings actions, so it always takes
// effect; OK then starts the clicks.
json EgresspathTest::CreateScript(const RouteInput& input)
{
    json script = json::array();
    script.push_back(Menu(1));
    for (const auto& action : input.settings)
        script.push_back(action);
    script.push_back(SetItem(32540, 34, input.connectedLength));
    script.push_back(Ok(32540));
    script.push_back(Click(input.points.at(0).at(0), input.points.at(0).at(1)));
    json polygon = {{"do", "polygon"}, {"points", json::array()}};
    for (size_t i = 1; i < input.points.size(); ++i)
        polygon["points"].push_back(Point(input.points[i]));
    if (!input.arcs.empty())
        polygon["arcs"] = input.arcs;
    script.push_back(polygon);
    return script;
}

// The new route is the first polyline that was not there before; when none appears, the test fails
// and an empty guid comes back.
GS::Guid EgresspathTest::CreateRoute(const RouteInput& input)
{
    const std::vector<GS::Guid> before = ElementsOf(HostPolyLineID);
    RunScript(CreateScript(input));
    for (const GS::Guid& guid : ElementsOf(HostPolyLineID))
        if (std::find(before.begin(), before.end(), guid) == before.end())
            return guid;
    ADD_FAILURE() << "no route was created";
    return GS::Guid();
}

// Walking State().order keeps the elements in creation order, so front() is the oldest.
std::vector<GS::Guid> EgresspathTest::ElementsOf(Int32 typeID)
{
    std::vector<GS::Guid> found;
    for (const GS::Guid& guid : State().order)
        if (State().elements.at(guid).Type() == typeID)
            found.push_back(guid);
    return found;
}

// An unknown guid throws rather than handing back a null reference.
const sim::project::StoredElement& EgresspathTest::Element(const GS::Guid& guid)
{
    const sim::project::StoredElement* element = State().Find(guid);
    if (element == nullptr)
        throw std::runtime_error("no element " + GuidText(guid));
    return *element;
}

const sim::project::UserDataBlock* EgresspathTest::UserData(const GS::Guid& polyline)
{
    const auto& blocks = Element(polyline).userData;
    auto found = blocks.find(addOn->StorageKey());
    return found == blocks.end() ? nullptr : &found->second;
}

std::optional<std::vector<RouteEntry>> EgresspathTest::RouteData(const GS::Guid& polyline)
{
    const sim::project::UserDataBlock* block = UserData(polyline);
    if (block == nullptr)
        return std::nullopt;
    // The block is read as whole 16-byte RouteEntry records, and any trailing partial record is
    // dropped; a 48-byte block gives three entries.
    std::vector<RouteEntry> entries(block->data.size() / sizeof(RouteEntry));
    if (!entries.empty())
        std::memcpy(entries.data(), block->data.data(), entries.size() * sizeof(RouteEntry));
    return entries;
}

std::vector<GS::Guid> EgresspathTest::LinkedTexts(const GS::Guid& polyline)
{
    std::vector<GS::Guid> linked;
    for (const sim::project::Link& link : State().links)
        if (link.from == polyline && link.flags == LinkFlag)
            linked.push_back(link.to);
    return linked;
}

// A text without content shows as "<no text>", so comparisons fail readably.
std::string EgresspathTest::TextOf(const GS::Guid& text) { return Element(text).memo.text.value_or("<no text>"); }

GS::Guid EgresspathTest::OnlyText()
{
    const std::vector<GS::Guid> texts = ElementsOf(HostTextID);
    EXPECT_EQ(texts.size(), 1u);
    return texts.empty() ? GS::Guid() : texts.front();
}

std::optional<std::vector<char>> EgresspathTest::StoredPrefs()
{
    std::optional<sim::StoredPreferences> stored = StoredPreferences();
    if (!stored)
        return std::nullopt;
    // The stored preferences must carry version 6400 and this platform's sign before their bytes
    // are handed out.
    EXPECT_EQ(stored->version, 6400);
    EXPECT_EQ(stored->platformSign, 0x5757);
    return stored->data;
}

}  // namespace egresstest
