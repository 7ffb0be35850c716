// The project area's sections of the project file, loaded in this order:
//   "stories":           [{"index": 0, "level": 0.0, "name": "Ground Floor"}, ...]  consecutive indices
//   "currentStory":      0
//   "layers", "layerCombinations", "fonts", "materials": see AttributeJson.hpp
//   "defaults":          {"text": {<fields>}, "object": {...}}  per type, over the built-in defaults
//   "elements":          [<element>, ...] in creation order; see ElementJson.hpp
//   "links":             [{"from": "<guid>", "to": "<guid>", "flags": 928272722}]
//   "selection":         ["<guid>", ...]
//   "currentWindow":     "floorPlan" | "<guid of a section line>"
// A section the file leaves out keeps the fresh project's content.
#include <algorithm>
#include <stdexcept>

#include "../FunctionRegistry.hpp"
#include "../ProjectFile.hpp"
#include "AttributeJson.hpp"
#include "BuiltInDefaults.hpp"
#include "ElementFields.hpp"
#include "ElementJson.hpp"
#include "JsonNumbers.hpp"
#include "ProjectArea.hpp"
#include "ScriptValues.hpp"

namespace sim::project {
namespace {

using nlohmann::json;

// Every section reads and writes the state of the host's project area.
ProjectState& StateOfHost(Host& host) { return Project(host).State(); }

void LoadStories(Host& host, const json& list)
{
    std::vector<Story> stories;
    ForEachEntry(list, [&](const json& value) {
        Story story;
        // An index left out follows the previous story's, starting at 0 and held at most at
        // 0x7FFF.
        const Int32 next = stories.empty() ? 0 : stories.back().index + 1;
        story.index = WholeField<Int16>(value, "index", static_cast<Int16>(std::min(next, 0x7FFF)));
        story.level = PlanField(value, "level", 0.0);
        story.name = value.value("name", std::string());
        // Only the first story may start anywhere: indices -1, 0, 1 load, while 0, 2 are refused.
        if (!stories.empty() && story.index != next)
            throw std::runtime_error("stories must have consecutive indices");
        stories.push_back(story);
    });
    if (stories.empty())
        throw std::runtime_error("a project needs at least one story");
    // The list is built apart, so a fault leaves the state's stories untouched.
    ProjectState& state = StateOfHost(host);
    state.stories = std::move(stories);
    // A current story that the new list lacks falls back to the first; the currentStory section,
    // loaded after this one, may set it again.
    if (state.FindStory(state.currentStory) == nullptr)
        state.currentStory = state.stories.front().index;
}

json SaveStories(Host& host)
{
    json list = json::array();
    for (const Story& story : StateOfHost(host).stories)
        list.push_back({{"index", story.index}, {"level", story.level}, {"name", story.name}});
    return list;
}

void LoadCurrentStory(Host& host, const json& value)
{
    ProjectState& state = StateOfHost(host);
    // Must name a story already loaded, which is why stories load before this section.
    Int16 index = WholeNumber<Int16>(value);
    if (state.FindStory(index) == nullptr)
        throw std::runtime_error("currentStory names no story");
    state.currentStory = index;
}

ProjectSection AttributeSection(const char* name, Int32 typeID)
{
    return {name,
            [typeID, name](Host& host, const json& list) {
                try {
                    // Each attribute type's list is replaced whole; faults are prefixed with the
                    // section name, as Section does.
                    StateOfHost(host).attributes[typeID] = AttributesFromJson(typeID, list);
                } catch (const std::exception& e) {
                    throw std::runtime_error(std::string(name) + ": " + e.what());
                }
            },
            [typeID](Host& host) { return AttributesToJson(typeID, StateOfHost(host).Attributes(typeID)); }};
}

void LoadDefaults(Host& host, const json& value)
{
    ProjectState& state = StateOfHost(host);
    for (const auto& [name, fields] : value.items()) {
        // Each key names an element type; types the file leaves out keep their default.
        Int32 type = ElementTypeValue(name);
        // Fields are read over the built-in default, not over the current one, and only the record
        // is replaced; the entry is created when the type had none.
        state.defaults[type].record = RecordFromJson(fields, BuiltInDefault(type));
    }
}

json SaveDefaults(Host& host)
{
    json out = json::object();
    for (const auto& [type, value] : StateOfHost(host).defaults) {
        json fields = FieldsToJson(value.record, BuiltInDefault(type));
        // A type whose fields come out empty is left out of the file.
        if (!fields.empty())
            out[ElementTypeName(type)] = fields;
    }
    return out;
}

void LoadElements(Host& host, const json& list)
{
    ProjectState& state = StateOfHost(host);
    // Elements and their order are cleared first, so the file's list replaces the fresh project's.
    state.elements.clear();
    state.order.clear();
    ForEachEntry(list, [&](const json& value) {
        if (!value.is_object() || !value.contains("type"))
            throw std::runtime_error("an element is an object with a \"type\"");
        Int32 type = ElementTypeValue(value.at("type"));
        StoredElement element = ElementFromJson(value, BuiltInDefault(type));
        if (state.Find(element.Guid()) != nullptr)
            throw std::runtime_error("element " + element.Guid().ToString() + " is listed twice");
        // An element without a guid gets a new one.
        GS::Guid guid = element.Guid().IsNull() ? GS::Guid::Generate() : element.Guid();
        element.record.header.guid = guid;
        // Draw indices come from the state's counter in file order, so whatever draw index the
        // element was read with is replaced.
        element.record.header.drawIndex = state.nextDrawIndex++;
        state.order.push_back(guid);
        state.elements[guid] = std::move(element);
    });
}

json SaveElements(Host& host)
{
    const ProjectState& state = StateOfHost(host);
    json list = json::array();
    // Written in creation order; each guid in the order must name a stored element, since at()
    // throws otherwise.
    for (const GS::Guid& guid : state.order)
        list.push_back(ElementToJson(state.elements.at(guid)));
    return list;
}

void LoadLinks(Host& host, const json& list)
{
    ProjectState& state = StateOfHost(host);
    state.links.clear();
    ForEachEntry(list, [&](const json& value) {
        // "from" and "to" are required, and flags default to 0; the guids are not checked against
        // the elements.
        state.links.push_back(
            {GuidValue(value.at("from")), GuidValue(value.at("to")), WholeField<UInt32>(value, "flags", 0)});
    });
}

json SaveLinks(Host& host)
{
    json list = json::array();
    for (const Link& link : StateOfHost(host).links)
        list.push_back({{"from", link.from.ToString()}, {"to", link.to.ToString()}, {"flags", link.flags}});
    return list;
}

void LoadSelection(Host& host, const json& list)
{
    ProjectState& state = StateOfHost(host);
    state.selection.clear();
    // Guids are not checked against the elements; NotifySelectionChange reports a zero neig when
    // the first one names nothing.
    for (const auto& value : list)
        state.selection.push_back(GuidValue(value));
}

json SaveSelection(Host& host)
{
    json list = json::array();
    for (const GS::Guid& guid : StateOfHost(host).selection)
        list.push_back(guid.ToString());
    return list;
}

void LoadWindow(Host& host, const json& value)
{
    ProjectState& state = StateOfHost(host);
    // "floorPlan" resets to the default database reference.
    if (value == "floorPlan") {
        state.currentDatabase = DatabaseRef{};
        return;
    }
    GS::Guid guid = GuidValue(value);
    const StoredElement* cutPlane = state.Find(guid);
    // Must name a section line already loaded, which is why elements load before this section.
    if (cutPlane == nullptr || cutPlane->Type() != HostCutPlaneID)
        throw std::runtime_error("currentWindow names no section line");
    state.currentDatabase = DatabaseRef{HostSectionDatabase, guid};
}

json SaveWindow(Host& host)
{
    const DatabaseRef& current = StateOfHost(host).currentDatabase;
    // Any database other than a section is written as "floorPlan".
    return current.type == HostSectionDatabase ? json(current.element.ToString()) : json("floorPlan");
}

// Wraps a loader so that its faults name the section.
ProjectSection Section(const char* name, void (*load)(Host&, const json&), json (*save)(Host&))
{
    // Prefixes a fault with the section name, for example "stories: a project needs at least one
    // story".
    return {name,
            [name, load](Host& host, const json& value) {
                try {
                    load(host, value);
                } catch (const std::exception& e) {
                    throw std::runtime_error(std::string(name) + ": " + e.what());
                }
            },
            save};
}

void RegisterProjectSections(FunctionRegistry&)
{
    // Registered in the load order listed at the top of the file; currentStory relies on stories
    // being loaded first, and currentWindow on elements.
    RegisterProjectSection(Section("stories", LoadStories, SaveStories));
    RegisterProjectSection(Section("currentStory", LoadCurrentStory, [](Host& host) { return json(StateOfHost(host).currentStory); }));
    RegisterProjectSection(AttributeSection("layers", HostLayerID));
    RegisterProjectSection(AttributeSection("layerCombinations", HostLayerCombID));
    RegisterProjectSection(AttributeSection("fonts", HostFontID));
    RegisterProjectSection(AttributeSection("materials", HostMaterialID));
    RegisterProjectSection(Section("defaults", LoadDefaults, SaveDefaults));
    RegisterProjectSection(Section("elements", LoadElements, SaveElements));
    RegisterProjectSection(Section("links", LoadLinks, SaveLinks));
    RegisterProjectSection(Section("selection", LoadSelection, SaveSelection));
    RegisterProjectSection(Section("currentWindow", LoadWindow, SaveWindow));
}

}  // namespace

// A namespace-scope object, so RegisterProjectSections is handed over during static
// initialisation; its registry argument goes unused.
const AreaRegistration projectSections(RegisterProjectSections);

}  // namespace sim::project
