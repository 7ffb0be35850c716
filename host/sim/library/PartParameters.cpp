// The parameter section of a part: building it from a list, reading a part's parameters back, and
// replacing a section of a saved part.
#include "FunctionRegistry.hpp"
#include "Libraries.hpp"
#include "PartContents.hpp"
#include "PartFolder.hpp"
#include "PartRecords.hpp"

namespace sim::library {
namespace {

GSErrCode PrepareRecord(HostAddOnToken, libPartRecord* record)
{
    if (record == nullptr)
        return APIERR_BADPARS;
    // A type id of 0 is taken as an object and any other given type stays, while placeability is
    // always switched on.
    if (record->typeId == 0)
        record->typeId = HostLibPart_Object;
    record->isPlaceable = 1;
    return NoError;
}

GSErrCode BuildParamSection(HostAddOnToken, const libPartRecord* record, GSConstHandle parameters, double* a, double* b,
                            GSConstHandle drawing, GSHandle* sectionData, const char* password)
{
    (void)drawing;
    (void)password;
    if (sectionData == nullptr)
        return APIERR_BADPARS;
    *sectionData = nullptr;
    // A parameter section can be built only for object records; the drawing and password arguments
    // play no part.
    if (record == nullptr || a == nullptr || b == nullptr || record->typeId != HostLibPart_Object)
        return APIERR_BADPARS;
    std::vector<libPartParameter> list;
    if (GSErrCode result = ListFromHandle(parameters, &list); result != NoError)
        return result;
    // The count limit is checked before CheckList looks at the parameters themselves.
    if (list.size() > static_cast<USize>(HostMaxLibPartParameters))
        return APIERR_REFUSEDPAR;
    if (GSErrCode result = CheckList(list); result != NoError)
        return result;
    *sectionData = EncodeSection(BuildSet(list, *a, *b, true));
    return *sectionData == nullptr ? APIERR_MEMFULL : NoError;
}

GSErrCode GetLibPartParams(HostAddOnToken token, Int32 libIndex, double* a, double* b, Int32* count,
                           GSHandle* parameters)
{
    if (parameters == nullptr)
        return APIERR_BADPARS;
    *parameters = nullptr;
    if (a == nullptr || b == nullptr || count == nullptr)
        return APIERR_BADPARS;
    const Libraries& libraries = LibrariesOf(token);
    const LibraryPart* part = libraries.PartByIndex(libIndex);
    if (part == nullptr)
        return APIERR_BADINDEX;
    ParameterSet set;
    // An error from ParametersOf is returned unchanged and leaves every output but the handle
    // untouched.
    if (GSErrCode result = ParametersOf(libraries, *part, &set); result != NoError)
        return result;
    *parameters = HandleFromList(set.list);
    if (*parameters == nullptr)
        return APIERR_MEMFULL;
    *a = set.a;
    *b = set.b;
    *count = static_cast<Int32>(set.list.size());
    return NoError;
}

GSErrCode UpdateSection(HostAddOnToken token, Int32 libIndex, const HostLibPartSection* header, GSConstHandle data,
                        const GS::UniString* text, const char* password)
{
    (void)password;
    if (header == nullptr)
        return APIERR_BADPARS;
    Libraries& libraries = LibrariesOf(token);
    LibraryPart* part = libraries.PartByIndex(libIndex);
    if (part == nullptr)
        return APIERR_BADINDEX;
    // Built-in parts are read only, and pictures are refused as bad parameters; both are turned
    // away before anything is written.
    if (part->IsBuiltIn())
        return APIERR_READONLY;
    if (part->IsPicture())
        return APIERR_BADPARS;
    // The part's index and the new section: the folder keeps the files of the others, unread.
    LibraryPart updated = *part;
    if (header->sectType == HostSect_Parameters) {
        // The parameter section must come as a data handle: given text instead, or data that does
        // not decode, it is refused.
        std::optional<ParameterSet> set = text == nullptr ? DecodeSection(data) : std::nullopt;
        if (!set)
            return APIERR_BADPARS;
        updated.parameters = *set;
        updated.hasParameters = true;
    } else {
        updated.PutSection(SectionFrom(header->sectType, data, text));
    }
    std::string error;
    // Replace lets this save overwrite the part's existing folder. The library entry changes only
    // after the write succeeds, so a failed update leaves both the folder and *part as they were.
    if (!WritePartFolder(updated, Placing::Replace, &error)) {  // the part itself, rewritten
        libraries.Note("part " + part->name + " not updated: " + error);
        return APIERR_GENERAL;
    }
    // The written copy is told to leave its contents in the folder before it takes the old entry's
    // place.
    updated.LeaveContentsInFolder();
    *part = std::move(updated);
    return NoError;
}

void RegisterPartParameters(FunctionRegistry& registry)
{
    SIM_REGISTER(registry, HostPrepareLibPartRecord, PrepareRecord);
    SIM_REGISTER(registry, HostBuildParamSection, BuildParamSection);
    SIM_REGISTER(registry, HostGetLibPartParams, GetLibPartParams);
    SIM_REGISTER(registry, HostUpdateLibPartSection, UpdateSection);
}

const AreaRegistration partParametersArea(RegisterPartParameters);

}  // namespace
}  // namespace sim::library
