/*
 * Checks each script action against a fixed table of action kinds before the script runs. Kinds
 * maps every kind to the fields it may carry and the Type each must have, and Required names the
 * fields some kinds cannot do without. CheckScriptAction reads the kind from "do", rejects unknown
 * kinds and missing required fields, then runs Check on each listed field that is present. The
 * first error thrown becomes a message naming the kind and the field. Check dispatches on Type,
 * using CheckPoint, CheckList and CheckArc for compound values and the JsonNumbers helpers for
 * numbers, while fields the table does not list are never looked at.
 */
#include "ScriptActions.hpp"

#include <map>
#include <vector>

#include "GSRoot/GSTypes.hpp"
#include "JsonNumbers.hpp"

namespace sim {
namespace {

using nlohmann::json;

// What a field's value must be. Check holds the test for each one, and a value that fails it
// throws std::runtime_error with a message giving the expectation and the dumped value.
enum class Type {
    Text,
    Flag,
    Short,       // 16-bit whole number
    AlertButton, // an alert's button: 1, 2 or 3
    PaletteMessageName,
    Whole,       // 32-bit whole number
    Number,      // finite
    NumberOrFlag,
    TextOrWhole,
    TextOrUnsigned,
    Point,       // [x, y] or [x, y, z] of finite numbers
    Points,      // a list of points
    Arcs,        // [{"from": 1, "to": 2, "angle": 1.57}], each sweep within one turn
    ShortList,
    TextList,
    List,        // a list whose entries the action's code checks
    Object,
};

// One field an action kind may carry: its JSON key and the Type its value is checked against. The
// names are string literals, so the table only points at them.
struct Field {
    const char* name;
    Type type;
};

// Declared ahead because CheckList calls it, and it calls CheckList in turn for Points, ShortList
// and TextList.
void Check(const json& value, Type type);

void CheckPoint(const json& value)
{
    // Two or three components: [1, 2] and [1, 2, 3] pass, while [1] and [1, 2, 3, 4] throw here.
    // Each component then goes to FiniteNumber, which throws on any value it rejects.
    if (!value.is_array() || value.size() < 2 || value.size() > 3)
        throw std::runtime_error("a point must be [x, y] or [x, y, z], not " + value.dump());
    for (const json& component : value)
        FiniteNumber(component);
}

void CheckList(const json& value, Type entries)
{
    if (!value.is_array())
        throw std::runtime_error("a list is expected, not " + value.dump());
    // Entries are numbered from 1 in the message, so a bad third point reads "entry 3: a point
    // must be ...". The inner message is kept after the number.
    for (size_t i = 0; i < value.size(); ++i) {
        try {
            Check(value[i], entries);
        } catch (const std::exception& e) {
            throw std::runtime_error("entry " + std::to_string(i + 1) + ": " + e.what());
        }
    }
}

void CheckArc(const json& value)
{
    // All three keys must be there before their values are read, so the at() calls below cannot
    // miss. Their ranges are left to WholeNumber and SweepAngle, which throw on a value they
    // reject.
    if (!value.is_object() || !value.contains("from") || !value.contains("to") || !value.contains("angle"))
        throw std::runtime_error("an arc is {\"from\": i, \"to\": j, \"angle\": a}, not " + value.dump());
    WholeNumber<Int32>(value.at("from"));
    WholeNumber<Int32>(value.at("to"));
    SweepAngle(value.at("angle"));
}

void Check(const json& value, Type type)
{
    // Shared test for the plain cases: it throws with the expectation and the offending value
    // dumped, e.g. "a text is expected, not 5".
    auto expect = [&](bool fits, const char* what) {
        if (!fits)
            throw std::runtime_error(std::string(what) + " is expected, not " + value.dump());
    };
    switch (type) {
        case Type::Text: expect(value.is_string(), "a text"); return;
        case Type::Flag: expect(value.is_boolean(), "true or false"); return;
        case Type::Short: WholeNumber<Int16>(value); return;
        case Type::AlertButton:
            // The value is first read as a 32-bit whole number, so anything WholeNumber rejects
            // throws there. It is then held to 1..3, so 4 or 0 throws here.
            if (const Int32 button = WholeNumber<Int32>(value); button < 1 || button > 3)
                throw std::runtime_error("an alert has buttons 1 to 3, not " + value.dump());
            return;
        case Type::PaletteMessageName:
            // A non-string compares unequal to each name, so it fails the same way as an unknown
            // name such as "open".
            expect(value == "close" || value == "hideBegin" || value == "hideEnd", "close, hideBegin or hideEnd");
            return;
        case Type::Whole: WholeNumber<Int32>(value); return;
        case Type::Number: FiniteNumber(value); return;
        case Type::NumberOrFlag:
            // true and false pass as they are; anything else must be a finite number.
            if (!value.is_boolean())
                FiniteNumber(value);
            return;
        case Type::TextOrWhole:
            if (!value.is_string())
                WholeNumber<Int32>(value);
            return;
        case Type::TextOrUnsigned:
            if (!value.is_string())
                WholeNumber<UInt32>(value);
            return;
        case Type::Point: CheckPoint(value); return;
        case Type::Points: CheckList(value, Type::Point); return;
        case Type::Arcs:
            // Unlike CheckList, the arcs are not numbered: the first bad arc's message from
            // CheckArc comes through as it is.
            expect(value.is_array(), "a list of arcs");
            for (const json& arc : value)
                CheckArc(arc);
            return;
        case Type::ShortList: CheckList(value, Type::Short); return;
        case Type::TextList: CheckList(value, Type::Text); return;
        // Only the array itself is checked; its entries are left to the code that carries out the
        // action.
        case Type::List: expect(value.is_array(), "a list"); return;
        case Type::Object: expect(value.is_object(), "an object"); return;
    }
}

// An answer to a request of the add-on, which the script may mark as one to give only if the
// request comes.
std::vector<Field> AnswerFields(std::vector<Field> own)
{
    // Appends the "optional" flag that ScriptedUser::IsOptional reads, so every answer kind
    // accepts it.
    own.push_back({"optional", Type::Flag});
    return own;
}

// The fields a dialog action may address its dialog by; it is an answer too.
std::vector<Field> GestureFields(std::vector<Field> own)
{
    // "dialog" and "tab" go first, then the action's own fields, then "optional". Because checking
    // stops at the first field that fails, this order decides which fault is reported.
    own.insert(own.begin(), {{"dialog", Type::Short}, {"tab", Type::Text}});
    return AnswerFields(std::move(own));
}

const std::map<std::string, std::vector<Field>>& Kinds()
{
    // Built once on first use, as a function-local static, and shared by every check. std::map
    // keeps the keys sorted, which gives ScriptActionKinds its alphabetical order. A kind with no
    // fields, such as "undo", accepts any object whose "do" names it.
    static const std::map<std::string, std::vector<Field>> kinds = {
        // Commands of the host.
        {"menu", {{"addon", Type::Text}, {"list", Type::Short}, {"item", Type::Whole}}},
        {"fileType", {{"path", Type::Text}}},
        {"undo", {}},
        // Answers to the add-on's requests.
        {"alert", AnswerFields({{"button", Type::AlertButton}})},
        {"openFile", AnswerFields({{"path", Type::Text}})},
        {"chooseFolder", AnswerFields({{"path", Type::Text}})},
        {"stopProcess", AnswerFields({})},
        {"click",
         AnswerFields({{"point", Type::Point}, {"element", Type::Text}, {"neig", Type::TextOrWhole},
                       {"index", Type::Whole}, {"escape", Type::Flag}})},
        {"polygon",
         AnswerFields({{"points", Type::Points}, {"closed", Type::Flag}, {"arcs", Type::Arcs}, {"escape", Type::Flag}})},
        {"objectSettings",
         AnswerFields({{"button", Type::Text}, {"parameters", Type::Object}, {"layer", Type::Short}})},
        // Dialog and palette actions.
        {"ok", GestureFields({})},
        {"cancel", GestureFields({})},
        {"resizeDialog", GestureFields({{"dh", Type::Whole}, {"dv", Type::Whole}})},
        {"clickItem", GestureFields({{"item", Type::Short}, {"step", Type::Whole}})},
        {"setItem", GestureFields({{"item", Type::Short}, {"value", Type::NumberOrFlag}})},
        {"typeText", GestureFields({{"item", Type::Short}, {"text", Type::Text}})},
        {"chooseEntry", GestureFields({{"item", Type::Short}, {"entry", Type::Short}, {"text", Type::Text}})},
        {"selectList", GestureFields({{"item", Type::Short}, {"row", Type::Short}, {"rows", Type::ShortList}})},
        {"clickList",
         GestureFields({{"item", Type::Short}, {"row", Type::Short}, {"column", Type::Short}, {"x", Type::Whole},
                  {"y", Type::Whole}})},
        {"selectTree",
         GestureFields({{"item", Type::Short}, {"row", Type::TextOrWhole}, {"rows", Type::List}, {"text", Type::TextOrWhole},
                  {"texts", Type::List}})},
        {"clickTree", GestureFields({{"item", Type::Short}, {"row", Type::TextOrWhole}, {"text", Type::TextOrWhole}})},
        {"paletteMessage", {{"message", Type::PaletteMessageName}, {"palette", Type::Whole}}},
        // What the user does to the project.
        {"placeElement",
         {{"type", Type::TextOrWhole}, {"guid", Type::Text}, {"story", Type::Short}, {"layer", Type::Short},
          {"variation", Type::Text}, {"window", Type::Text}, {"fields", Type::Object}, {"memo", Type::Object},
          {"planes", Type::List}, {"userData", Type::Object}, {"observedBy", Type::TextList}}},
        {"editElement", {{"element", Type::Text}, {"fields", Type::Object}, {"memo", Type::Object}}},
        {"moveElement", {{"element", Type::Text}, {"by", Type::Point}}},
        {"deleteElement", {{"element", Type::Text}}},
        {"select", {{"elements", Type::TextList}, {"add", Type::Flag}}},
        {"projectEvent", {{"event", Type::TextOrUnsigned}, {"param", Type::Whole}}},
        {"openWindow", {{"window", Type::Text}}},
    };
    return kinds;
}

// Fields without which the action means nothing.
const std::map<std::string, std::vector<const char*>>& Required()
{
    // Kinds missing from this map need no field at all. For example, a "moveElement" without "by"
    // fails with "\"moveElement\" needs \"by\"" before any type is checked.
    static const std::map<std::string, std::vector<const char*>> required = {
        {"placeElement", {"type"}}, {"editElement", {"element"}},    {"moveElement", {"element", "by"}},
        {"deleteElement", {"element"}}, {"projectEvent", {"event"}}, {"openWindow", {"window"}},
        {"paletteMessage", {"message"}},
    };
    return required;
}

}  // namespace

std::string CheckScriptAction(const Action& action)
{
    // Empty for a non-object, or for an object whose "do" is missing or not a string.
    const std::string kind = ScriptedUser::KindOf(action);
    if (kind.empty())
        return "an action must be an object with a \"do\" text";
    auto known = Kinds().find(kind);
    if (known == Kinds().end())
        return "no action \"" + kind + "\"";
    // Required fields are looked for before any type is checked, so a missing field is reported
    // ahead of a mistyped one.
    if (auto required = Required().find(kind); required != Required().end())
        for (const char* name : required->second)
            if (!action.contains(name))
                return "\"" + kind + "\" needs \"" + name + "\"";
    // Fields are tried in the table's order, and the first that fails ends the check. For example,
    // {"do": "setItem", "item": "a"} gives "\"setItem\": \"item\": " followed by WholeNumber's
    // message.
    for (const Field& field : known->second) {
        auto value = action.find(field.name);
        if (value == action.end())
            continue;
        try {
            Check(*value, field.type);
        } catch (const std::exception& e) {
            return "\"" + kind + "\": \"" + field.name + "\": " + e.what();
        }
    }
    // An empty string is the only sign that the action passed.
    return {};
}

std::vector<std::string> ScriptActionKinds()
{
    // Copied from the map's keys, so the list follows the table's sorted order.
    std::vector<std::string> kinds;
    for (const auto& entry : Kinds())
        kinds.push_back(entry.first);
    return kinds;
}

}  // namespace sim
