/*
 * Keeps the process-wide catalogue of built-in part definitions, and the context through which a
 * part's parameter script reads and writes the values of one edit. The catalogue is a map keyed by
 * unique id, filled by BuiltInPartRegistration objects and listed in key order.
 * ParameterScriptContext holds the library::ParameterSet by reference: a and b are read and
 * written directly, named parameters through ParameterSet::Find, with HoldsText deciding whether a
 * parameter is read as a number or as text.
 */
#include "BuiltInParts.hpp"

#include <map>
#include <memory>

#include "LibraryText.hpp"
#include "Parameters.hpp"

namespace sim {
namespace {

std::map<std::string, std::shared_ptr<const BuiltInPart>>& Catalogue()
{
    // A function-local static is built on first use, so registrations made by namespace-scope
    // objects in other files find it ready whatever the order of initialisation.
    static std::map<std::string, std::shared_ptr<const BuiltInPart>> catalogue;
    return catalogue;
}

}  // namespace

// Sets the given type id and leaves text and textValues empty.
BuiltInParameter BuiltInParameter::Number(std::string name, Int32 typeId, std::string description, double value,
                                          std::vector<double> values)
{
    BuiltInParameter parameter;
    parameter.name = std::move(name);
    parameter.typeId = typeId;
    parameter.description = std::move(description);
    parameter.number = value;
    parameter.numberValues = std::move(values);
    return parameter;
}

BuiltInParameter BuiltInParameter::Text(std::string name, std::string description, std::string value,
                                        std::vector<std::string> values)
{
    BuiltInParameter parameter;
    parameter.name = std::move(name);
    // Text fixes the type to a string, so its value goes to `text`, not `number`.
    parameter.typeId = HostParType_String;
    parameter.description = std::move(description);
    parameter.text = std::move(value);
    parameter.textValues = std::move(values);
    return parameter;
}

BuiltInParameter BuiltInParameter::Title(std::string name, std::string description)
{
    BuiltInParameter parameter;
    parameter.name = std::move(name);
    // A title carries no value, and FindParameter passes over it.
    parameter.typeId = HostParType_Title;
    parameter.description = std::move(description);
    return parameter;
}

ParameterScriptContext::ParameterScriptContext(library::ParameterSet& values, std::string changed)
    : values(values), changed(std::move(changed))
{
}

double ParameterScriptContext::A() const { return values.a; }
double ParameterScriptContext::B() const { return values.b; }
void ParameterScriptContext::SetA(double value) { values.a = value; }
void ParameterScriptContext::SetB(double value) { values.b = value; }

bool ParameterScriptContext::Has(const std::string& name) const { return values.Find(name) != nullptr; }

double ParameterScriptContext::Number(const std::string& name) const
{
    const libPartParameter* parameter = values.Find(name);
    // A string parameter reads as 0.0, as does a missing one.
    return parameter == nullptr || library::HoldsText(*parameter) ? 0.0 : parameter->value.real;
}

std::string ParameterScriptContext::Text(const std::string& name) const
{
    const libPartParameter* parameter = values.Find(name);
    if (parameter == nullptr || !library::HoldsText(*parameter))
        return {};
    // The text is kept in a fixed wide field of HostParStringSize characters and converted to
    // UTF-8 here; SetText converts the other way into the same field.
    return library::ToUtf8(library::WideField(parameter->value.uStr, HostParStringSize));
}

void ParameterScriptContext::SetNumber(const std::string& name, double value)
{
    libPartParameter* parameter = values.Find(name);
    if (parameter != nullptr && !library::HoldsText(*parameter))
        parameter->value.real = value;
}

void ParameterScriptContext::SetText(const std::string& name, const std::string& utf8)
{
    libPartParameter* parameter = values.Find(name);
    if (parameter != nullptr && library::HoldsText(*parameter))
        library::SetWideField(parameter->value.uStr, HostParStringSize, library::ToUtf16(utf8));
}

const BuiltInParameter* BuiltInPart::FindParameter(const std::string& parameterName) const
{
    // Titles are skipped, so a title with the same name never hides a value parameter; the first
    // match in list order wins.
    for (const BuiltInParameter& parameter : parameters)
        if (parameter.typeId != HostParType_Title && parameter.name == parameterName)
            return &parameter;
    return nullptr;
}

void RegisterBuiltInPart(BuiltInPart part)
{
    // The id is copied before `part` is moved into the shared object.
    std::string id = part.uniqueId;
    // operator[] replaces an earlier definition with the same id.
    Catalogue()[id] = std::make_shared<const BuiltInPart>(std::move(part));
}

std::vector<std::shared_ptr<const BuiltInPart>> BuiltInParts()
{
    std::vector<std::shared_ptr<const BuiltInPart>> parts;
    // Map order, so parts come sorted by the byte order of their unique id texts.
    for (const auto& [id, part] : Catalogue())
        parts.push_back(part);
    return parts;
}

std::shared_ptr<const BuiltInPart> FindBuiltInPart(const std::string& uniqueId)
{
    auto found = Catalogue().find(uniqueId);
    return found == Catalogue().end() ? nullptr : found->second;
}

// `define` runs when the object is constructed; at namespace scope that is during static
// initialisation.
BuiltInPartRegistration::BuiltInPartRegistration(BuiltInPart (*define)()) { RegisterBuiltInPart(define()); }

}  // namespace sim
