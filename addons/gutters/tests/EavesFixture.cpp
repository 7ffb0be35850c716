/*
 * Implements the Eavesline test fixture and its helpers: builders for project and script-action
 * JSON, the host's lifecycle, and readers of what the add-on left in the project, the alerts, the
 * report and the preferences. Each test's host works in its own temporary folder, and Fresh
 * replaces both. Fresh and TearDown first check that the previous script ran fully. Open must come
 * before the preference helpers, because they dereference addOn, which only Open sets. Number and
 * Text read parameters straight from an object's raw parameter bytes.
 */
#include "EavesFixture.hpp"

#include <cmath>
#include <cstring>

#include "ProjectFile.hpp"
#include "library/Libraries.hpp"
#include "library/Parameters.hpp"
#include "project/ProjectArea.hpp"

namespace eavestest {

sim::roof::RoofSlab ShedSlab() { return {3.0, 0.2, Pi / 6.0}; }

json ShedRoof(bool clockwise)
{
    std::vector<HostCoord> outline = {{0, 0}, {10, 0}, {10, 4}, {0, 4}};
    // Clockwise walks the same 10 x 4 rectangle from (0,0) up the y axis first instead of along x.
    if (clockwise)
        outline = {{0, 0}, {0, 4}, {10, 4}, {10, 0}};
    // The pivot line stays (0,0)-(10,0) in both cases, so the two variants differ only in the
    // outline's direction.
    json roof = sim::roof::SinglePlaneRoof(outline, {{0, 0}, {10, 0}}, true, ShedSlab());
    // The fixed guid lets tests select or click the roof as RoofGuid.
    roof["guid"] = RoofGuid;
    return roof;
}

json Project(const std::vector<std::string>& parts, const std::vector<json>& elements,
             const std::vector<std::string>& selection)
{
    // The embedded library is given as JSON null, and the built-in parts come from the caller's
    // list.
    return {{"stories", json::array({{{"index", 0}, {"level", 0.0}, {"name", "Ground Floor"}}})},
            {"libraries", {{"embedded", nullptr}, {"builtInParts", parts}}},
            {"elements", json(elements)},
            {"selection", selection}};
}

json Menu(int item) { return {{"do", "menu"}, {"item", item}}; }
json Ok(int dialog) { return {{"do", "ok"}, {"dialog", dialog}}; }
json Cancel(int dialog) { return {{"do", "cancel"}, {"dialog", dialog}}; }
json Click(double x, double y) { return {{"do", "click"}, {"point", {x, y}}}; }
json ClickElement(const std::string& guid, double x, double y)
{
    return {{"do", "click"}, {"element", guid}, {"point", {x, y}}};
}
// An escape is sent as a click action carrying an escape flag, not as an action of its own.
json Escape() { return {{"do", "click"}, {"escape", true}}; }
json ClickItem(int dialog, int item) { return {{"do", "clickItem"}, {"dialog", dialog}, {"item", item}}; }
json SetItem(int dialog, int item, const json& value)
{
    return {{"do", "setItem"}, {"dialog", dialog}, {"item", item}, {"value", value}};
}

void EavesTest::Fresh()
{
    // On the first call from SetUp there is no host yet, so the check is skipped. Later calls fail
    // a table case that left faults or actions before the next case starts.
    if (host)
        ExpectScriptDone();
    host.reset();
    // addOn came from the old host's Load, so it is cleared along with that host; Open sets it
    // again.
    addOn = nullptr;
    // The folder is made before the host because the host's options take its path.
    temp = std::make_unique<qbtest::TempFolder>();
    host = std::make_unique<sim::Host>(qbtest::QuietOptions(temp->Path()));
}

void EavesTest::ExpectScriptDone()
{
    for (const std::string& fault : host->User().Faults())
        ADD_FAILURE() << "script fault: " << fault;
    // Only the next pending action is printed, through Peek.
    if (!host->User().IsEmpty())
        ADD_FAILURE() << "script actions left: " << host->User().Peek()->dump();
}

void EavesTest::TearDown()
{
    ExpectScriptDone();
    // The host is released before the folder whose path it was given.
    host.reset();
    temp.reset();
}

void EavesTest::Open(const json& project)
{
    sim::LoadProject(*host, project);
    std::string error;
    addOn = host->Load(qbtest::AddOnPath("Eavesline"), &error);
    ASSERT_NE(addOn, nullptr) << error;
}

void EavesTest::Run(const json& actions)
{
    host->User().PushScript(actions);
    host->RunScript();
}

sim::project::ProjectState& EavesTest::State() { return sim::project::Project(*host).State(); }

Int32 EavesTest::LibIndexOf(const std::string& uniqueId)
{
    // An id with no part in the libraries gives index 0.
    const sim::library::LibraryPart* part = host->Get<sim::Libraries>().PartByUniqueId(uniqueId);
    return part == nullptr ? 0 : part->index;
}

std::vector<const sim::project::StoredElement*> EavesTest::ObjectsOf(const std::string& uniqueId)
{
    const Int32 index = LibIndexOf(uniqueId);
    std::vector<const sim::project::StoredElement*> objects;
    for (const GS::Guid& guid : State().order) {
        const sim::project::StoredElement& element = State().elements.at(guid);
        // Walking State().order keeps creation order. An id with no part gives index 0, which
        // matches only objects whose libInd is 0.
        if (element.Type() == HostObjectID && element.record.object.libInd == index)
            objects.push_back(&element);
    }
    return objects;
}

std::vector<std::string> EavesTest::AlertTexts() const
{
    std::vector<std::string> texts;
    for (const sim::AlertRecord& alert : host->Alerts())
        texts.push_back(alert.largeText);
    return texts;
}

std::vector<std::string> EavesTest::ReportTexts() const { return host->Report().Texts(); }

std::vector<char> EavesTest::StoredPreferences() const
{
    auto stored = host->Preferences().Read(addOn->StorageKey());
    // An empty vector when nothing is stored under the key, so At then returns value-initialised
    // values.
    return stored ? stored->data : std::vector<char>{};
}

void EavesTest::StorePreferences(Int32 version, const std::vector<char>& data)
{
    sim::StoredPreferences block;
    block.version = version;
    block.platformSign = 0x5757;
    block.data = data;
    host->Preferences().Write(addOn->StorageKey(), block);
}

namespace {

const libPartParameter* FindParameter(const sim::project::StoredElement& object, const std::string& name)
{
    const auto& bytes = object.memo.params;
    // The bytes are read as packed libPartParameter records, and integer division drops any
    // partial record. For example, bytes worth 2.5 records give a count of 2.
    const size_t count = bytes.size() / sizeof(libPartParameter);
    for (size_t i = 0; i < count; ++i) {
        const auto* parameter = reinterpret_cast<const libPartParameter*>(bytes.data() + i * sizeof(libPartParameter));
        // The first parameter with a matching name wins.
        if (sim::library::ParameterName(*parameter) == name)
            return parameter;
    }
    return nullptr;
}

}  // namespace

double Number(const sim::project::StoredElement& object, const std::string& name)
{
    const libPartParameter* parameter = FindParameter(object, name);
    // NaN for a missing parameter or one that holds text; otherwise the parameter's real value.
    return parameter == nullptr || sim::library::HoldsText(*parameter) ? std::nan("") : parameter->value.real;
}

std::string Text(const sim::project::StoredElement& object, const std::string& name)
{
    const libPartParameter* parameter = FindParameter(object, name);
    if (parameter == nullptr || !sim::library::HoldsText(*parameter))
        return {};
    std::u16string text;
    // Copies UTF-16 units up to the first zero or up to HostParStringSize units, whichever comes
    // first, so a full buffer without a terminator still stops at its end.
    for (size_t i = 0; i < HostParStringSize && parameter->value.uStr[i] != u'\0'; ++i)
        text.push_back(parameter->value.uStr[i]);
    return GS::UniString::FromUtf16(text).ToUtf8();
}

}  // namespace eavestest
