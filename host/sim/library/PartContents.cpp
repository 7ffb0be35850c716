/*
 * Gives callers a part's parameters, held or read from its folder, and turns a failed read into a
 * library note and APIERR_GENERAL.
 */
#include "PartContents.hpp"

#include "Libraries.hpp"
#include "PartFolder.hpp"

namespace sim::library {

GSErrCode ParametersOf(const Libraries& libraries, const LibraryPart& part, ParameterSet* set)
{
    if (!part.hasParameters)
        return APIERR_NOLIBSECT;
    std::string error;
    std::optional<ParameterSet> read = ReadParameters(part, &error);
    if (!read) {
        libraries.Note("part " + part.name + ": its parameters cannot be read: " + error);
        return APIERR_GENERAL;
    }
    *set = std::move(*read);
    return NoError;
}

}  // namespace sim::library
