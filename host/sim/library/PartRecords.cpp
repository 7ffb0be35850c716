/*
 * Moves data between the host's libPartRecord and a LibraryPart. The readers turn the record's
 * fixed-size wide and narrow fields into UTF-8 strings. FillRecord copies a part's index, names,
 * flags and ids back into a record. SectionFrom turns a handle or UniString into a PartSection for
 * a section update.
 */
#include "PartRecords.hpp"

#include "FunctionRegistry.hpp"
#include "Libraries.hpp"
#include "LibraryText.hpp"

namespace sim::library {

Libraries& LibrariesOf(HostAddOnToken token) { return HostOf(token).Get<Libraries>(); }

std::string DocumentNameOf(const libPartRecord& record) { return ToUtf8(WideField(record.documentName, 256)); }
std::string FileNameOf(const libPartRecord& record) { return ToUtf8(WideField(record.fileName, 256)); }
std::string UniqueIdOf(const libPartRecord& record)
{
    return NarrowField(record.ownUniqueId, sizeof record.ownUniqueId);
}

void FillRecord(libPartRecord& record, const LibraryPart& part, bool newLocation)
{
    record.typeId = part.typeId;
    record.index = part.index;
    SetWideField(record.documentName, 256, ToUtf16(part.name));
    SetWideField(record.fileName, 256, ToUtf16(part.FileName()));
    record.isTemplate = part.isTemplate ? 1 : 0;
    record.isPlaceable = part.isPlaceable ? 1 : 0;
    record.ownerId = part.ownerId;
    SetNarrowField(record.ownUniqueId, sizeof record.ownUniqueId, part.uniqueId);
    SetNarrowField(record.parentUniqueId, sizeof record.parentUniqueId, part.parentUniqueId);
    // A new Location is allocated only when asked for, and a part with an empty path gets a null
    // location.
    if (newLocation)
        record.location = part.location.empty() ? nullptr : new IO::Location(part.location.string().c_str());
}

PartSection SectionFrom(GSType code, GSConstHandle data, const GS::UniString* text)
{
    PartSection section;
    section.code = code;
    section.data.emplace();
    // Given text, the section stores it as UTF-8 and the handle is ignored.
    if (text != nullptr) {
        section.data = text->ToUtf8();
        return section;
    }
    section.isText = code == HostSect_Comment || code == HostSect_MasterScript || code == HostSect_3DScript ||
                     code == HostSect_2DScript || code == HostSect_ParamScript;
    // A null handle, or one whose data pointer is null, leaves the emplaced data as an empty
    // string rather than absent.
    if (data != nullptr && *data != nullptr)
        section.data->assign(*data, static_cast<USize>(BMhGetSize(data)));
    return section;
}

}  // namespace sim::library
