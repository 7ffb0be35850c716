/*
 * Test helpers for the Crestcap end-to-end tests. Free functions build the project JSON and the
 * script steps the simulated user replays. The fixture owns a temporary folder and a simulated
 * host. SetUp calls Fresh to create the host, Open loads a project and then the add-on, and Run
 * replays actions. The query methods read back placed objects, alerts, stored preferences and
 * closed dialogs. TearDown fails the test if the script raised faults or left actions unused.
 */
#include "CrestFixture.hpp"

#include <cmath>

#include "ProjectFile.hpp"
#include "dialogs/DialogRecords.hpp"
#include "library/Libraries.hpp"
#include "library/Parameters.hpp"
#include "project/ProjectArea.hpp"

namespace cresttest {

namespace {

// Pivot height 3.0 and thickness 0.2 are the values UpperFace assumes, so the two must change
// together.
const sim::roof::RoofSlab Slab(double slope) { return {3.0, 0.2, slope}; }

}  // namespace

json PlaneRoof(const char* guid, const std::vector<HostCoord>& outline, const HostSector& pivot, double slope)
{
    json roof = sim::roof::SinglePlaneRoof(outline, pivot, true, Slab(slope));
    // The guid is set after building so tests can refer to the element as FirstGuid or SecondGuid.
    roof["guid"] = guid;
    return roof;
}

// The thickness is measured across the slab, so its vertical share is 0.2 / cos(slope); rise is
// distance · tan(slope). For slope π/4 and distance 2: 3 + 0.2828 + 2 = 5.2828.
double UpperFace(double slope, double distance) { return 3.0 + 0.2 / std::cos(slope) + distance * std::tan(slope); }

json Project(const std::vector<std::string>& parts, const std::vector<json>& elements,
             const std::vector<std::string>& selection)
{
    // One story at index 0 and level 0, no embedded library, and only the listed built-in parts
    // are available to the add-on.
    return {{"stories", json::array({{{"index", 0}, {"level", 0.0}, {"name", "Ground Floor"}}})},
            {"libraries", {{"embedded", nullptr}, {"builtInParts", parts}}},
            {"elements", json(elements)},
            {"selection", selection}};
}

// Each helper returns one script step, keyed by "do", which the simulated user consumes in order.
json Menu() { return {{"do", "menu"}, {"item", 1}}; }
json Ok(int dialog) { return {{"do", "ok"}, {"dialog", dialog}}; }
json Cancel(int dialog) { return {{"do", "cancel"}, {"dialog", dialog}}; }
json ClickElement(const std::string& guid, double x, double y)
{
    return {{"do", "click"}, {"element", guid}, {"point", {x, y}}};
}
// Escape is sent as a click carrying the escape flag rather than a point.
json Escape() { return {{"do", "click"}, {"escape", true}}; }
json ClickItem(int dialog, int item) { return {{"do", "clickItem"}, {"dialog", dialog}, {"item", item}}; }
json SetItem(int dialog, int item, const json& value)
{
    return {{"do", "setItem"}, {"dialog", dialog}, {"item", item}, {"value", value}};
}

void CrestTest::Fresh()
{
    // The previous host's script is checked before it is discarded, so leftovers from an earlier
    // case of a table still fail.
    if (host)
        ExpectScriptDone();
    host.reset();
    // addOn was obtained from the discarded host, so it is cleared together with it.
    addOn = nullptr;
    // A new folder is created before the host because the host's options take its path; this is
    // what gives each case empty preferences.
    temp = std::make_unique<qbtest::TempFolder>();
    host = std::make_unique<sim::Host>(qbtest::QuietOptions(temp->Path()));
}

void CrestTest::ExpectScriptDone()
{
    for (const std::string& fault : host->User().Faults())
        ADD_FAILURE() << "script fault: " << fault;
    // Only the next pending action is printed, via Peek.
    if (!host->User().IsEmpty())
        ADD_FAILURE() << "script actions left: " << host->User().Peek()->dump();
}

void CrestTest::TearDown()
{
    ExpectScriptDone();
    // The host is destroyed before the folder it was created with.
    host.reset();
    temp.reset();
}

void CrestTest::Open(const json& project)
{
    sim::LoadProject(*host, project);
    std::string error;
    // The add-on is loaded after the project, so it starts with the elements already present.
    addOn = host->Load(qbtest::AddOnPath("Crestcap"), &error);
    // A failed ASSERT returns only from this helper, leaving addOn null for the rest of the test.
    ASSERT_NE(addOn, nullptr) << error;
}

void CrestTest::Run(const json& actions)
{
    host->User().PushScript(actions);
    host->RunScript();
}

sim::project::ProjectState& CrestTest::State() { return sim::project::Project(*host).State(); }

std::vector<const sim::project::StoredElement*> CrestTest::TilesOf(const std::string& uniqueId)
{
    const sim::library::LibraryPart* part = host->Get<sim::Libraries>().PartByUniqueId(uniqueId);
    std::vector<const sim::project::StoredElement*> tiles;
    // An unknown unique id yields an empty list rather than a failure.
    if (part == nullptr)
        return tiles;
    // Walking State().order gives creation order; at() throws if an ordered guid has no element.
    for (const GS::Guid& guid : State().order) {
        const sim::project::StoredElement& element = State().elements.at(guid);
        // Objects are matched by library index, so every placed instance of the part is counted
        // whatever its settings.
        if (element.Type() == HostObjectID && element.record.object.libInd == part->index)
            tiles.push_back(&element);
    }
    return tiles;
}

std::vector<std::string> CrestTest::AlertTexts() const
{
    std::vector<std::string> texts;
    for (const sim::AlertRecord& alert : host->Alerts())
        texts.push_back(alert.largeText);
    return texts;
}

std::vector<char> CrestTest::StoredPreferences() const
{
    // Requires a successful Open, since the key comes from addOn; nothing stored gives an empty
    // vector.
    auto stored = host->Preferences().Read(addOn->StorageKey());
    return stored ? stored->data : std::vector<char>{};
}

int CrestTest::Shown(short resourceId) const
{
    int count = 0;
    // Only closed dialogs are counted, so one still open at the time of the call adds nothing.
    for (const DG::DialogState& dialog : host->Get<sim::DialogRecords>().Closed())
        count += dialog.resourceId == resourceId ? 1 : 0;
    return count;
}

double Number(const sim::project::StoredElement& object, const std::string& name)
{
    // The memo's parameters are a packed array of libPartParameter; trailing bytes short of a
    // whole record are ignored.
    const auto& bytes = object.memo.params;
    const size_t count = bytes.size() / sizeof(libPartParameter);
    for (size_t i = 0; i < count; ++i) {
        const auto* parameter = reinterpret_cast<const libPartParameter*>(bytes.data() + i * sizeof(libPartParameter));
        if (sim::library::ParameterName(*parameter) == name)
            return sim::library::HoldsText(*parameter) ? std::nan("") : parameter->value.real;
    }
    return std::nan("");
}

}  // namespace cresttest
