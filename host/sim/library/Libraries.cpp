/*
 * Keeps the host's library parts: the built-in parts from the catalogue, and the parts and image
 * files found by scanning the embedded library and the other active library folders. Parts are
 * owned in `parts`, sorted by index, with two lookup maps (index to part, normalised location text
 * to part) that IndexParts rebuilds whenever parts are dropped or one is replaced. A change of
 * active folders drops the parts outside them and scans only the folders that were added. A part
 * takes the index that `kept` remembers for its key when that index is free, and otherwise a new
 * one.
 */
#include "Libraries.hpp"

#include <algorithm>
#include <set>

#include "LibraryText.hpp"
#include "PartFolder.hpp"
#include "UniqueId.hpp"

namespace sim {
namespace fs = std::filesystem;
using library::LibraryPart;

namespace {

// One reader per process; a later registration replaces the earlier one.
std::optional<PlacedObjectReader>& RegisteredReader()
{
    static std::optional<PlacedObjectReader> reader;
    return reader;
}

bool IsInside(const fs::path& location, const fs::path& folder)
{
    // Compares path elements rather than text: "/lib/a" is inside "/lib", but "/library/x" is not,
    // and a folder counts as inside itself.
    auto mismatch = std::mismatch(folder.begin(), folder.end(), location.begin(), location.end());
    return mismatch.first == folder.end();
}

}  // namespace

std::string Libraries::KeyOf(const LibraryPart& part)
{
    // Built-in parts have no location, so they are keyed by unique id.
    return part.IsBuiltIn() ? part.uniqueId : NormalPath(part.location).string();
}

void RegisterPlacedObjectReader(PlacedObjectReader reader) { RegisteredReader() = std::move(reader); }

const PlacedObjectReader* RegisteredPlacedObjectReader() { return RegisteredReader() ? &*RegisteredReader() : nullptr; }

fs::path NormalPath(const fs::path& path)
{
    if (path.empty())
        return path;
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    // If making the path absolute fails, the given path is normalised as it is. Example:
    // "/lib/sub/../a/" becomes "/lib/a/", and the trailing separator is then dropped, giving
    // "/lib/a"; a bare root is kept as it is.
    fs::path normal = (ec ? path : absolute).lexically_normal();
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

fs::path PathOf(const IO::Location& location) { return NormalPath(fs::path(location.ToUtf8Path())); }

bool IsImageFile(const fs::path& file)
{
    static const std::set<std::string> extensions = {"bmp", "dib",  "rle",  "jpg", "jpeg", "jpe",  "jfif",
                                                     "gif", "tif",  "tiff", "png", "ico",  "sgi",  "psd",
                                                     "pct", "pict", "pntg", "tga", "jp2",  "qtif", "lwi"};
    // The extension includes its dot: "a.PNG" gives ".PNG", then "png", which matches; a lone "."
    // is too short and is rejected.
    std::string extension = file.extension().string();
    if (extension.size() < 2)
        return false;
    extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return extensions.count(extension) != 0;
}

// Built-in parts are loaded before the embedded library is scanned, so they are given indices
// first.
Libraries::Libraries(Host& host) : host(host)
{
    LoadAllBuiltInParts();
    SetEmbeddedLibrary(DefaultEmbeddedLibrary());
}

fs::path Libraries::DefaultEmbeddedLibrary() const
{
    const HostOptions& options = host.Options();
    // An empty option means the "Embedded Library" folder inside the data folder.
    return options.embeddedLibrary.empty() ? options.dataFolder / "Embedded Library" : options.embeddedLibrary;
}

void Libraries::Note(const std::string& line) const { host.Log().Add("[library] " + line); }

// ---- active libraries ------------------------------------------------------------------------------

void Libraries::SetEmbeddedLibrary(const fs::path& folder)
{
    // An empty folder means no embedded library. A missing folder is created; a failure is only
    // noted, and ScanLibrary then skips it.
    embedded = NormalPath(folder);
    if (!embedded.empty()) {
        std::error_code ec;
        fs::create_directories(embedded, ec);
        if (!fs::is_directory(embedded, ec))
            Note("the embedded library " + embedded.string() + " cannot be made");
        // Removing it from the other libraries keeps it from being listed twice.
        others.erase(std::remove(others.begin(), others.end(), embedded), others.end());
    }
    // Parts of a former embedded folder are dropped unless they lie in another active library;
    // scanning again skips parts already known at their locations.
    DropPartsOutsideLibraries();
    if (!embedded.empty())
        ScanLibrary(embedded);
}

GSErrCode Libraries::SetOtherLibraries(const std::vector<fs::path>& folders)
{
    std::vector<fs::path> normal;
    for (const fs::path& folder : folders) {
        fs::path path = NormalPath(folder);
        std::error_code ec;
        // One empty or non-directory path rejects the whole list before anything changes;
        // duplicates and the embedded folder are left out without error.
        if (path.empty() || !fs::is_directory(path, ec))
            return APIERR_BADPARS;
        if (path != embedded && std::find(normal.begin(), normal.end(), path) == normal.end())
            normal.push_back(path);
    }
    // Worked out before `others` is replaced, so that folders already active keep their parts
    // without a rescan.
    std::vector<fs::path> added;
    for (const fs::path& path : normal)
        if (std::find(others.begin(), others.end(), path) == others.end())
            added.push_back(path);
    others = normal;
    DropPartsOutsideLibraries();
    for (const fs::path& path : added)
        ScanLibrary(path);
    return NoError;
}

std::vector<fs::path> Libraries::ActiveLibraries() const
{
    std::vector<fs::path> all;
    if (!embedded.empty())
        all.push_back(embedded);
    all.insert(all.end(), others.begin(), others.end());
    return all;
}

bool Libraries::IsInActiveLibrary(const fs::path& location) const
{
    fs::path path = NormalPath(location);
    for (const fs::path& library : ActiveLibraries())
        if (IsInside(path, library))
            return true;
    return false;
}

// ---- parts ---------------------------------------------------------------------------------------------

LibraryPart* Libraries::PartByIndex(Int32 index) const
{
    const auto found = partOfIndex.find(index);
    return found == partOfIndex.end() ? nullptr : found->second;
}

LibraryPart* Libraries::PartByUniqueId(const std::string& uniqueId) const
{
    // An unparsable id finds nothing. An exact revision wins; otherwise the lowest-indexed part
    // with the same main id is used. With {M}-{R1} at index 5 and {M}-{R2} at index 9, asking for
    // {M}-{R2} gives 9, and asking for {M}-{R3} gives 5.
    std::optional<library::UniqueId> wanted = library::UniqueId::Parse(uniqueId);
    if (!wanted)
        return nullptr;
    LibraryPart* sameMain = nullptr;
    for (const auto& part : parts) {
        std::optional<library::UniqueId> id = library::UniqueId::Parse(part->uniqueId);
        if (!id || id->main != wanted->main)
            continue;
        if (id->revision == wanted->revision)
            return part.get();
        if (sameMain == nullptr)
            sameMain = part.get();
    }
    return sameMain;
}

LibraryPart* Libraries::PartByName(const std::string& name) const
{
    // First match in index order.
    for (const auto& part : parts)
        if (library::SameName(part->name, name))
            return part.get();
    return nullptr;
}

LibraryPart* Libraries::PartByFileName(const std::string& fileName) const
{
    for (const auto& part : parts)
        if (library::SameName(part->FileName(), fileName))
            return part.get();
    return nullptr;
}

LibraryPart* Libraries::PartAt(const fs::path& location) const
{
    // Locations are kept in their normal form, so their texts are the keys.
    const auto found = partAtLocation.find(NormalPath(location).native());
    return found == partAtLocation.end() ? nullptr : found->second;
}

LibraryPart& Libraries::Put(LibraryPart part)
{
    // Normalised here so that PartAt's text keys match.
    if (!part.location.empty())
        part.location = NormalPath(part.location);
    // An index of 0 or less asks for a new one; nextIndex is then raised past every index put, so
    // putting 40 makes it at least 41.
    if (part.index <= 0)
        part.index = NewIndex();
    nextIndex = std::max(nextIndex, part.index + 1);
    // A part with the same index is replaced in place, so pointers to it stay valid; the maps are
    // rebuilt because its location key may differ.
    if (LibraryPart* existing = PartByIndex(part.index)) {
        *existing = std::move(part);
        IndexParts();  // its location may have changed
        return *existing;
    }
    // In index order.
    const auto at = std::upper_bound(parts.begin(), parts.end(), part.index,
                                     [](Int32 index, const auto& existing) { return index < existing->index; });
    // upper_bound keeps `parts` sorted by index; an equal index cannot reach here, since that case
    // is handled above.
    LibraryPart& added = **parts.insert(at, std::make_unique<LibraryPart>(std::move(part)));
    IndexPart(added);
    return added;
}

void Libraries::IndexPart(LibraryPart& part)
{
    partOfIndex[part.index] = &part;
    if (part.location.empty())
        return;
    // When two parts share a location, the lower index keeps the key whatever order they are
    // indexed in: parts 3 and 7 at one path leave 3.
    const auto [at, added] = partAtLocation.emplace(part.location.native(), &part);
    if (!added && at->second->index > part.index)
        at->second = &part;
}

void Libraries::IndexParts()
{
    // Both maps hold raw pointers into `parts`, so they are rebuilt from scratch rather than
    // patched.
    partOfIndex.clear();
    partAtLocation.clear();
    for (const auto& part : parts)
        IndexPart(*part);
}

template <typename Drop>
void Libraries::DropParts(Drop drop)
{
    // Rebuilding the maps afterwards keeps them from pointing at destroyed parts.
    parts.erase(std::remove_if(parts.begin(), parts.end(), [&](const auto& part) { return drop(*part); }),
                parts.end());
    IndexParts();
}

void Libraries::TakeKeptIndex(LibraryPart& part) const
{
    // A remembered index is taken only while no current part holds it: kept index 12, if free,
    // goes to this part; otherwise the part keeps its own index.
    auto found = kept.find(KeyOf(part));
    if (found == kept.end() || PartByIndex(found->second.index) != nullptr)
        return;
    part.index = found->second.index;
    // A scanned picture gets a fresh unique id on every scan, so taking the remembered one keeps
    // its id across rescans.
    if (part.IsPicture() && library::UniqueId::Parse(found->second.uniqueId))
        part.uniqueId = found->second.uniqueId;
}

void Libraries::AddScanned(LibraryPart part)
{
    // A part already known at this location is not added again; otherwise any index the reading
    // gave is cleared, so only a kept or a new index applies.
    if (PartAt(part.location) != nullptr)
        return;
    part.index = 0;
    TakeKeptIndex(part);
    Put(std::move(part));
}

void Libraries::ScanLibrary(const fs::path& library)
{
    std::error_code ec;
    // A folder that does not exist is skipped without a note.
    if (!fs::is_directory(library, ec))
        return;
    // Only a note: the walk below still goes through the folders inside it.
    if (library::IsPartFolder(library))
        Note(library.string() + ": a library folder that is itself a part; its part is not read");
    // Unreadable folders are skipped; any other error ends the walk, and the parts found up to
    // then stay.
    auto options = fs::directory_options::skip_permission_denied;
    for (auto entry = fs::recursive_directory_iterator(library, options, ec);
         !ec && entry != fs::recursive_directory_iterator(); entry.increment(ec)) {
        const fs::path& path = entry->path();
        // Names beginning with '.' are skipped together with their whole subtree.
        if (path.filename().string().rfind('.', 0) == 0) {  // hidden, such as a part being saved
            if (entry->is_directory())
                entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_directory() && library::IsPartFolder(path)) {
            // A part's index alone, from its data file: nothing else of its folder is looked at.
            entry.disable_recursion_pending();
            // A known part is skipped before its data file is read.
            if (PartAt(path) != nullptr)
                continue;
            std::string error;
            // A part that cannot be read is noted, and the scan goes on.
            std::optional<LibraryPart> part = library::ReadPartIndex(path, &error);
            if (part)
                AddScanned(std::move(*part));
            else
                Note("part not read: " + error);
        } else if (entry->is_regular_file() && IsImageFile(path)) {
            LibraryPart picture;
            picture.typeId = HostLibPart_Picture;
            picture.isPlaceable = false;
            picture.location = path;
            picture.name = path.filename().string();
            // TakeKeptIndex may replace this freshly generated id.
            picture.uniqueId = library::UniqueId::Generate().ToString();
            AddScanned(std::move(picture));
        }
    }
}

void Libraries::DropPartsOutsideLibraries()
{
    // Built-in parts lie in no library folder, and this never drops them.
    DropParts([this](const LibraryPart& part) { return !part.IsBuiltIn() && !IsInActiveLibrary(part.location); });
}

// ---- built-in parts ----------------------------------------------------------------------------------

void Libraries::LoadBuiltInParts(const std::vector<std::string>& uniqueIds)
{
    // All built-in parts go first, so only the listed ids remain; ids missing from the catalogue
    // are noted and skipped.
    DropParts([](const LibraryPart& part) { return part.IsBuiltIn(); });
    std::vector<std::shared_ptr<const BuiltInPart>> wanted;
    for (const std::string& id : uniqueIds) {
        if (auto definition = FindBuiltInPart(id))
            wanted.push_back(definition);
        else
            Note("no built-in part has the unique id " + id);
    }
    // Sorting by unique id hands out new indices in that order, whatever order the ids were given
    // in.
    std::sort(wanted.begin(), wanted.end(), [](const auto& x, const auto& y) { return x->uniqueId < y->uniqueId; });
    for (const auto& definition : wanted) {
        LibraryPart part = library::MakeBuiltInPart(definition);
        // Before Put, so that a remembered index is reused rather than a new one made.
        TakeKeptIndex(part);
        Put(std::move(part));
    }
}

void Libraries::LoadAllBuiltInParts()
{
    std::vector<std::string> ids;
    for (const auto& definition : BuiltInParts())
        ids.push_back(definition->uniqueId);
    LoadBuiltInParts(ids);
}

bool Libraries::AllBuiltInPartsLoaded() const
{
    for (const auto& definition : BuiltInParts()) {
        LibraryPart* part = PartByUniqueId(definition->uniqueId);
        // Compares definition pointers, so a part loaded from a definition that a later
        // registration replaced counts as not loaded.
        if (part == nullptr || part->builtIn != definition)
            return false;
    }
    return true;
}

const PlacedObjectReader& Libraries::Reader() const
{
    // The host's own reader comes first, then the registered one, and failing both a
    // default-constructed reader.
    static const PlacedObjectReader findsNothing;
    if (ownReader)
        return *ownReader;
    const PlacedObjectReader* registered = RegisteredPlacedObjectReader();
    return registered != nullptr ? *registered : findsNothing;
}

}  // namespace sim
