/*
 * Picks a name for each texture copy in one folder and makes the file. The constructor reads the
 * folder once, grouping its entries by case-folded name. place walks the candidates ownName,
 * ownName_1 … in order. It reuses an existing plain file whose bytes match, comparing sizes first
 * and then digests, and otherwise creates a new file with copyToNewFile, which fails instead of
 * writing over. The maps names, series and copies persist across calls, so a name claimed by one
 * source is never given to another, and remove can undo only files recorded in written.
 */
#include "TextureTargets.hpp"

#include <filesystem>

#include "IO/File.hpp"
#include "base/FileHelpers.hpp"
#include "base/PathText.hpp"
#include "base/TextConversion.hpp"

namespace {

namespace fs = std::filesystem;

// Number 0 is the own name itself; from 1 on the name is numbered, per the header, as "_n" before
// the extension.
std::string candidateName(const std::string& ownName, size_t number)
{
    return number == 0 ? ownName : numberedFileName(ownName, int(number));
}

IO::Location inFolder(const IO::Location& folder, const std::string& name)
{
    IO::Location file = folder;
    // A name that cannot be appended gives an empty location, which place reports as
    // ErrAccessDenied.
    return file.AppendToLocal(IO::Name(utf8ToUniString(name.c_str()))) == NoError ? file : IO::Location();
}

std::optional<std::uint64_t> sizeOf(const IO::Location& file)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fs::path(file.ToUtf8Path()), error);
    // Any error, such as a missing file, gives nullopt, and holds never matches a source or entry
    // without a size.
    return error ? std::nullopt : std::optional<std::uint64_t>(size);
}

}  // namespace

textureTargets::textureTargets(const IO::Location& folder) : target(folder)
{
    std::error_code error;
    for (fs::directory_iterator entry(fs::path(folder.ToUtf8Path()), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Spellings that differ only in case share one nameState, each kept under its exact name.
        // Nothing is looked at yet: existingFile stays unexamined until a source of matching name
        // needs it.
        names[foldedText(name)].entries.emplace(name, existingFile());
    }
}

textureTargets::nameState& textureTargets::numberedName(nameSeries& numbered, const std::string& ownName, size_t number)
{
    // Grows the series lazily up to `number`. It stores pointers into names, which stay valid
    // because unordered_map never moves its elements on rehash. The same nameState can be reached
    // from several series, for example "a_1.png" as an own name and as the first numbered name of
    // "a.png", so a taken flag set through one is seen by the other.
    while (numbered.names.size() <= number)
        numbered.names.push_back(&names[foldedText(candidateName(ownName, numbered.names.size()))]);
    return *numbered.names[number];
}

bool textureTargets::holds(const std::string& entry, existingFile& file, sourceFile& source)
{
    // Whether the entry is a plain file, and its size, are cached in the entry, so each existing
    // file is examined once for all sources.
    if (!file.plain) {
        const IO::Location location = inFolder(target, entry);
        const std::optional<std::uint64_t> size = isPlainFile(location) ? sizeOf(location) : std::nullopt;
        file.plain = size.has_value();
        file.size = size.value_or(0);
    }
    if (!source.size)
        source.size = sizeOf(source.location);
    // A size mismatch rejects the entry before any file is read.
    if (!*file.plain || !source.size || file.size != *source.size)
        return false;
    // Digests are taken only once sizes agree, and are cached on both sides.
    if (!file.readable)
        file.readable = digestOfFile(inFolder(target, entry), file.digest);
    if (!source.readable)
        source.readable = digestOfFile(source.location, source.digest);
    return *file.readable && *source.readable && file.digest == source.digest;
}

const std::string* textureTargets::entryHolding(nameState& state, sourceFile& source)
{
    for (auto& [entry, file] : state.entries)
        if (holds(entry, file, source))
            return &entry;
    return nullptr;
}

void textureTargets::claim(nameState& state, const std::string& sourcePath, const IO::Location& copy)
{
    // Marking the name taken keeps later sources off it, and the map entry makes a repeat of this
    // source return the same copy.
    state.taken = true;
    copies[sourcePath] = copy;
}

textureTargets::placement textureTargets::place(const std::string& sourcePath, const std::string& ownName)
{
    // A source already placed returns its copy with written false, even if this import made it.
    if (const auto known = copies.find(sourcePath); known != copies.end())
        return placement{known->second, NoError, false};
    sourceFile source{utf8ToLocation(sourcePath.c_str()), std::nullopt, std::nullopt, {}};
    nameSeries& numbered = series[foldedText(ownName)];
    // The loop ends only by returning a copy or an error; a taken or mismatching name moves on to
    // the next number.
    for (size_t number = numbered.firstFree;; ++number) {
        nameState& state = numberedName(numbered, ownName, number);
        if (state.taken) {
            // firstFree advances only past a taken name that sits at firstFree, which keeps every
            // name before it taken. For example, with names 0 and 2 taken and 1 free, firstFree
            // stops at 1.
            if (number == numbered.firstFree)
                numbered.firstFree = number + 1;
            continue;
        }
        if (!state.entries.empty()) {
            // Something had the name when the folder was read: its copy when it holds the bytes,
            // else the next number. An entry whose name differs from ownName's only in case can
            // be named in the script as ownName can: the characters that script strings treat
            // apart have no case.
            const std::string* entry = entryHolding(state, source);
            // The name stays untaken, so a later source whose bytes do match can still claim this
            // entry.
            if (entry == nullptr)
                continue;
            const IO::Location copy = inFolder(target, *entry);
            if (copy.IsEmpty())
                return placement{IO::Location(), IO::ErrAccessDenied, false};
            claim(state, sourcePath, copy);
            // A reused file is reported as not written and is not added to written, so remove will
            // never delete it.
            return placement{copy, NoError, false};
        }
        const IO::Location copy = inFolder(target, candidateName(ownName, number));
        if (copy.IsEmpty())
            return placement{IO::Location(), IO::ErrAccessDenied, false};
        const GSErrCode made = copyToNewFile(source.location, copy);
        if (made == IO::ErrAlreadyExists) {
            // Made since the folder was read, by another import that may still be writing it, or
            // remove it again when the host refuses it: never taken as a copy.
            state.taken = true;
            continue;
        }
        if (made != NoError) {
            // diskFull stays set once any copy ran out of room, for outOfRoom to report.
            diskFull = diskFull || made == IO::ErrDiskFull;
            return placement{IO::Location(), made, false};
        }
        written.push_back(copy);
        claim(state, sourcePath, copy);
        return placement{copy, NoError, true};
    }
}

void textureTargets::remove(const IO::Location& copy)
{
    // Every source mapped to this copy forgets it, so placing that source again makes a new copy.
    // The name's nameState stays taken, so the new copy gets the next number rather than the
    // removed name. Only a file listed in written is deleted.
    std::erase_if(copies, [&](const auto& entry) { return entry.second == copy; });
    for (auto at = written.begin(); at != written.end(); ++at) {
        if (*at == copy) {
            IO::FileSystem::Delete(copy);
            written.erase(at);
            return;
        }
    }
}
