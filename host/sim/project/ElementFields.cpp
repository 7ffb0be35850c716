/*
 * Describes an element record's raw bytes as named, typed fields and converts them to and from
 * JSON. Each type's own fields are added through RegisterElementFields, and FieldsOf merges them
 * with the header fields every type shares, sorts them by offset and caches the list per type.
 * Reads and writes copy bytes at a field's offset, so nothing here depends on alignment. The
 * whole-record functions skip host-owned fields: FieldsToJson leaves them out, FieldsFromJson
 * refuses them and ApplyFieldMask never copies them.
 */
#include "ElementFields.hpp"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include "GSRoot/UniString.hpp"
#include "JsonNumbers.hpp"

namespace sim::project {
namespace {

// Being a function-local static, the table is built on first use, so registrations made from
// static initialisers in other files still find it ready.
std::map<Int32, std::vector<ElementField>>& TypeFields()
{
    static std::map<Int32, std::vector<ElementField>> fields;
    return fields;
}

// The fifth value marks the fields the host sets itself (type, drawIndex, guid, hasMemo), which
// scripts may not write. A size of 0 means the size comes from the kind.
const std::vector<ElementField>& HeadFields()
{
    static const std::vector<ElementField> fields = {
        {"type", offsetof(HostElementHeader, typeID), FieldKind::Int32, 0, true},
        {"variation", offsetof(HostElementHeader, variationID), FieldKind::FourCC},
        {"drawIndex", offsetof(HostElementHeader, drawIndex), FieldKind::Int32, 0, true},
        {"guid", offsetof(HostElementHeader, guid), FieldKind::Guid, 0, true},
        {"story", offsetof(HostElementHeader, floorInd), FieldKind::Int16},
        {"layer", offsetof(HostElementHeader, layer), FieldKind::Int16},
        {"hasMemo", offsetof(HostElementHeader, hasMemo), FieldKind::Bool, 0, true},
    };
    return fields;
}

// Script names of element types. ElementTypeName searches this same map backwards, so each id
// should appear once.
const std::map<std::string, Int32>& ElementTypeNames()
{
    static const std::map<std::string, Int32> names = {
        {"wall", HostWallID},         {"column", HostColumnID},     {"beam", HostBeamID},
        {"window", HostWindowID},     {"door", HostDoorID},         {"object", HostObjectID},
        {"lamp", HostLampID},         {"slab", HostSlabID},         {"roof", HostRoofID},
        {"mesh", HostMeshID},         {"dimension", HostDimensionID}, {"radialDimension", HostRadialDimensionID},
        {"levelDimension", HostLevelDimensionID}, {"angleDimension", HostAngleDimensionID},
        {"text", HostTextID},         {"label", HostLabelID},       {"zone", HostZoneID},
        {"hatch", HostHatchID},       {"line", HostLineID},         {"polyline", HostPolyLineID},
        {"arc", HostArcID},           {"circle", HostCircleID},     {"spline", HostSplineID},
        {"hotspot", HostHotspotID},   {"section", HostCutPlaneID},  {"camera", HostCameraID},
    };
    return names;
}

// memcpy instead of a pointer cast lets a field sit at any offset in raw without an alignment
// requirement. The caller must keep offset plus the size of T inside raw.
template <typename T>
T Read(const HostElementRecord& record, size_t offset)
{
    T value;
    std::memcpy(&value, record.raw + offset, sizeof value);
    return value;
}

template <typename T>
void Write(HostElementRecord& record, size_t offset, const T& value)
{
    std::memcpy(record.raw + offset, &value, sizeof value);
}

HostCoord CoordFromJson(const nlohmann::json& value)
{
    if (!value.is_array() || value.size() != 2)
        throw std::runtime_error("a point must be [x, y]");
    return {PlanNumber(value[0]), PlanNumber(value[1])};
}

nlohmann::json CoordToJson(const HostCoord& c) { return nlohmann::json::array({c.x, c.y}); }

}  // namespace

// A nonzero size overrides the kind. Utf16Text needs one, since its default of 2 bytes holds only
// a terminator. For example, size 64 gives 32 units, so up to 31 characters. The final return is
// reached only for a kind outside the listed values.
size_t ElementField::Size() const
{
    if (size != 0)
        return size;
    switch (kind) {
        case FieldKind::Int16: return 2;
        case FieldKind::Int32: return 4;
        case FieldKind::UInt8:
        case FieldKind::Bool: return 1;
        case FieldKind::Double:
        case FieldKind::Sweep: return 8;
        case FieldKind::Coord: return 16;
        case FieldKind::Sector: return 32;
        case FieldKind::FourCC: return 4;
        case FieldKind::Guid: return 16;
        case FieldKind::Utf16Text: return 2;
    }
    return 1;
}

// Appends, so registering a type twice lists its fields twice. It must run before FieldsOf is
// first asked about that type, because that answer is cached and never rebuilt.
void RegisterElementFields(Int32 typeID, std::vector<ElementField> fields)
{
    auto& list = TypeFields()[typeID];
    list.insert(list.end(), fields.begin(), fields.end());
}

// The stable sort keeps header fields ahead of a type field at the same offset. References handed
// out stay valid because map entries do not move when others are added.
const std::vector<ElementField>& FieldsOf(Int32 typeID)
{
    static std::map<Int32, std::vector<ElementField>> combined;
    auto found = combined.find(typeID);
    if (found != combined.end())
        return found->second;
    std::vector<ElementField> all = HeadFields();
    auto own = TypeFields().find(typeID);
    if (own != TypeFields().end())
        all.insert(all.end(), own->second.begin(), own->second.end());
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    return combined.emplace(typeID, std::move(all)).first->second;
}

// An unknown name gives 0.
Int32 ElementTypeFromName(const std::string& name)
{
    auto found = ElementTypeNames().find(name);
    return found == ElementTypeNames().end() ? 0 : found->second;
}

// A type with no script name is written as its decimal id, which ElementTypeFromName does not read
// back.
std::string ElementTypeName(Int32 typeID)
{
    for (const auto& [name, id] : ElementTypeNames())
        if (id == typeID)
            return name;
    return std::to_string(typeID);
}

nlohmann::json FieldToJson(const HostElementRecord& record, const ElementField& field)
{
    switch (field.kind) {
        case FieldKind::Int16: return Read<Int16>(record, field.offset);
        case FieldKind::Int32: return Read<Int32>(record, field.offset);
        case FieldKind::UInt8: return Read<UInt8>(record, field.offset);
        case FieldKind::Bool: return Read<UInt8>(record, field.offset) != 0;
        case FieldKind::Double:
        case FieldKind::Sweep: return Read<double>(record, field.offset);
        case FieldKind::Coord: return CoordToJson(Read<HostCoord>(record, field.offset));
        case FieldKind::Sector: {
            auto s = Read<HostSector>(record, field.offset);
            return nlohmann::json::array({CoordToJson(s.c1), CoordToJson(s.c2)});
        }
        // The first character sits in the highest byte: for "ABCD", 'A' is bits 24 to 31. A zero
        // code reads as an empty string.
        case FieldKind::FourCC: {
            GSType code = Read<GSType>(record, field.offset);
            if (code == 0)
                return "";
            std::string text;
            for (int shift = 24; shift >= 0; shift -= 8)
                text += static_cast<char>((code >> shift) & 0xFF);
            return text;
        }
        case FieldKind::Guid: return Read<GS::Guid>(record, field.offset).ToString();
        // Reading stops at the first zero unit or at the end of the buffer, whichever comes first.
        case FieldKind::Utf16Text: {
            const size_t units = field.Size() / 2;
            std::u16string text;
            for (size_t i = 0; i < units; ++i) {
                char16_t unit = Read<char16_t>(record, field.offset + 2 * i);
                if (unit == 0)
                    break;
                text.push_back(unit);
            }
            return GS::UniString(text).ToUtf8();
        }
    }
    return nullptr;
}

// Errors from the JSON library and from the number readers are thrown again prefixed with the
// field name, as in field "layer": followed by the original message.
void FieldFromJson(HostElementRecord& record, const ElementField& field, const nlohmann::json& value)
{
    try {
        switch (field.kind) {
            case FieldKind::Int16: Write(record, field.offset, WholeNumber<Int16>(value)); return;
            case FieldKind::Int32: Write(record, field.offset, WholeNumber<Int32>(value)); return;
            case FieldKind::UInt8: Write(record, field.offset, WholeNumber<UInt8>(value)); return;
            case FieldKind::Bool: Write(record, field.offset, UInt8(value.get<bool>() ? 1 : 0)); return;
            case FieldKind::Double: Write(record, field.offset, PlanNumber(value)); return;
            case FieldKind::Sweep: Write(record, field.offset, SweepAngle(value)); return;
            case FieldKind::Coord: Write(record, field.offset, CoordFromJson(value)); return;
            case FieldKind::Sector: {
                if (!value.is_array() || value.size() != 2)
                    throw std::runtime_error("a segment must be [[x, y], [x, y]]");
                Write(record, field.offset, HostSector{CoordFromJson(value[0]), CoordFromJson(value[1])});
                return;
            }
            case FieldKind::FourCC: {
                std::string text = value.get<std::string>();
                // An empty string writes code 0, which FieldToJson turns back into "".
                if (!text.empty() && text.size() != 4)
                    throw std::runtime_error("a four-character code must have four characters");
                GSType code = 0;
                for (char c : text)
                    code = (code << 8) | static_cast<UInt8>(c);
                Write(record, field.offset, code);
                return;
            }
            case FieldKind::Guid: {
                GS::Guid guid;
                if (!guid.ConvertFromString(value.get<std::string>().c_str()))
                    throw std::runtime_error("not a guid");
                Write(record, field.offset, guid);
                return;
            }
            case FieldKind::Utf16Text: {
                const std::u16string text = GS::UniString(value.get<std::string>()).Utf16();
                const size_t units = field.Size() / 2;
                // One unit is kept for the terminator, and the count is in UTF-16 units, so a
                // character outside the basic plane takes two of them.
                if (text.size() >= units)
                    throw std::runtime_error("the text is longer than " + std::to_string(units - 1) + " characters");
                // The whole buffer is zeroed first, so no trailing characters from the old text
                // remain and the terminator is always there.
                std::memset(record.raw + field.offset, 0, field.Size());
                std::memcpy(record.raw + field.offset, text.data(), text.size() * 2);
                return;
            }
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("field \"") + field.name + "\": " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string("field \"") + field.name + "\": " + e.what());
    }
}

// Emits only the fields whose bytes differ from the reference, such as the type's defaults. The
// comparison is by bytes, so 0.0 and -0.0 count as different.
nlohmann::json FieldsToJson(const HostElementRecord& record, const HostElementRecord& reference)
{
    nlohmann::json fields = nlohmann::json::object();
    for (const ElementField& field : FieldsOf(record.header.typeID)) {
        if (field.hostOwned)
            continue;
        if (std::memcmp(record.raw + field.offset, reference.raw + field.offset, field.Size()) != 0)
            fields[field.name] = FieldToJson(record, field);
    }
    return fields;
}

// Unknown and host-owned names are faults. Fields are written in the object's order, so when a
// later field throws, the earlier ones are already changed in record.
void FieldsFromJson(HostElementRecord& record, const nlohmann::json& fields)
{
    if (!fields.is_object())
        throw std::runtime_error("element fields must be an object");
    const auto& known = FieldsOf(record.header.typeID);
    for (const auto& entry : fields.items()) {
        const std::string& name = entry.key();
        const nlohmann::json& value = entry.value();
        auto field = std::find_if(known.begin(), known.end(), [&](const auto& f) { return name == f.name; });
        if (field == known.end() || field->hostOwned)
            throw std::runtime_error("a " + ElementTypeName(record.header.typeID) + " has no field \"" + name + "\"");
        FieldFromJson(record, *field, value);
    }
}

// A field is copied whole when the mask byte at its first offset is nonzero. For example, a Coord
// at offset 40 with mask byte 40 set copies all 16 bytes, but a mask set only at byte 41 copies
// nothing. Bytes covered by no field are copied one at a time wherever their mask byte is nonzero.
void ApplyFieldMask(HostElementRecord& target, const HostElementRecord& source, const HostElementRecord& mask)
{
    const auto& fields = FieldsOf(target.header.typeID);
    std::vector<const ElementField*> at(sizeof target.raw, nullptr);
    std::vector<bool> covered(sizeof target.raw, false);
    for (const ElementField& field : fields) {
        // When two fields start at the same offset, the one later in sorted order is kept here.
        at[field.offset] = &field;
        for (size_t i = 0; i < field.Size(); ++i)
            covered[field.offset + i] = true;
    }
    for (size_t offset = 0; offset < sizeof target.raw; ++offset) {
        if (const ElementField* field = at[offset]) {
            if (mask.raw[offset] != 0 && !field->hostOwned)
                std::memcpy(target.raw + offset, source.raw + offset, field->Size());
        } else if (!covered[offset] && mask.raw[offset] != 0) {
            target.raw[offset] = source.raw[offset];
        }
    }
}

// Only Coord and Sector fields move. Positions held in fields of other kinds, such as Double, are
// left as they are.
void ShiftRecordPoints(HostElementRecord& record, double dx, double dy)
{
    for (const ElementField& field : FieldsOf(record.header.typeID)) {
        if (field.kind == FieldKind::Coord) {
            HostCoord c = Read<HostCoord>(record, field.offset);
            Write(record, field.offset, HostCoord{c.x + dx, c.y + dy});
        } else if (field.kind == FieldKind::Sector) {
            HostSector s = Read<HostSector>(record, field.offset);
            Write(record, field.offset, HostSector{{s.c1.x + dx, s.c1.y + dy}, {s.c2.x + dx, s.c2.y + dy}});
        }
    }
}

}  // namespace sim::project
