/*
 * Converts an object's parameter records between their raw bytes and the JSON a project file
 * keeps. On writing, a record becomes a named, typed entry when IsPlain finds nothing in its bytes
 * beyond what that entry can carry; otherwise it is kept whole as hex under "raw". On reading, the
 * code accepts hex of all records, a list of entries, or an object of name-value pairs. Each
 * record is rebuilt from a zeroed one, so unwritten bytes come back zero. Reading faults throw
 * std::runtime_error with a message naming the parameter.
 */
#include "ParameterJson.hpp"

#include <cstring>
#include <stdexcept>
#include <string>

#include "../HexText.hpp"
#include "GSRoot/Utf.hpp"
#include "HostAPI/LibParts.h"

namespace sim::project {
namespace {

using nlohmann::json;

struct TypeName {
    Int32 type;
    const char* name;
};
// The names are used both ways: NameOfType scans for the type and TypeOfName for the name, so each
// entry must be unique in both columns.
constexpr TypeName ParameterTypeNames[] = {
    {HostParType_Integer, "integer"},  {HostParType_Length, "length"},  {HostParType_Angle, "angle"},
    {HostParType_RealNum, "real"},     {HostParType_Material, "material"}, {HostParType_FillPattern, "fill"},
    {HostParType_PenColour, "pen"},    {HostParType_String, "string"},  {HostParType_Boolean, "boolean"},
    {HostParType_Title, "title"},
};

const char* NameOfType(Int32 type)
{
    for (const TypeName& entry : ParameterTypeNames)
        if (entry.type == type)
            return entry.name;
    // An unknown type has no name, which makes IsPlain send the record to the raw form.
    return nullptr;
}

Int32 TypeOfName(const std::string& name)
{
    for (const TypeName& entry : ParameterTypeNames)
        if (name == entry.name)
            return entry.type;
    throw std::runtime_error("parameter type \"" + name + "\" is not one of the host's");
}

template <size_t N>
std::u16string TextOf(const char16_t (&units)[N])
{
    size_t length = 0;
    // Stops at the first zero unit, or at N when the array holds none.
    while (length < N && units[length] != u'\0')
        ++length;
    return std::u16string(units, length);
}

template <size_t N>
void PutText(char16_t (&units)[N], const std::string& utf8, const std::string& what)
{
    std::optional<std::u16string> text = GS::Utf8ToUtf16(utf8);
    if (!text)
        throw std::runtime_error(what + " is not UTF-8 text");
    // One unit is kept free for the terminator: with N of 32, at most 31 units fit. Only the text
    // units are copied, so the rest of the array must already be zero, as it is in the
    // zero-initialised records the callers fill.
    if (text->size() >= N)
        throw std::runtime_error(what + " is longer than " + std::to_string(N - 1) + " characters");
    std::memcpy(units, text->data(), text->size() * sizeof(char16_t));
}

// A record that holds nothing beyond the fields the list form writes.
bool IsPlain(const libPartParameter& record)
{
    // Rebuilds the record from a zeroed one with only the fields the list form writes. A
    // byte-for-byte match then shows that nothing else, such as a title's value or bytes of the
    // value beyond the double or the string, would be lost.
    libPartParameter rebuilt{};
    rebuilt.typeId = record.typeId;
    rebuilt.index = record.index;
    rebuilt.typeMod = record.typeMod;
    std::memcpy(rebuilt.name, record.name, sizeof record.name);
    std::memcpy(rebuilt.description, record.description, sizeof record.description);
    rebuilt.flags = record.flags;
    if (record.typeId == HostParType_String)
        std::memcpy(rebuilt.value.uStr, record.value.uStr, sizeof record.value.uStr);
    else if (record.typeId != HostParType_Title)
        rebuilt.value.real = record.value.real;
    // The name must end inside its array, and the texts must convert to UTF-8, since the list form
    // writes them as strings.
    return NameOfType(record.typeId) != nullptr && strnlen(record.name, sizeof record.name) < sizeof record.name &&
           GS::Utf16ToUtf8(TextOf(record.description)).has_value() &&
           (record.typeId != HostParType_String || GS::Utf16ToUtf8(TextOf(record.value.uStr)).has_value()) &&
           std::memcmp(&rebuilt, &record, sizeof record) == 0;
}

json RecordToJson(const libPartParameter& record, size_t position)
{
    if (!IsPlain(record)) {
        // Hex of the record's bytes, which ParameterFromJson copies back unchanged.
        std::vector<char> bytes(reinterpret_cast<const char*>(&record), reinterpret_cast<const char*>(&record) + sizeof record);
        return {{"raw", ToHex(bytes)}};
    }
    json out = {{"name", std::string(record.name)}, {"type", NameOfType(record.typeId)}};
    switch (record.typeId) {
        case HostParType_Title: break;
        case HostParType_String: out["value"] = *GS::Utf16ToUtf8(TextOf(record.value.uStr)); break;
        case HostParType_Boolean:
            // Only 0 and 1 become false and true; any other number stays a number, so reading
            // gives back the same value.
            if (record.value.real == 0.0 || record.value.real == 1.0)
                out["value"] = record.value.real != 0.0;
            else
                out["value"] = record.value.real;
            break;
        case HostParType_Integer:
        case HostParType_Material:
        case HostParType_FillPattern:
        case HostParType_PenColour:
            // Written as an integer only when the double is whole: 3.0 gives 3, while 2.5 stays
            // 2.5.
            if (record.value.real == static_cast<double>(static_cast<long long>(record.value.real)))
                out["value"] = static_cast<long long>(record.value.real);
            else
                out["value"] = record.value.real;
            break;
        default: out["value"] = record.value.real; break;
    }
    if (record.description[0] != u'\0')
        out["description"] = *GS::Utf16ToUtf8(TextOf(record.description));
    if (record.flags != 0)
        out["flags"] = record.flags;
    // Reading takes the index from the position when none is written, so it is written only when
    // it differs: the third record (position 2) with index 2 leaves it out.
    if (record.index != static_cast<Int16>(position))
        out["index"] = record.index;
    if (record.typeMod != 0)
        out["typeMod"] = record.typeMod;
    return out;
}

// Infers a type when the entry names none: a number reads as a real, never as an integer or
// length.
Int32 TypeOfValue(const json& value, const std::string& name)
{
    if (value.is_boolean())
        return HostParType_Boolean;
    if (value.is_number())
        return HostParType_RealNum;
    if (value.is_string())
        return HostParType_String;
    throw std::runtime_error("parameter \"" + name + "\": a value is a number, a text or true or false");
}

libPartParameter RecordFromValue(const std::string& name, Int32 type, const json* value, size_t position)
{
    libPartParameter record{};
    // The name takes 1 to sizeof(name) - 1 bytes, keeping room for the terminating zero.
    if (name.empty() || name.size() >= sizeof record.name)
        throw std::runtime_error("a parameter name has 1 to " + std::to_string(sizeof record.name - 1) + " bytes");
    std::memcpy(record.name, name.data(), name.size());
    record.typeId = type;
    record.index = static_cast<Int16>(position);
    const std::string what = "parameter \"" + name + "\"";
    if (type == HostParType_Title) {
        if (value != nullptr)
            throw std::runtime_error(what + ": a title has no value");
        return record;
    }
    if (value == nullptr)
        throw std::runtime_error(what + " needs a \"value\"");
    if (type == HostParType_String) {
        if (!value->is_string())
            throw std::runtime_error(what + ": the value of a string is a text");
        PutText(record.value.uStr, value->get<std::string>(), what);
    } else if (value->is_boolean()) {
        if (type != HostParType_Boolean)
            throw std::runtime_error(what + ": true or false is the value of a boolean");
        record.value.real = value->get<bool>() ? 1.0 : 0.0;
    } else if (value->is_number()) {
        record.value.real = value->get<double>();
    } else {
        throw std::runtime_error(what + ": the value of a " + NameOfType(type) + " is a number");
    }
    return record;
}

libPartParameter ParameterFromJson(const json& entry, size_t position)
{
    libPartParameter record{};
    if (!entry.is_object())
        throw std::runtime_error("each parameter is an object with a \"name\"");
    // "raw" wins over any other keys in the entry, which are then ignored.
    if (entry.contains("raw")) {
        std::vector<char> bytes = FromHex(entry.at("raw").get<std::string>(), "parameter \"raw\"");
        if (bytes.size() != sizeof record)
            throw std::runtime_error("a raw parameter record has 1600 bytes");
        std::memcpy(&record, bytes.data(), sizeof record);
        return record;
    }
    if (!entry.contains("name") || !entry.at("name").is_string())
        throw std::runtime_error("each parameter is an object with a \"name\"");
    const std::string name = entry.at("name").get<std::string>();
    const json* value = entry.contains("value") ? &entry.at("value") : nullptr;
    Int32 type = 0;
    if (entry.contains("type"))
        type = TypeOfName(entry.at("type").get<std::string>());
    else if (value != nullptr)
        type = TypeOfValue(*value, name);
    else
        throw std::runtime_error("parameter \"" + name + "\" needs a \"type\" or a \"value\"");
    record = RecordFromValue(name, type, value, position);
    if (entry.contains("description"))
        PutText(record.description, entry.at("description").get<std::string>(), "parameter \"" + name + "\"'s description");
    record.flags = entry.value("flags", Int16{0});
    // Keeps the position set by RecordFromValue unless the entry gives an index.
    record.index = entry.value("index", record.index);
    record.typeMod = entry.value("typeMod", Int16{0});
    return record;
}

void Append(std::vector<char>& bytes, const libPartParameter& record)
{
    const char* begin = reinterpret_cast<const char*>(&record);
    bytes.insert(bytes.end(), begin, begin + sizeof record);
}

}  // namespace

json ParametersToJson(const std::vector<char>& records)
{
    // A length that is not a whole number of records is kept as hex; an empty vector passes and
    // becomes an empty list.
    if (records.size() % sizeof(libPartParameter) != 0)
        return ToHex(records);  // not a list of records: kept as the bytes it is
    json list = json::array();
    for (size_t i = 0; i * sizeof(libPartParameter) < records.size(); ++i) {
        libPartParameter record;
        // Copied out into a local record because the byte buffer need not be aligned for the
        // struct.
        std::memcpy(&record, records.data() + i * sizeof record, sizeof record);
        list.push_back(RecordToJson(record, i));
    }
    return list;
}

std::vector<char> ParametersFromJson(const json& value)
{
    std::vector<char> bytes;
    // Hex text, as older files hold it, is taken as the bytes unchanged, without checking that it
    // is whole records.
    if (value.is_string())
        return FromHex(value.get<std::string>(), "\"parameters\"");
    if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            Append(bytes, ParameterFromJson(value.at(i), i));
        return bytes;
    }
    if (value.is_object()) {
        size_t position = 0;
        // Positions follow the order in which the JSON object iterates its keys, which for
        // nlohmann::json is sorted by name; each type is inferred from its value.
        for (const auto& [name, entry] : value.items()) {
            Append(bytes, RecordFromValue(name, TypeOfValue(entry, name), &entry, position));
            ++position;
        }
        return bytes;
    }
    throw std::runtime_error("\"parameters\" is a list of parameters or an object by name");
}

}  // namespace sim::project
