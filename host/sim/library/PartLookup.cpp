// Finding parts (search by unique id, document name or file name), registering pictures, and
// comparing unique ids ('COMP').
#include "FunctionRegistry.hpp"
#include "Libraries.hpp"
#include "LibraryText.hpp"
#include "PartRecords.hpp"
#include "UniqueId.hpp"

namespace sim::library {
namespace {

// Looks up one part by a single key, taken in a fixed order: the unique id when the record has
// one, else the document name, else the file name. Once a key is chosen the others are ignored, so
// a record with both an id and a name is found by id alone. A record with no key is refused.
GSErrCode Search(HostAddOnToken token, libPartRecord* record, bool createIfMissing, bool placeableOnly)
{
    (void)createIfMissing;  // the simulated host never makes a part on a search
    if (record == nullptr)
        return APIERR_BADPARS;
    Libraries& libraries = LibrariesOf(token);
    std::string uniqueId = UniqueIdOf(*record);
    std::string documentName = DocumentNameOf(*record);
    std::string fileName = FileNameOf(*record);
    LibraryPart* part = nullptr;
    if (!uniqueId.empty()) {
        // A malformed id is refused outright rather than falling back to the name.
        if (!UniqueId::Parse(uniqueId))
            return APIERR_BADPARS;
        part = libraries.PartByUniqueId(uniqueId);
    } else if (!documentName.empty()) {
        part = libraries.PartByName(documentName);
    } else if (!fileName.empty()) {
        part = libraries.PartByFileName(fileName);
    } else {
        return APIERR_BADPARS;
    }
    // With placeableOnly, a part that exists but is not placeable reports the same error as a
    // missing one.
    if (part == nullptr || (placeableOnly && !part->isPlaceable))
        return APIERR_BADID;
    // Passing true gives the record a fresh location for the part that was found.
    FillRecord(*record, *part, true);
    return NoError;
}

GSErrCode Register(HostAddOnToken token, libPartRecord* record)
{
    if (record == nullptr || record->typeId != HostLibPart_Picture || record->location == nullptr ||
        record->location->IsEmpty())
        return APIERR_BADPARS;
    Libraries& libraries = LibrariesOf(token);
    std::filesystem::path file = PathOf(*record->location);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || !IsImageFile(file))
        return APIERR_BADPARS;
    if (!libraries.IsInActiveLibrary(file))
        return APIERR_NOLIB;
    // A picture already known at this path is reused, so registering the same file twice yields
    // one part with one unique id.
    LibraryPart* part = libraries.PartAt(file);
    if (part == nullptr) {
        LibraryPart picture;
        picture.typeId = HostLibPart_Picture;
        picture.isPlaceable = false;
        picture.location = file;
        picture.name = file.filename().string();
        // A new picture gets a newly generated unique id and the caller's owner, and it is never
        // placeable.
        picture.uniqueId = UniqueId::Generate().ToString();
        picture.ownerId = record->ownerId;
        part = &libraries.Put(std::move(picture));
        libraries.Note("registered picture " + file.string());
    }
    // Passing false leaves the record's location untouched; it already names the file.
    FillRecord(*record, *part, false);
    return NoError;
}

// 'COMP': (const char* uniqueId1, const char* uniqueId2).
GSErrCode Compare(AddOn&, void* p1, void* p2, void*)
{
    if (p1 == nullptr || p2 == nullptr)
        return APIERR_BADPARS;
    std::optional<UniqueId> first = UniqueId::Parse(NarrowField(static_cast<const char*>(p1), 128));
    std::optional<UniqueId> second = UniqueId::Parse(NarrowField(static_cast<const char*>(p2), 128));
    if (!first || !second)
        return APIERR_BADPARS;
    // The main part is compared first, so ids that differ in both main and revision report
    // APIERR_NOTEQUALMAIN.
    if (first->main != second->main)
        return APIERR_NOTEQUALMAIN;
    if (first->revision != second->revision)
        return APIERR_NOTEQUALREVISION;
    return NoError;
}

void RegisterPartLookup(FunctionRegistry& registry)
{
    SIM_REGISTER(registry, ACAPI_LibPart_Search, Search);
    SIM_REGISTER(registry, ACAPI_LibPart_Register, Register);
    registry.AddRequest(Dispatcher::Utility, FourCC("COMP"), Compare);
}

const AreaRegistration partLookupArea(RegisterPartLookup);

}  // namespace
}  // namespace sim::library
