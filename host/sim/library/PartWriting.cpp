// Writing a new part: create, its sections (text sections in pieces, whole sections added), its
// details and the empty 2D drawing, then save. One part is written at a time; it joins the library
// only when it was saved.
#include <sys/mman.h>

#include <cstdint>
#include <cstring>

#include "FunctionRegistry.hpp"
#include "Libraries.hpp"
#include "LibraryText.hpp"
#include "PartFolder.hpp"
#include "PartRecords.hpp"
#include "UniqueId.hpp"

namespace sim::library {
namespace {

// What the host holds while a part is written.
struct PartInWriting : HostArea {
    // The host is not kept. The area starts with no part, no open section and no drawing open.
    explicit PartInWriting(Host&) {}
    // Set by CreateLibPart and emptied by SaveLibPart, or by the next CreateLibPart. Every
    // section, details and save call refuses while it is empty.
    std::optional<LibraryPart> part;
    // Empty when no existing part is replaced. SaveLibPart removes this folder after a successful
    // save, but only when it differs from the new location.
    std::filesystem::path replacedLocation;  // the folder of the part an overwrite replaces
    // An overwrite takes the place of what is there; a new part never takes that of a part that
    // another save put there after this one was created.
    Placing placing = Placing::WhereNoPartIs;
    // Opened by NewSection and filled by WriteSection until EndSection moves it into the part.
    // While it is set, NewSection, AddSection and SaveLibPart refuse.
    std::optional<PartSection> openSection;
    // Tracks only the BeginDrawing/EndDrawing pairing. It does not depend on whether a part is in
    // writing, and the drawing is never stored in the part.
    bool drawingOpen = false;
};

// The writing state belongs to the host that the token leads to. All calls of one add-on therefore
// see the same part in writing.
PartInWriting& WritingOf(HostAddOnToken token) { return HostOf(token).Get<PartInWriting>(); }

// Makes room in a section for that much more text. A large section (a 3D script of many
// megabytes) is put on large pages, so that copying it in costs one page fault per 2 MB instead of
// one per 4 KB.
void MakeRoom(std::string& data, size_t more)
{
    // A large page is 2 << 20 bytes, that is 2 MB. Appends of less than four large pages (8 MB),
    // or appends that already fit the capacity, are left to the string's own growth.
    constexpr std::uintptr_t largePage = std::uintptr_t(2) << 20;
    if (more < 4 * largePage || data.capacity() - data.size() >= more)
        return;
    // For example, appending 10 MB to an empty string reserves 10 MB. begin rounds the buffer's
    // start up to the next 2 MB boundary and end rounds the buffer's end down, so only whole large
    // pages lying inside the buffer are advised.
    data.reserve(data.size() + more);
    const auto start = reinterpret_cast<std::uintptr_t>(data.data());
    const std::uintptr_t begin = (start + largePage - 1) & ~(largePage - 1);
    const std::uintptr_t end = (start + data.capacity()) & ~(largePage - 1);
    // A buffer that contains no whole aligned large page gives end <= begin, and no advice is
    // given.
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

GSErrCode CreateLibPart(HostAddOnToken token, libPartRecord* record)
{
    PartInWriting& writing = WritingOf(token);
    Libraries& libraries = LibrariesOf(token);
    // An unsaved earlier part is noted and dropped before the record is checked. Even a create
    // that fails therefore leaves no part and no open section behind.
    if (writing.part)
        libraries.Note("part " + writing.part->name + " was never saved; dropped");
    writing.part.reset();
    writing.openSection.reset();
    // Only object parts with a non-empty location can be created.
    if (record == nullptr || record->typeId != HostLibPart_Object || record->location == nullptr ||
        record->location->IsEmpty())
        return APIERR_BADPARS;
    std::string name = DocumentNameOf(*record);
    if (!IsSafePartName(name))
        return APIERR_BADNAME;
    std::filesystem::path folder = PathOf(*record->location);
    // The folder must belong to an active library; the part's own folder is then folder/name.
    if (!libraries.IsInActiveLibrary(folder))
        return APIERR_NOLIB;

    LibraryPart part;
    part.name = name;
    part.location = folder / name;
    part.ownerId = record->ownerId;
    part.isPlaceable = record->isPlaceable != 0;
    part.isTemplate = record->isTemplate != 0;
    part.parentUniqueId = NarrowField(record->parentUniqueId, sizeof record->parentUniqueId);
    std::filesystem::path replaced;
    // A part of that name, or failing that any part at the new location, counts as existing.
    // Either can be overwritten only when the libraries allow it, and never when it is built in.
    const LibraryPart* existing = libraries.PartByName(name);
    if (existing == nullptr)
        existing = libraries.PartAt(part.location);
    if (existing != nullptr) {
        if (existing->IsBuiltIn())
            return APIERR_READONLY;
        if (!libraries.Overwrite())
            return APIERR_BADNAME;
        std::optional<UniqueId> id = UniqueId::Parse(existing->uniqueId);
        // An overwrite keeps the existing index. Its unique id keeps the main guid with a new
        // revision, and a fresh id is generated only when the old one does not parse.
        part.index = existing->index;
        part.uniqueId = id ? id->NewRevision().ToString() : UniqueId::Generate().ToString();
        replaced = existing->location;
    } else {
        part.index = libraries.NewIndex();
        part.uniqueId = UniqueId::Generate().ToString();
    }

    // The caller's record gets the index, the unique id and the file name at once, before anything
    // is written. fileName is given 256 wide characters.
    record->index = part.index;
    SetNarrowField(record->ownUniqueId, sizeof record->ownUniqueId, part.uniqueId);
    SetWideField(record->fileName, 256, ToUtf16(name));
    writing.part = std::move(part);
    writing.replacedLocation = replaced;
    // The placing is chosen by the libraries' overwrite setting when the part is created, not when
    // it is saved.
    writing.placing = libraries.Overwrite() ? Placing::Replace : Placing::WhereNoPartIs;
    return NoError;
}

GSErrCode NewSection(HostAddOnToken token, const HostLibPartSection* header)
{
    PartInWriting& writing = WritingOf(token);
    // Parameters cannot be written in pieces; they come only whole, through AddSection.
    if (header == nullptr || header->sectType == HostSect_Parameters)
        return APIERR_BADPARS;
    if (!writing.part || writing.openSection)
        return APIERR_REFUSEDCMD;
    writing.openSection = PartSection{header->sectType, true, std::string()};
    return NoError;
}

GSErrCode WriteSection(HostAddOnToken token, Int32 length, const char* text)
{
    PartInWriting& writing = WritingOf(token);
    // A length of zero with no text is allowed and appends nothing. A negative length, or text
    // missing for a non-zero length, is refused.
    if (length < 0 || (length > 0 && text == nullptr))
        return APIERR_BADPARS;
    if (!writing.openSection)
        return APIERR_REFUSEDCMD;
    std::string& data = *writing.openSection->data;
    MakeRoom(data, static_cast<size_t>(length));
    data.append(text == nullptr ? "" : text, static_cast<USize>(length));
    return NoError;
}

GSErrCode EndSection(HostAddOnToken token)
{
    PartInWriting& writing = WritingOf(token);
    if (!writing.part || !writing.openSection)
        return APIERR_REFUSEDCMD;
    writing.part->PutSection(std::move(*writing.openSection));
    writing.openSection.reset();
    return NoError;
}

GSErrCode AddSection(HostAddOnToken token, const HostLibPartSection* header, GSConstHandle data,
                     const GS::UniString* text)
{
    PartInWriting& writing = WritingOf(token);
    if (header == nullptr)
        return APIERR_BADPARS;
    if (!writing.part || writing.openSection)
        return APIERR_REFUSEDCMD;
    if (header->sectType == HostSect_Parameters) {
        // The parameters must come as a handle; with text given they are refused. Once decoded
        // they replace any parameters given earlier and are not stored as a section.
        std::optional<ParameterSet> set = text == nullptr ? DecodeSection(data) : std::nullopt;
        if (!set)
            return APIERR_BADPARS;
        writing.part->parameters = *set;
        writing.part->hasParameters = true;
        return NoError;
    }
    writing.part->PutSection(SectionFrom(header->sectType, data, text));
    return NoError;
}

GSErrCode SetDetails(HostAddOnToken token, const libPartRecord* record, GSConstHandle paramSection,
                     const HostLibPartDetails* details)
{
    PartInWriting& writing = WritingOf(token);
    // paramSection must decode, but it is not stored here. Only the hotspot and fixed-size flags
    // are taken from details.
    if (record == nullptr || details == nullptr || !DecodeSection(paramSection))
        return APIERR_BADPARS;
    // The record must name the part in writing by its index.
    if (!writing.part || record->index != writing.part->index)
        return APIERR_REFUSEDCMD;
    writing.part->autoHotspots = details->autoHotspots != 0;
    writing.part->fixedSize = details->fixedSize != 0;
    return NoError;
}

GSErrCode BeginDrawing(HostAddOnToken token)
{
    PartInWriting& writing = WritingOf(token);
    if (writing.drawingOpen)
        return APIERR_REFUSEDCMD;
    writing.drawingOpen = true;
    return NoError;
}

GSErrCode EndDrawing(HostAddOnToken token, GSHandle* drawing)
{
    PartInWriting& writing = WritingOf(token);
    if (drawing == nullptr)
        return APIERR_BADPARS;
    *drawing = nullptr;
    if (!writing.drawingOpen)
        return APIERR_REFUSEDCMD;
    writing.drawingOpen = false;
    // The drawing is only a 2D drawing section header, zero-filled and then copied into a new
    // handle. The caller gets an empty drawing.
    HostLibPartDrawingHeader header{HostSect_2DDrawing, 1, 0, 0};
    *drawing = BMhAllClear(sizeof header);
    if (*drawing == nullptr)
        return APIERR_MEMFULL;
    std::memcpy(**drawing, &header, sizeof header);
    return NoError;
}

GSErrCode SaveLibPart(HostAddOnToken token, libPartRecord* record)
{
    PartInWriting& writing = WritingOf(token);
    if (record == nullptr)
        return APIERR_BADPARS;
    if (!writing.part || writing.openSection)
        return APIERR_REFUSEDCMD;
    if (record->index != writing.part->index)
        return APIERR_BADPARS;
    Libraries& libraries = LibrariesOf(token);
    // The part is moved out and cleared before writing. A failed save drops it too, and the add-on
    // must create the part again.
    LibraryPart part = std::move(*writing.part);
    std::filesystem::path replaced = writing.replacedLocation;
    writing.part.reset();
    std::string error;
    if (!WritePartFolder(part, writing.placing, &error)) {
        libraries.Note("part " + part.name + " not saved: " + error);
        return APIERR_GENERAL;
    }
    // Removal comes only after the new folder was written. An overwrite that lands in the same
    // folder keeps it, and one found elsewhere, by name, has its old folder removed.
    if (!replaced.empty() && replaced != NormalPath(part.location))
        RemovePartFolder(replaced);
    part.LeaveContentsInFolder();  // read again when something asks for them
    libraries.Note("saved part " + part.name + " in " + part.location.string());
    libraries.CountSavedPart();
    // The record is filled from the part as the libraries hold it after Put. With false, the
    // record's location is left as the caller gave it.
    FillRecord(*record, libraries.Put(std::move(part)), false);
    return NoError;
}

void RegisterPartWriting(FunctionRegistry& registry)
{
    SIM_REGISTER(registry, HostCreateLibPart, CreateLibPart);
    SIM_REGISTER(registry, HostNewLibPartSection, NewSection);
    SIM_REGISTER(registry, HostWriteLibPartSection, WriteSection);
    SIM_REGISTER(registry, HostEndLibPartSection, EndSection);
    SIM_REGISTER(registry, HostAddLibPartSection, AddSection);
    SIM_REGISTER(registry, HostSetLibPartDetails, SetDetails);
    SIM_REGISTER(registry, HostBeginLibPartDrawing, BeginDrawing);
    SIM_REGISTER(registry, HostEndLibPartDrawing, EndDrawing);
    SIM_REGISTER(registry, HostSaveLibPart, SaveLibPart);
}

// Registers the nine calls through the area registration of this file's static object.
const AreaRegistration partWritingArea(RegisterPartWriting);

}  // namespace
}  // namespace sim::library
