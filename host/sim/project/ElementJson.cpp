/*
 * Converts stored elements to and from project-file JSON. ElementToJson writes guid, type, story
 * and layer, an optional variation and window, then only the fields that differ from the built-in
 * default. It also writes the memo, roof planes, user-data blocks in hex and observers.
 * ElementFromJson mirrors it: it starts from a defaults record, applies head keys, fields and
 * memo, and completes the memo through CompleteElement. Any failure is rethrown with the element
 * named by guid or type. Memo coordinate and vertex-id lists carry an unused slot 0 in memory that
 * the file omits, so reading inserts it and writing skips it.
 */
#include "ElementJson.hpp"

#include <cstdio>
#include <stdexcept>

#include "../HexText.hpp"
#include "BuiltInDefaults.hpp"
#include "ElementFields.hpp"
#include "JsonNumbers.hpp"
#include "MemoRules.hpp"
#include "ParameterJson.hpp"
#include "ScriptValues.hpp"

namespace sim::project {
namespace {

using nlohmann::json;

// Memo coordinates pass 1 to skip the unused slot 0; section lines pass 0.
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
    ForEachEntry(list, [&](const json& value) { points.push_back(PlanPointValue(value)); });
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
    // eols is written only when hasEols is set, so an empty list and a missing one stay distinct
    // when read back.
    if (p.hasEols)
        out["eols"] = p.eols;
    return out;
}

// Missing keys take fixed defaults: spacing 1.0, run pen and font 1, size 2.5, everything else
// zero.
StoredParagraph ParagraphFromJson(const json& value)
{
    StoredParagraph p;
    p.record.from = WholeField<Int32>(value, "from", 0);
    p.record.range = WholeField<Int32>(value, "range", 0);
    p.record.just = WholeField<decltype(p.record.just)>(value, "just", 0);
    p.record.firstLineIndent = PlanField(value, "firstLineIndent", 0.0);
    p.record.indent = PlanField(value, "indent", 0.0);
    p.record.rightIndent = PlanField(value, "rightIndent", 0.0);
    p.record.spacing = PlanField(value, "spacing", 1.0);
    InKey(value, "tabs", [&](const json& tabs) {
        ForEachEntry(tabs, [&](const json& tab) {
            HostTab t{};
            t.type = WholeField<decltype(t.type)>(tab, "type", 0);
            t.pos = PlanField(tab, "pos", 0.0);
            p.tabs.push_back(t);
        });
    });
    InKey(value, "runs", [&](const json& runs) {
        ForEachEntry(runs, [&](const json& run) {
            HostRun r{};
            r.from = WholeField<Int32>(run, "from", 0);
            r.range = WholeField<Int32>(run, "range", 0);
            r.pen = WholeField<Int16>(run, "pen", 1);
            r.faceBits = WholeField<Int16>(run, "faceBits", 0);
            r.font = WholeField<Int16>(run, "font", 1);
            r.size = PlanField(run, "size", 2.5);
            p.runs.push_back(r);
        });
    });
    InKey(value, "eols", [&](const json& eols) {
        p.hasEols = true;
        p.eols = WholeNumbers<Int32>(eols);
    });
    return p;
}

json MemoToJson(const StoredMemo& memo)
{
    json out = json::object();
    // Polygon data is written only when HasPolygon holds. "ends" drops the leading 0 and appears
    // only with more than one part; "vertexIds" drops slot 0. An empty memo gives {}, which
    // ElementToJson omits.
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
    if (!value.is_object())
        throw std::runtime_error("a memo must be an object");
    if (value.contains("coords")) {
        InKey(value, "coords", [&](const json& coords) { memo.coords = PointsFromJson(coords); });
        // Inserting the dummy point makes the file's first point vertex 1.
        memo.coords.insert(memo.coords.begin(), HostCoord{0.0, 0.0});
        InKey(value, "ends", [&](const json& ends) {
            // Example: "ends": [4,8] gives pends {0,4,8}.
            memo.pends = {0};
            for (Int32 end : WholeNumbers<Int32>(ends))
                memo.pends.push_back(end);
        });
        // These keys are read only when "coords" is present; without it they are ignored.
        InKey(value, "arcs", [&](const json& arcs) {
            ForEachEntry(arcs, [&](const json& arc) {
                if (!arc.is_object() || !arc.contains("from") || !arc.contains("to") || !arc.contains("angle"))
                    throw std::runtime_error("an arc is {\"from\": i, \"to\": j, \"angle\": a}");
                memo.arcs.push_back({WholeField<Int32>(arc, "from", 0), WholeField<Int32>(arc, "to", 0),
                                     FieldOr(arc, "angle", 0.0, SweepAngle)});
            });
        });
        InKey(value, "vertexIds", [&](const json& list) {
            std::vector<UInt32> ids = WholeNumbers<UInt32>(list);
            UInt32 largest = 0;
            for (UInt32 id : ids)
                largest = std::max(largest, id);
            // Slot 0 holds the largest id. Example: [3,7,5] gives {7,3,7,5}.
            memo.vertexIds.push_back(largest);
            memo.vertexIds.insert(memo.vertexIds.end(), ids.begin(), ids.end());
        });
    }
    if (value.contains("text"))
        memo.text = value.at("text").get<std::string>();
    InKey(value, "paragraphs", [&](const json& paragraphs) {
        ForEachEntry(paragraphs, [&](const json& paragraph) { memo.paragraphs.push_back(ParagraphFromJson(paragraph)); });
    });
    InKey(value, "sectionLine", [&](const json& line) { memo.sectionCoords = PointsFromJson(line); });
    if (value.contains("parameters"))
        memo.params = ParametersFromJson(value.at("parameters"));
    return memo;
}

// The record of a memo-carrying part (element or roof plane) with its completed memo.
void ReadRecordAndMemo(const json& value, HostElementRecord& record, StoredMemo& memo)
{
    // Fields are set before the memo so CompleteElement sees the final record. Recount recomputes
    // the memo counts, and an absent memo reads as an empty object.
    if (value.contains("fields"))
        FieldsFromJson(record, value.at("fields"));
    memo = MemoFromJson(value.value("memo", json::object()));
    if (GSErrCode err = CompleteElement(record, memo, MemoCounts::Recount); err != NoError)
        throw std::runtime_error("its memo does not fit the element (host error " + std::to_string(err) + ")");
}

json FieldsWithoutHead(const HostElementRecord& record)
{
    json fields = FieldsToJson(record, BuiltInDefault(record.header.typeID));
    // Story and layer are written as top-level keys of an element, and a roof plane takes them
    // from its roof when read back.
    for (const char* head : {"story", "layer", "variation"})
        fields.erase(head);
    return fields;
}

}  // namespace

// Starts from a copy of base, so fields not named keep base's values.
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
    // The name is chosen before the try so the catch can use it: the guid when given, otherwise
    // the type name.
    std::string where = element.record.header.guid.IsNull() ? ElementTypeName(type) : element.record.header.guid.ToString();
    try {
        json head = json::object();
        // Story, layer and variation are top-level keys but pass through the field table so they
        // are read the same way as fields.
        for (const char* name : {"story", "layer", "variation"})
            if (value.contains(name))
                head[name] = value.at(name);
        FieldsFromJson(element.record, head);
        ReadRecordAndMemo(value, element.record, element.memo);
        // A "window" other than "floorPlan" places the element in the section database named by
        // that guid.
        if (value.contains("window") && value.at("window") != "floorPlan")
            element.database = DatabaseRef{HostSectionDatabase, GuidValue(value.at("window"))};
        for (const auto& plane : value.value("planes", json::array())) {
            RoofPlane part;
            // Each plane starts from the built-in roof default and takes story and layer from the
            // roof's head, already read.
            part.record = BuiltInDefault(HostRoofID);
            part.record.header.floorInd = element.record.header.floorInd;
            part.record.header.layer = element.record.header.layer;
            ReadRecordAndMemo(plane, part.record, part.memo);
            element.planes.push_back(std::move(part));
        }
        const json userData = value.value("userData", json::object());
        for (const auto& [key, block] : userData.items()) {
            UserDataBlock data;
            data.version = WholeField<decltype(data.version)>(block, "version", 0);
            data.platformSign = WholeField<decltype(data.platformSign)>(block, "platform", 0x5757);
            data.flags = WholeField<decltype(data.flags)>(block, "flags", 0);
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
    // The variation is written through an ad hoc FourCC field at the header offset so it comes out
    // as four characters.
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
        // Each plane is written with fields and memo even when both are empty.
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
