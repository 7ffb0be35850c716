// What the scripted user does to the project, as top-level script actions. The add-ons hear of
// these (and only of these) through their installed handlers.
//
//   {"do": "placeElement", "type": "window", "guid": "<optional>", "story": 0, "layer": 1,
//    "fields": {...}, "memo": {...}}
//       places a new element over the type's defaults in the current window; add-ons catching
//       new elements (of its type) are told (notification 1).
//   {"do": "editElement", "element": "<guid>", "fields": {...}, "memo": {...}}
//       changes the named fields and replaces the memo parts given; observers are told (4). New
//       coordinates without "vertexIds" keep the id of each vertex that stays where an old one
//       was; the others get new ids.
//   {"do": "moveElement", "element": "<guid>", "by": [dx, dy]}
//       moves every plan point of the element; observers are told (4).
//   {"do": "deleteElement", "element": "<guid>"}
//       deletes it with its links; observers are told first (3).
//   {"do": "select", "elements": ["<guid>", ...], "add": false}
//       sets (or adds to) the selection; selection-change handlers get the first selected neig.
//   {"do": "projectEvent", "event": "sideviewRebuilt" or 33554432, "param": 0}
//       raises a project event for the handlers whose mask has it.
//   {"do": "openWindow", "window": "floorPlan" or "<guid of a section line>"}
//       makes that window's database current.
// A malformed action is a script fault and changes nothing.
#include "Drivers.hpp"

#include <algorithm>
#include <stdexcept>

#include "ElementFields.hpp"
#include "HostAPI/Geometry.h"
#include "ElementJson.hpp"
#include "JsonNumbers.hpp"
#include "ElementStore.hpp"
#include "MemoRules.hpp"
#include "ProjectArea.hpp"
#include "ScriptValues.hpp"

namespace sim::project {
namespace {

using nlohmann::json;

StoredElement& ElementOf(ProjectState& state, const Action& action)
{
    StoredElement* element = state.Find(GuidValue(action.at("element")));
    if (element == nullptr)
        throw std::runtime_error("no such element");
    return *element;
}

// The vertex ids of an edited polygon whose ids the edit does not give: a vertex at the place of
// an old one keeps that one's id, every other vertex gets a new id above the largest in use.
std::vector<UInt32> KeptVertexIds(const StoredMemo& old, const std::vector<HostCoord>& coords)
{
    UInt32 largest = old.vertexIds.empty() ? 0 : old.vertexIds[0];
    std::vector<bool> taken(old.coords.size(), false);
    std::vector<UInt32> ids = {0};
    for (size_t i = 1; i < coords.size(); ++i) {
        UInt32 id = 0;
        for (size_t j = 1; j < old.coords.size() && j < old.vertexIds.size(); ++j) {
            if (!taken[j] && Geometry::Dist(old.coords[j], coords[i]) <= 1e-9) {
                taken[j] = true;
                id = old.vertexIds[j];
                break;
            }
        }
        ids.push_back(id != 0 ? id : ++largest);
    }
    ids[0] = std::max(largest, *std::max_element(ids.begin(), ids.end()));
    return ids;
}

void PlaceElement(Host& host, const Action& action)
{
    ProjectArea& project = Project(host);
    ProjectState& state = project.State();
    const Int32 type = ElementTypeValue(action.at("type"));
    HostElementRecord defaults = state.defaults.at(type).record;
    defaults.header.floorInd = state.currentStory;
    StoredElement element = ElementFromJson(action, defaults);
    if (!element.Guid().IsNull() && state.Find(element.Guid()) != nullptr)
        throw std::runtime_error("an element with that guid exists");
    if (GSErrCode err = CheckPlacement(state, element.record); err != NoError)
        throw std::runtime_error("the element cannot be placed there (host error " + std::to_string(err) + ")");
    element.database = state.currentDatabase;
    GS::Guid guid = AddElement(state, std::move(element));
    host.Log().Add("[user] placed " + ElementTypeName(type) + " " + guid.ToString());
    project.NotifyNewElement(guid);
}

void EditElement(Host& host, const Action& action)
{
    ProjectArea& project = Project(host);
    StoredElement& element = ElementOf(project.State(), action);
    StoredElement changed = element;
    if (action.contains("fields"))
        FieldsFromJson(changed.record, action.at("fields"));
    if (action.contains("memo")) {
        StoredElement parts = ElementFromJson({{"type", element.Type()}, {"memo", action.at("memo")}},
                                              element.record);
        const json& memo = action.at("memo");
        if (memo.contains("coords")) {
            changed.memo.coords = parts.memo.coords;
            changed.memo.pends = parts.memo.pends;
            changed.memo.arcs = parts.memo.arcs;
            changed.memo.vertexIds =
                memo.contains("vertexIds") ? parts.memo.vertexIds : KeptVertexIds(element.memo, changed.memo.coords);
        }
        if (memo.contains("text"))
            changed.memo.text = parts.memo.text;
        if (memo.contains("paragraphs") || memo.contains("text"))
            changed.memo.paragraphs = memo.contains("paragraphs") ? parts.memo.paragraphs : std::vector<StoredParagraph>{};
        if (memo.contains("sectionLine"))
            changed.memo.sectionCoords = parts.memo.sectionCoords;
    }
    if (GSErrCode err = CompleteElement(changed.record, changed.memo, MemoCounts::Recount); err != NoError)
        throw std::runtime_error("the edit does not fit the element (host error " + std::to_string(err) + ")");
    if (GSErrCode err = CheckPlacement(project.State(), changed.record); err != NoError)
        throw std::runtime_error("the element cannot be changed so (host error " + std::to_string(err) + ")");
    element = std::move(changed);
    host.Log().Add("[user] edited " + element.Guid().ToString());
    project.NotifyObservers(element.record.header, element.observers, HostElemNotify_Change);
}

void MoveElement(Host& host, const Action& action)
{
    ProjectArea& project = Project(host);
    StoredElement& element = ElementOf(project.State(), action);
    HostCoord by = FieldOr(action, "by", HostCoord{}, PlanPointValue);
    ShiftElement(element, by.x, by.y);
    host.Log().Add("[user] moved " + element.Guid().ToString());
    project.NotifyObservers(element.record.header, element.observers, HostElemNotify_Change);
}

void DeleteElement(Host& host, const Action& action)
{
    ProjectArea& project = Project(host);
    StoredElement& element = ElementOf(project.State(), action);
    HostElementHeader header = element.record.header;
    std::set<std::string> observers = element.observers;
    project.NotifyObservers(header, observers, HostElemNotify_Delete);
    project.State().Erase(header.guid);
    host.Log().Add("[user] deleted " + header.guid.ToString());
}

void Select(Host& host, const Action& action)
{
    ProjectArea& project = Project(host);
    ProjectState& state = project.State();
    std::vector<GS::Guid> chosen;
    for (const auto& value : action.value("elements", json::array())) {
        GS::Guid guid = GuidValue(value);
        if (state.Find(guid) == nullptr)
            throw std::runtime_error("no such element " + guid.ToString());
        chosen.push_back(guid);
    }
    if (!action.value("add", false))
        state.selection.clear();
    for (const GS::Guid& guid : chosen)
        if (std::find(state.selection.begin(), state.selection.end(), guid) == state.selection.end())
            state.selection.push_back(guid);
    host.Log().Add("[user] selected " + std::to_string(state.selection.size()) + " elements");
    project.NotifySelectionChange();
}

void RaiseProjectEvent(Host& host, const Action& action)
{
    UInt32 event = ProjectEventValue(action.at("event"));
    host.Log().Add("[user] project event " + std::to_string(event));
    Project(host).NotifyProjectEvent(event, action.value("param", 0));
}

void OpenWindow(Host& host, const Action& action)
{
    ProjectState& state = Project(host).State();
    const json& window = action.at("window");
    if (window == "floorPlan") {
        state.currentDatabase = DatabaseRef{};
    } else {
        GS::Guid guid = GuidValue(window);
        const StoredElement* cutPlane = state.Find(guid);
        if (cutPlane == nullptr || cutPlane->Type() != HostCutPlaneID)
            throw std::runtime_error("no section line " + guid.ToString());
        state.currentDatabase = DatabaseRef{HostSectionDatabase, guid};
    }
    host.Log().Add("[user] opened " + window.get<std::string>());
}

// Runs the driver; a fault of the action is recorded and changes nothing.
DriverAction Guarded(void (*drive)(Host&, const Action&))
{
    return [drive](Host& host, const Action& action) {
        try {
            drive(host, action);
        } catch (const std::exception& e) {
            host.User().RecordFault(action.dump() + ": " + e.what());
        }
    };
}

}  // namespace

void RegisterDrivers(Host& host)
{
    host.AddDriver("placeElement", Guarded(PlaceElement));
    host.AddDriver("editElement", Guarded(EditElement));
    host.AddDriver("moveElement", Guarded(MoveElement));
    host.AddDriver("deleteElement", Guarded(DeleteElement));
    host.AddDriver("select", Guarded(Select));
    host.AddDriver("projectEvent", Guarded(RaiseProjectEvent));
    host.AddDriver("openWindow", Guarded(OpenWindow));
}

}  // namespace sim::project
