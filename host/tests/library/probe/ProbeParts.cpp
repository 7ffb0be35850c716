/*
 * Writes one library part through the host's part-writing calls in a fixed order, keeping each
 * step's error code in WriteSteps so a test can tell which step failed. WritePart first resolves
 * the folder, which is the embedded library when spec.folder is empty. It creates the record with
 * overwrite mode switched on only around creation, then adds the parameter section, each text
 * section, the optional drawing, runs beforeSave and saves. Only a failed create stops the write;
 * every other failure is recorded while the remaining steps still run. The helpers free every
 * handle they allocate.
 */
#include "ProbeParts.hpp"

#include <cstring>

namespace probe {
namespace {

void SetName(libPartRecord& record, const std::string& name)
{
    std::u16string wide = GS::Utf8ToUtf16Lenient(name);
    // At most 255 UTF-16 code units are copied, so a longer name is cut, possibly inside a
    // surrogate pair.
    wide.resize(std::min<size_t>(wide.size(), 255));
    std::copy(wide.begin(), wide.end(), record.documentName);
}

GSErrCode WriteParameters(libPartRecord& record, const PartSpec& spec)
{
    // An empty parameter list asks for a zero-size handle, and a null result is still reported as
    // out of memory.
    GSHandle list = BMhAllClear(static_cast<GSSize>(spec.parameters.size() * sizeof(libPartParameter)));
    if (list == nullptr)
        return APIERR_MEMFULL;
    if (!spec.parameters.empty())
        std::memcpy(*list, spec.parameters.data(), spec.parameters.size() * sizeof(libPartParameter));
    // Copies are passed because spec is const and the build call takes its a and b by address.
    double a = spec.a;
    double b = spec.b;
    GSHandle section = nullptr;
    GSErrCode result = HostBuildParamSection(&record, list, &a, &b, nullptr, &section, nullptr);
    if (result == NoError) {
        HostLibPartDetails details{};
        result = HostSetLibPartDetails(&record, section, &details);
    }
    if (result == NoError) {
        HostLibPartSection header{HostSect_Parameters, {0, 0}};
        result = HostAddLibPartSection(&header, section, nullptr);
    }
    // Both handles are killed on every path, whether the build, details or add step failed.
    BMhKill(&list);
    BMhKill(&section);
    return result;
}

GSErrCode WriteDrawing()
{
    // An empty begin/end pair produces the empty 2D drawing, which is then added as its own
    // section.
    GSErrCode result = HostBeginLibPartDrawing();
    GSHandle drawing = nullptr;
    if (result == NoError)
        result = HostEndLibPartDrawing(&drawing);
    if (result == NoError) {
        HostLibPartSection header{HostSect_2DDrawing, {0, 0}};
        result = HostAddLibPartSection(&header, drawing, nullptr);
    }
    BMhKill(&drawing);
    return result;
}

}  // namespace

GSErrCode WriteSteps::First() const
{
    // Checked in write order, so the earliest failing step wins; if both folder and save fail,
    // folder's code is returned.
    for (GSErrCode result : {folder, create, parameters, drawing, save})
        if (result != NoError)
            return result;
    return NoError;
}

IO::Location EmbeddedLibrary(GSErrCode* result)
{
    GS::Array<API_LibraryInfo> libraries;
    Int32 embedded = -1;
    GSErrCode err = HostGetLibraryFolders(&libraries, &embedded);
    if (result != nullptr)
        *result = err;
    // The embedded index is range-checked against the returned list. A failed call or an
    // out-of-range index yields an empty location, while result still receives the call's code,
    // which is NoError in the out-of-range case.
    if (err != NoError || embedded < 0 || static_cast<USize>(embedded) >= libraries.GetSize())
        return IO::Location();
    return libraries[static_cast<USize>(embedded)].location;
}

WriteSteps WritePart(const PartSpec& spec)
{
    WriteSteps steps;
    IO::Location folder = spec.folder.IsEmpty() ? EmbeddedLibrary(&steps.folder) : spec.folder;
    libPartRecord record{};
    record.typeId = HostLibPart_Object;
    record.isPlaceable = 1;
    record.ownerId = spec.owner;
    SetName(record, spec.name);
    std::strcpy(record.parentUniqueId, "{103E8D2C-8230-42E1-9597-46F84CCE28C0}-{00000000-0000-0000-0000-000000000000}");
    record.location = &folder;
    // Overwrite mode is switched back off right after create, so it does not carry over into later
    // writes.
    HostSetOverwriteLibPart(spec.overwrite);
    steps.create = HostCreateLibPart(&record);
    HostSetOverwriteLibPart(false);
    // Only a failed create ends the write early; index, sections and save are skipped.
    if (steps.create != NoError)
        return steps;
    steps.index = record.index;
    steps.parameters = WriteParameters(record, spec);
    // std::map iterates in ascending section code, so sections are written in that order, not in
    // the order the spec filled them.
    for (const auto& [code, text] : spec.texts) {
        HostLibPartSection header{code, {0, 0}};
        HostNewLibPartSection(&header);
        // In two pieces, as a long script comes.
        size_t half = text.size() / 2;
        HostWriteLibPartSection(static_cast<Int32>(half), text.data());
        HostWriteLibPartSection(static_cast<Int32>(text.size() - half), text.data() + half);
        HostEndLibPartSection();
    }
    if (spec.drawing)
        steps.drawing = WriteDrawing();
    if (spec.beforeSave)
        spec.beforeSave();
    // The save runs even when the parameters or the drawing failed, and uniqueId is read after it
    // so it reflects what the save left in the record.
    steps.save = HostSaveLibPart(&record);
    steps.uniqueId = record.ownUniqueId;
    return steps;
}

}  // namespace probe
