/*
 * Builds and edits library parts: finds or replaces a section by its code, drops held contents,
 * and turns a built-in definition into a part that holds its parameters, with the definition's
 * script already run on them.
 */
#include "LibraryPart.hpp"

#include "LibraryText.hpp"

namespace sim::library {
namespace {

libPartParameter FromDefinition(const BuiltInParameter& definition)
{
    // Only string parameters take the definition's text; every other type takes its number.
    if (definition.typeId == HostParType_String)
        return MakeTextParameter(definition.name, definition.description, definition.text, definition.flags);
    return MakeParameter(definition.typeId, definition.name, definition.description, definition.number,
                         definition.flags);
}

}  // namespace

const PartSection* LibraryPart::FindSection(GSType code) const
{
    for (const PartSection& section : sections)
        if (section.code == code)
            return &section;
    return nullptr;
}

void LibraryPart::PutSection(PartSection section)
{
    // The first section with the same code is overwritten in place, so the order of the sections
    // stays; a new code goes to the end, so a part keeps at most one section per code when only
    // this adds sections.
    for (PartSection& existing : sections)
        if (existing.code == section.code) {
            existing = std::move(section);
            return;
        }
    sections.push_back(std::move(section));
}

void LibraryPart::LeaveContentsInFolder()
{
    // The hasParameters flag and the sections list stay, so the part still tells which sections it
    // has while their contents are read from its folder.
    parameters.reset();
    for (PartSection& section : sections)
        section.data.reset();
}

LibraryPart MakeBuiltInPart(const std::shared_ptr<const BuiltInPart>& definition)
{
    LibraryPart part;
    part.typeId = HostLibPart_Object;
    part.name = definition->name;
    part.uniqueId = definition->uniqueId;
    part.builtIn = definition;
    std::vector<libPartParameter> list;
    for (const BuiltInParameter& parameter : definition->parameters)
        list.push_back(FromDefinition(parameter));
    part.parameters = BuildSet(list, definition->a, definition->b, true);
    part.hasParameters = true;
    // Runs the script once on the fresh set, so the values the part starts with are those the
    // script leaves.
    RunParameterScript(part, *part.parameters, "");
    return part;
}

void RunParameterScript(const LibraryPart& part, ParameterSet& values, const std::string& changed)
{
    // A part that does not come from a definition, or one whose definition has no script, leaves
    // the values as they are.
    if (part.builtIn == nullptr || !part.builtIn->script)
        return;
    ParameterScriptContext context(values, changed);
    part.builtIn->script(context);
}

}  // namespace sim::library
