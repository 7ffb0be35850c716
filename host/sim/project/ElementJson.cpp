#include "ElementJson.hpp"

#include <cstdio>
#include <stdexcept>

#include "../HexText.hpp"
#include "BuiltInDefaults.hpp"
#include "ElementFields.hpp"
#include "MemoRules.hpp"
#include "ParameterJson.hpp"
#include "ScriptValues.hpp"

namespace sim::project {
namespace {

using nlohmann::json;

json PointsToJson(const std::vector<HostCoord>& points, size_t first)
{
    json list = json::array();
    for (size_t i = first; i < points.size(); ++i)
        list.push_back({points[i].x, points[i].y});
    return list;
}

std::vector<HostCoord> PointsFromJson(const json& list)
{
    std::vector<HostCoord> points;
    for (const auto& value : list)
        points.push_back(PointValue(value));
    return points;
}

json ParagraphToJson(const StoredParagraph& p)
{
    json tabs = json::array(), runs = json::array();
    for (const HostTab& tab : p.tabs)
        tabs.push_back({{"type", tab.type}, {"pos", tab.pos}});
    for (const HostRun& run : p.runs)
        runs.push_back({{"from", run.from}, {"range", run.range}, {"pen", run.pen}, {"faceBits", run.faceBits},
                        {"font", run.font}, {"size", run.size}});
    json out = {{"from", p.record.from}, {"range", p.record.range}, {"just", p.record.just},
                {"firstLineIndent", p.record.firstLineIndent}, {"indent", p.record.indent},
                {"rightIndent", p.record.rightIndent}, {"spacing", p.record.spacing}, {"tabs", tabs}, {"runs", runs}};
    if (p.hasEols)
        out["eols"] = p.eols;
    return out;
}

StoredParagraph ParagraphFromJson(const json& value)
{
    StoredParagraph p;
    p.record.from = value.value("from", 0);
    p.record.range = value.value("range", 0);
    p.record.just = value.value("just", 0);
    p.record.firstLineIndent = value.value("firstLineIndent", 0.0);
    p.record.indent = value.value("indent", 0.0);
    p.record.rightIndent = value.value("rightIndent", 0.0);
    p.record.spacing = value.value("spacing", 1.0);
    for (const auto& tab : value.value("tabs", json::array())) {
        HostTab t{};
        t.type = tab.value("type", 0);
        t.pos = tab.value("pos", 0.0);
        p.tabs.push_back(t);
    }
    for (const auto& run : value.value("runs", json::array())) {
        HostRun r{};
        r.from = run.value("from", 0);
        r.range = run.value("range", 0);
        r.pen = run.value("pen", Int16(1));
        r.faceBits = run.value("faceBits", Int16(0));
        r.font = run.value("font", Int16(1));
        r.size = run.value("size", 2.5);
        p.runs.push_back(r);
    }
    if (value.contains("eols")) {
        p.hasEols = true;
        p.eols = value.at("eols").get<std::vector<Int32>>();
    }
    return p;
}

json MemoToJson(const StoredMemo& memo)
{
    json out = json::object();
    if (memo.HasPolygon()) {
        out["coords"] = PointsToJson(memo.coords, 1);
        if (memo.pends.size() > 2)
            out["ends"] = std::vector<Int32>(memo.pends.begin() + 1, memo.pends.end());
        json arcs = json::array();
        for (const HostPolyArc& arc : memo.arcs)
            arcs.push_back({{"from", arc.begIndex}, {"to", arc.endIndex}, {"angle", arc.arcAngle}});
        if (!arcs.empty())
            out["arcs"] = arcs;
        if (memo.vertexIds.size() > 1)
            out["vertexIds"] = std::vector<UInt32>(memo.vertexIds.begin() + 1, memo.vertexIds.end());
    }
    if (memo.text)
        out["text"] = *memo.text;
    if (!memo.paragraphs.empty()) {
        json paragraphs = json::array();
        for (const StoredParagraph& p : memo.paragraphs)
            paragraphs.push_back(ParagraphToJson(p));
        out["paragraphs"] = paragraphs;
    }
    if (!memo.sectionCoords.empty())
        out["sectionLine"] = PointsToJson(memo.sectionCoords, 0);
    if (!memo.params.empty())
        out["parameters"] = ParametersToJson(memo.params);
    return out;
}

StoredMemo MemoFromJson(const json& value)
{
    StoredMemo memo;
    if (value.contains("coords")) {
        memo.coords = PointsFromJson(value.at("coords"));
        memo.coords.insert(memo.coords.begin(), HostCoord{0.0, 0.0});
        if (value.contains("ends")) {
            memo.pends = {0};
            for (Int32 end : value.at("ends").get<std::vector<Int32>>())
                memo.pends.push_back(end);
        }
        for (const auto& arc : value.value("arcs", json::array()))
            memo.arcs.push_back({arc.at("from").get<Int32>(), arc.at("to").get<Int32>(), arc.at("angle").get<double>()});
        if (value.contains("vertexIds")) {
            std::vector<UInt32> ids = value.at("vertexIds").get<std::vector<UInt32>>();
            UInt32 largest = 0;
            for (UInt32 id : ids)
                largest = std::max(largest, id);
            memo.vertexIds.push_back(largest);
            memo.vertexIds.insert(memo.vertexIds.end(), ids.begin(), ids.end());
        }
    }
    if (value.contains("text"))
        memo.text = value.at("text").get<std::string>();
    for (const auto& paragraph : value.value("paragraphs", json::array()))
        memo.paragraphs.push_back(ParagraphFromJson(paragraph));
    if (value.contains("sectionLine"))
        memo.sectionCoords = PointsFromJson(value.at("sectionLine"));
    if (value.contains("parameters"))
        memo.params = ParametersFromJson(value.at("parameters"));
    return memo;
}

// The record of a memo-carrying part (element or roof plane) with its completed memo.
void ReadRecordAndMemo(const json& value, HostElementRecord& record, StoredMemo& memo)
{
    if (value.contains("fields"))
        FieldsFromJson(record, value.at("fields"));
    memo = MemoFromJson(value.value("memo", json::object()));
    if (GSErrCode err = CompleteElement(record, memo, MemoCounts::Recount); err != NoError)
        throw std::runtime_error("its memo does not fit the element (host error " + std::to_string(err) + ")");
}

json FieldsWithoutHead(const HostElementRecord& record)
{
    json fields = FieldsToJson(record, BuiltInDefault(record.header.typeID));
    for (const char* head : {"story", "layer", "variation"})
        fields.erase(head);
    return fields;
}

}  // namespace

HostElementRecord RecordFromJson(const json& fields, const HostElementRecord& base)
{
    HostElementRecord record = base;
    FieldsFromJson(record, fields);
    return record;
}

StoredElement ElementFromJson(const json& value, const HostElementRecord& defaults)
{
    if (!value.is_object())
        throw std::runtime_error("an element must be an object");
    StoredElement element;
    const Int32 type = ElementTypeValue(value.at("type"));
    element.record = defaults;
    element.record.header.typeID = type;
    if (value.contains("guid"))
        element.record.header.guid = GuidValue(value.at("guid"));
    std::string where = element.record.header.guid.IsNull() ? ElementTypeName(type) : element.record.header.guid.ToString();
    try {
        json head = json::object();
        for (const char* name : {"story", "layer", "variation"})
            if (value.contains(name))
                head[name] = value.at(name);
        FieldsFromJson(element.record, head);
        ReadRecordAndMemo(value, element.record, element.memo);
        if (value.contains("window") && value.at("window") != "floorPlan")
            element.database = DatabaseRef{HostSectionDatabase, GuidValue(value.at("window"))};
        for (const auto& plane : value.value("planes", json::array())) {
            RoofPlane part;
            part.record = BuiltInDefault(HostRoofID);
            part.record.header.floorInd = element.record.header.floorInd;
            part.record.header.layer = element.record.header.layer;
            ReadRecordAndMemo(plane, part.record, part.memo);
            element.planes.push_back(std::move(part));
        }
        const json userData = value.value("userData", json::object());
        for (const auto& [key, block] : userData.items()) {
            UserDataBlock data;
            data.version = block.value("version", Int16(0));
            data.platformSign = block.value("platform", UInt16(0x5757));
            data.flags = block.value("flags", 0);
            data.data = FromHex(block.value("data", std::string()), "userData");
            element.userData[key] = std::move(data);
        }
        for (const auto& key : value.value("observedBy", json::array()))
            element.observers.insert(key.get<std::string>());
    } catch (const std::exception& e) {
        throw std::runtime_error("element " + where + ": " + e.what());
    }
    return element;
}

json ElementToJson(const StoredElement& element)
{
    const HostElementHeader& head = element.record.header;
    json out = {{"guid", head.guid.ToString()}, {"type", ElementTypeName(head.typeID)}, {"story", head.floorInd},
                {"layer", head.layer}};
    if (head.variationID != 0)
        out["variation"] = FieldToJson(element.record, {"variation", offsetof(HostElementHeader, variationID), FieldKind::FourCC});
    if (element.database.type == HostSectionDatabase)
        out["window"] = element.database.element.ToString();
    if (json fields = FieldsWithoutHead(element.record); !fields.empty())
        out["fields"] = fields;
    if (json memo = MemoToJson(element.memo); !memo.empty())
        out["memo"] = memo;
    if (!element.planes.empty()) {
        json planes = json::array();
        for (const RoofPlane& plane : element.planes)
            planes.push_back({{"fields", FieldsWithoutHead(plane.record)}, {"memo", MemoToJson(plane.memo)}});
        out["planes"] = planes;
    }
    if (!element.userData.empty()) {
        json blocks = json::object();
        for (const auto& [key, data] : element.userData)
            blocks[key] = {{"version", data.version}, {"platform", data.platformSign}, {"flags", data.flags},
                           {"data", ToHex(data.data)}};
        out["userData"] = blocks;
    }
    if (!element.observers.empty())
        out["observedBy"] = element.observers;
    return out;
}

}  // namespace sim::project
