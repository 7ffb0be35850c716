// Input from the scripted user in the plan.
//
// Point input 'IPOI' takes the next {"do": "click"} action:
//   {"do": "click", "point": [x, y] or [x, y, z], "element": "<guid>", "neig": "roofEdge" or 18,
//    "index": 2}
// The point is where the user clicked. "element" names what the click hit; without it the host
// finds the topmost element under the point (on a visible layer of the current window). A click
// within the hit tolerance of an edge or vertex of what it hits lands on that edge or vertex
// (its z stays as given). "neig"
// and "index" default to the element type's neig and, for edges, the edge under the point. With
// an element but no point, the click lands on the element's reference point. {"do": "click",
// "escape": true} is the user pressing ESC. When the record asks for its neig filter
// (changeFilter), a neig the filter does not let through is not hit: the click keeps its point
// and hits nothing.
//
// Polygon input 'IPOL' takes the next {"do": "polygon"} action:
//   {"do": "polygon", "points": [[x, y], ...], "closed": false,
//    "arcs": [{"from": 1, "to": 2, "angle": 1.57}]}
// "points" are the vertices after the start point of the record; a closed polygon gets its first
// vertex again at the end. Arc indices count the vertices from 1 (the start point is vertex 1).
#include <cstring>
#include <map>
#include <stdexcept>

#include "../FunctionRegistry.hpp"
#include "Clicks.hpp"
#include "ProjectArea.hpp"
#include "ScriptValues.hpp"

namespace sim::project {
namespace {

std::string PromptOf(const char* prompt) { return std::string(prompt, strnlen(prompt, 256)); }

GSErrCode AnswerClick(Host& host, const Action& action, HostGetPointType* point)
{
    const ProjectState& state = Project(host).State();
    const StoredElement* element = nullptr;
    if (action.contains("element")) {
        element = state.Find(GuidValue(action.at("element")));
        if (element == nullptr)
            throw std::runtime_error("the click names an element the project does not have");
    }
    HostCoord3D position{0, 0, 0};
    if (action.contains("point")) {
        position = PointValue3D(action.at("point"));
    } else if (element != nullptr) {
        std::optional<HostCoord> reference = ReferencePoint(state, *element);
        if (!reference)
            throw std::runtime_error("the click needs a \"point\" for that element");
        position = {reference->x, reference->y, 0.0};
    } else {
        throw std::runtime_error("a click needs a \"point\" or an \"element\"");
    }
    const HostCoord plan{position.x, position.y};
    const HostNeigFilter* filter = point->changeFilter ? &point->filter : nullptr;
    Click click;
    if (element != nullptr) {
        click = ClickOn(state, *element, plan);
        if (action.contains("neig"))
            click.neig.neigID = NeigValue(action.at("neig"));
        if (action.contains("index"))
            click.neig.inIndex = action.at("index").get<Int32>();
        if (filter != nullptr && !FilterAllows(*filter, click.neig.neigID))
            click = Click{HostNeig{}, plan};
    } else {
        click = HitTest(state, plan, filter);
    }
    point->pos = {click.point.x, click.point.y, position.z};
    point->neig = click.neig;
    return NoError;
}

GSErrCode GetPoint(AddOn& addOn, void* p1, void*, void*)
{
    auto* point = static_cast<HostGetPointType*>(p1);
    if (point == nullptr)
        return APIERR_BADPARS;
    Host& host = *addOn.host;
    std::string prompt = PromptOf(point->prompt);
    host.Log().Add("[input] point: " + prompt);
    Project(host).Inputs().push_back({"point", prompt, false});
    point->pos = HostCoord3D{};
    point->neig = HostNeig{};
    auto action = host.User().Take("click", "point input \"" + prompt + "\"");
    if (!action || action->value("escape", false))
        return APIERR_CANCEL;
    try {
        AnswerClick(host, *action, point);
    } catch (const std::exception& e) {
        host.User().RecordFault("click " + action->dump() + ": " + e.what());
        return APIERR_CANCEL;
    }
    InputRecord& record = Project(host).Inputs().back();
    record.answered = true;
    record.point = point->pos;
    record.neig = point->neig;
    return NoError;
}

struct PolygonAnswer {
    std::vector<HostCoord3D> vertices;
    std::vector<HostPolyArc> arcs;
    bool closed = false;
};

PolygonAnswer ReadPolygon(const Action& action, const HostCoord3D& start)
{
    PolygonAnswer answer;
    answer.vertices.push_back(start);
    if (!action.contains("points") || !action.at("points").is_array())
        throw std::runtime_error("a polygon needs \"points\"");
    for (const auto& value : action.at("points")) {
        HostCoord3D vertex = PointValue3D(value);
        if (value.size() == 2)
            vertex.z = start.z;
        answer.vertices.push_back(vertex);
    }
    answer.closed = action.value("closed", false);
    if (answer.closed)
        answer.vertices.push_back(start);
    const Int32 n = static_cast<Int32>(answer.vertices.size());
    for (const auto& value : action.value("arcs", nlohmann::json::array())) {
        HostPolyArc arc{value.at("from").get<Int32>(), value.at("to").get<Int32>(), value.at("angle").get<double>()};
        if (arc.begIndex < 1 || arc.endIndex <= arc.begIndex || arc.endIndex > n)
            throw std::runtime_error("an arc's vertices lie outside the polygon");
        answer.arcs.push_back(arc);
    }
    return answer;
}

GSErrCode HandOutPolygon(const PolygonAnswer& answer, HostGetPolyType* poly)
{
    const size_t entries = answer.vertices.size() + 1;
    GSHandle coords = BMhAllClear(static_cast<GSSize>(entries * sizeof(HostCoord)));
    GSHandle zCoords = BMhAllClear(static_cast<GSSize>(entries * sizeof(double)));
    GSHandle arcs = answer.arcs.empty() ? nullptr : BMhAll(static_cast<GSSize>(answer.arcs.size() * sizeof(HostPolyArc)));
    if (coords == nullptr || zCoords == nullptr || (!answer.arcs.empty() && arcs == nullptr)) {
        BMhKill(&coords);
        BMhKill(&zCoords);
        BMhKill(&arcs);
        return APIERR_MEMFULL;
    }
    auto* c = reinterpret_cast<HostCoord*>(*coords);
    auto* z = reinterpret_cast<double*>(*zCoords);
    for (size_t i = 0; i < answer.vertices.size(); ++i) {
        c[i + 1] = {answer.vertices[i].x, answer.vertices[i].y};
        z[i + 1] = answer.vertices[i].z;
    }
    if (arcs != nullptr)
        std::memcpy(*arcs, answer.arcs.data(), answer.arcs.size() * sizeof(HostPolyArc));
    poly->coords = reinterpret_cast<HostCoord**>(coords);
    poly->zCoords = reinterpret_cast<double**>(zCoords);
    poly->parcs = reinterpret_cast<HostPolyArc**>(arcs);
    poly->nCoords = static_cast<Int32>(answer.vertices.size());
    poly->nArcs = static_cast<Int32>(answer.arcs.size());
    poly->polylineWas = !answer.closed;
    return NoError;
}

GSErrCode GetPolygon(AddOn& addOn, void* p1, void*, void*)
{
    auto* poly = static_cast<HostGetPolyType*>(p1);
    if (poly == nullptr)
        return APIERR_BADPARS;
    Host& host = *addOn.host;
    std::string prompt = PromptOf(poly->prompt);
    host.Log().Add("[input] polygon: " + prompt);
    Project(host).Inputs().push_back({"polygon", prompt, false});
    poly->coords = nullptr;
    poly->parcs = nullptr;
    poly->zCoords = nullptr;
    poly->nCoords = 0;
    poly->nArcs = 0;
    poly->polylineWas = false;
    auto action = host.User().Take("polygon", "polygon input \"" + prompt + "\"");
    if (!action || action->value("escape", false))
        return APIERR_CANCEL;
    PolygonAnswer answer;
    try {
        answer = ReadPolygon(*action, poly->startCoord);
    } catch (const std::exception& e) {
        host.User().RecordFault("polygon " + action->dump() + ": " + e.what());
        return APIERR_CANCEL;
    }
    GSErrCode err = HandOutPolygon(answer, poly);
    if (err == NoError)
        Project(host).Inputs().back().answered = true;
    return err;
}

GSErrCode NeigToElemType(AddOn&, void* p1, void* p2, void*)
{
    const auto* neigID = static_cast<const Int32*>(p1);
    auto* typeID = static_cast<Int32*>(p2);
    if (neigID == nullptr || typeID == nullptr)
        return APIERR_BADPARS;
    Int32 type = NeigElementType(*neigID);
    if (type < 0)
        return APIERR_BADPARS;
    *typeID = type;
    return NoError;
}

GSErrCode NeigToCoord(AddOn& addOn, void* p1, void* p2, void*)
{
    const auto* neig = static_cast<const HostNeig*>(p1);
    auto* coord = static_cast<HostCoord3D*>(p2);
    if (neig == nullptr || coord == nullptr)
        return APIERR_BADPARS;
    const ProjectState& state = Project(*addOn.host).State();
    const StoredElement* element = state.Find(neig->guid);
    if (element == nullptr)
        return APIERR_BADID;
    if (NeigElementType(neig->neigID) != element->Type())
        return APIERR_BADPARS;
    if (neig->neigID == HostNeig_Window || neig->neigID == HostNeig_Door) {
        HostCoord ends[2];
        if (neig->inIndex < 0 || neig->inIndex > 1 || !OpeningEnds(state, *element, ends))
            return APIERR_BADPARS;
        *coord = {ends[neig->inIndex].x, ends[neig->inIndex].y, 0.0};
        return NoError;
    }
    if (neig->inIndex >= 1 && neig->inIndex <= element->memo.VertexCount()) {
        const HostCoord& vertex = element->memo.coords[static_cast<size_t>(neig->inIndex)];
        *coord = {vertex.x, vertex.y, 0.0};
        return NoError;
    }
    std::optional<HostCoord> reference = ReferencePoint(state, *element);
    if (!reference || neig->inIndex != 0)
        return APIERR_BADPARS;
    *coord = {reference->x, reference->y, 0.0};
    return NoError;
}

GSErrCode InitNeigFilter(HostAddOnToken, HostNeigFilter* filter, Int32 mode)
{
    if (filter == nullptr || (mode != HostNeigFilter_All && mode != HostNeigFilter_None))
        return APIERR_BADPARS;
    for (UInt32& bits : filter->bits)
        bits = mode == HostNeigFilter_All ? 0xFFFFFFFFu : 0u;
    return NoError;
}

GSErrCode SetNeigFilter(HostAddOnToken, HostNeigFilter* filter, Int32 neigID)
{
    if (filter == nullptr || neigID <= HostNeig_None || neigID > HostLastNeigID)
        return APIERR_BADPARS;
    filter->bits[neigID / 32] |= 1u << (neigID % 32);
    return NoError;
}

void RegisterInput(FunctionRegistry& r)
{
    r.AddRequest(Dispatcher::Interface, FourCC("IPOI"), GetPoint);
    r.AddRequest(Dispatcher::Interface, FourCC("IPOL"), GetPolygon);
    r.AddRequest(Dispatcher::Utility, FourCC("NTOE"), NeigToElemType);
    r.AddRequest(Dispatcher::Utility, FourCC("NTOC"), NeigToCoord);
    SIM_REGISTER(r, HostInitNeigFilter, InitNeigFilter);
    SIM_REGISTER(r, HostSetNeigFilter, SetNeigFilter);
}

}  // namespace

const AreaRegistration inputFunctions(RegisterInput);

}  // namespace sim::project
