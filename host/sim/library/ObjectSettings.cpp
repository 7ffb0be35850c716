// The object settings dialog of the object tool for one part ('OBJS'), answered by the script:
//
//   {"do": "objectSettings", "parameters": {"gs_gutter_p_w": 0.2, "gs_gutter_profile": "Round",
//    "A": 0.3}, "layer": 3}
//   {"do": "objectSettings", "button": "Cancel"}
//
// The dialog starts from the object tool's default object when that is of this part (else from the
// part's defaults), applies the user's changes one by one as the parameter edit does (a change the
// part refuses is a fault of the script and is skipped), and on OK hands back the object and its
// parameters. No answer, or "Cancel", is APIERR_CANCEL.
#include <cstring>

#include "FunctionRegistry.hpp"
#include "Libraries.hpp"
#include "LibraryText.hpp"
#include "ParameterValues.hpp"
#include "PartContents.hpp"
#include "UniqueId.hpp"

namespace sim::library {
namespace {

// Fields of the element database's object record that the dialog fills.
constexpr USize ElementTypeOffset = 0;        // int32, the element type
constexpr USize ElementLayerOffset = 74;      // int16
constexpr USize ElementAOffset = 152;         // double
constexpr USize ElementBOffset = 160;         // double
constexpr USize ElementLibIndexOffset = 268;  // int32

template <typename T>
void Put(char* element, USize offset, T value)
{
    std::memcpy(element + offset, &value, sizeof value);
}

template <typename T>
T Get(const char* element, USize offset)
{
    T value{};
    std::memcpy(&value, element + offset, sizeof value);
    return value;
}

std::optional<ParameterValue> ValueFrom(const nlohmann::json& answer)
{
    ParameterValue value;
    if (answer.is_string())
        value.text = ToUtf16(answer.get<std::string>());
    else if (answer.is_boolean())
        value.number = answer.get<bool>() ? 1.0 : 0.0;
    else if (answer.is_number())
        value.number = answer.get<double>();
    else
        return std::nullopt;
    return value;
}

void ApplyAnswer(Host& host, const LibraryPart& part, const Action& action, ParameterSet& values, char* element)
{
    const nlohmann::json parameters = action.value("parameters", nlohmann::json::object());
    if (!parameters.is_object()) {
        host.User().RecordFault("object settings: \"parameters\" is not an object: " + action.dump());
        return;
    }
    for (const auto& [name, answer] : parameters.items()) {
        std::optional<ParameterValue> value = ValueFrom(answer);
        GSErrCode result = value ? ChangeValue(&part, values, name, *value) : APIERR_BADPARS;
        if (result != NoError)
            host.User().RecordFault("object settings of " + part.name + ": parameter " + name + " refused the value " +
                                    answer.dump());
    }
    if (action.contains("layer")) {
        if (action["layer"].is_number_integer())
            Put<Int16>(element, ElementLayerOffset, action["layer"].get<Int16>());
        else
            host.User().RecordFault("object settings: \"layer\" is not a whole number: " + action.dump());
    }
}

// 'OBJS': (HostObjectSettingsRecord*).
GSErrCode ObjectSettings(AddOn& addOn, void* p1, void*, void*)
{
    auto* record = static_cast<HostObjectSettingsRecord*>(p1);
    if (record == nullptr)
        return APIERR_BADPARS;
    Host& host = *addOn.host;
    Libraries& libraries = host.Get<Libraries>();
    std::string uniqueId = NarrowField(record->uniqueId, sizeof record->uniqueId);
    if (!UniqueId::Parse(uniqueId))
        return APIERR_BADPARS;
    const LibraryPart* part = libraries.PartByUniqueId(uniqueId);
    if (part == nullptr)
        return APIERR_BADID;
    ParameterSet values;
    if (GSErrCode result = ParametersOf(libraries, *part, &values); result != NoError)
        return result;

    std::vector<char> element(record->element, record->element + sizeof record->element);
    const PlacedObjectReader& reader = libraries.Reader();
    std::optional<PlacedObject> defaults;
    if (reader.objectToolDefault)
        defaults = reader.objectToolDefault(host);
    if (defaults && defaults->libIndex == part->index) {
        values = defaults->values;
        if (defaults->element.size() == element.size())
            element = defaults->element;
    }
    RunParameterScript(*part, values, "");

    std::optional<Action> answer = host.User().Take("objectSettings", "object settings dialog \"" + part->name + "\"");
    if (!answer || answer->value("button", std::string("OK")) != "OK") {
        host.Log().Add("[object settings] " + part->name + ": Cancel");
        return APIERR_CANCEL;
    }
    ApplyAnswer(host, *part, *answer, values, element.data());

    GSHandle parameters = HandleFromList(values.list);
    if (parameters == nullptr)
        return APIERR_MEMFULL;
    if (Get<Int32>(element.data(), ElementTypeOffset) == 0)
        Put<Int32>(element.data(), ElementTypeOffset, HostParamOwner_Object);
    Put<Int32>(element.data(), ElementLibIndexOffset, part->index);
    Put<double>(element.data(), ElementAOffset, values.a);
    Put<double>(element.data(), ElementBOffset, values.b);
    std::memcpy(record->element, element.data(), element.size());
    record->addPars = parameters;
    host.Log().Add("[object settings] " + part->name + ": OK");
    return NoError;
}

void RegisterObjectSettings(FunctionRegistry& registry)
{
    registry.AddRequest(Dispatcher::Interface, APIIo_ObjectSettingsID, ObjectSettings);
}

const AreaRegistration objectSettingsArea(RegisterObjectSettings);

}  // namespace
}  // namespace sim::library
