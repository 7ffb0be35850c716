/*
 * Changes one parameter value and reads a parameter's value list within an open ParameterSet. Both
 * use the part's built-in definition for the allowed values when the part has one. A change is
 * checked against the parameter's kind, text length and value list, then stored, with rounding for
 * integers and booleans. The part's parameter script then runs with the changed name.
 */
#include "ParameterValues.hpp"

#include <algorithm>
#include <cmath>

#include "LibraryText.hpp"

namespace sim::library {
namespace {

constexpr double ValueTolerance = 1e-9;

const BuiltInParameter* DefinitionOf(const LibraryPart* part, const std::string& name)
{
    // With no part, or a part without built-in contents, there is no definition, and any value of
    // the right kind is accepted.
    return part == nullptr || part->builtIn == nullptr ? nullptr : part->builtIn->FindParameter(name);
}

bool IsSize(const std::string& name) { return name == "A" || name == "B"; }

}  // namespace

GSErrCode ChangeValue(const LibraryPart* part, ParameterSet& values, const std::string& name,
                      const ParameterValue& value)
{
    if (IsSize(name)) {
        if (value.text)
            return APIERR_BADPARS;
        (name == "A" ? values.a : values.b) = value.number;
    } else {
        libPartParameter* parameter = values.Find(name);
        if (parameter == nullptr)
            return APIERR_BADNAME;
        const BuiltInParameter* definition = DefinitionOf(part, name);
        if (HoldsText(*parameter)) {
            // The limit leaves room for the terminator: a text of HostParStringSize - 1 units
            // fits, and one of HostParStringSize units is refused.
            if (!value.text || value.text->size() >= HostParStringSize)
                return APIERR_BADPARS;
            if (definition != nullptr && !definition->textValues.empty() &&
                std::find(definition->textValues.begin(), definition->textValues.end(), ToUtf8(*value.text)) ==
                    definition->textValues.end())
                return APIERR_BADVALUE;
            SetWideField(parameter->value.uStr, HostParStringSize, *value.text);
        } else {
            if (value.text || !std::isfinite(value.number))
                return APIERR_BADPARS;
            // The list is checked against the value as given, before the rounding below.
            if (definition != nullptr && !definition->numberValues.empty() &&
                std::none_of(definition->numberValues.begin(), definition->numberValues.end(),
                             [&](double allowed) { return std::fabs(allowed - value.number) <= ValueTolerance; }))
                return APIERR_BADVALUE;
            double stored = value.number;
            // A boolean stores 1 for any nonzero value and an integer the nearest whole number, so
            // 2.5 is stored as 3 and -0.4 as 0.
            if (parameter->typeId == HostParType_Boolean)
                stored = stored != 0.0 ? 1.0 : 0.0;
            else if (parameter->typeId == HostParType_Integer)
                stored = std::round(stored);
            parameter->value.real = stored;
        }
    }
    // The script runs only after a value was stored, and for A and B too, with the changed name
    // passed on; a null part skips it.
    if (part != nullptr)
        RunParameterScript(*part, values, name);
    return NoError;
}

GSErrCode ValueListOf(const LibraryPart* part, const ParameterSet& values, const std::string& name, ValueList* list)
{
    *list = ValueList();
    // A and B never have a value list, so they answer an empty list rather than APIERR_BADNAME.
    if (IsSize(name))
        return NoError;
    if (values.Find(name) == nullptr)
        return APIERR_BADNAME;
    if (const BuiltInParameter* definition = DefinitionOf(part, name)) {
        for (const std::string& text : definition->textValues)
            list->texts.push_back(ToUtf16(text));
        list->numbers = definition->numberValues;
    }
    return NoError;
}

}  // namespace sim::library
