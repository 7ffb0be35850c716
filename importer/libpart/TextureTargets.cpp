#include "TextureTargets.hpp"

#include <filesystem>

#include "IO/File.hpp"
#include "base/FileHelpers.hpp"
#include "base/PathText.hpp"
#include "base/TextConversion.hpp"

namespace {

std::string candidateName(const std::string& ownName, int number)
{
    return number == 0 ? ownName : numberedFileName(ownName, number);
}

IO::Location inFolder(const IO::Location& folder, const std::string& name)
{
    IO::Location file = folder;
    return file.AppendToLocal(IO::Name(utf8ToUniString(name.c_str()))) == NoError ? file : IO::Location();
}

}  // namespace

textureTargets::textureTargets(const IO::Location& folder) : target(folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator entry(fs::path(folder.ToUtf8Path()), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        entries[foldedText(name)].insert(name);
    }
}

std::string textureTargets::entryFor(const std::u16string& folded, const std::string& name) const
{
    const auto found = entries.find(folded);
    if (found == entries.end())
        return std::string();
    return found->second.count(name) != 0 ? name : *found->second.begin();
}

bool textureTargets::holdsSource(const std::string& entry, const std::string& sourcePath)
{
    const IO::Location file = inFolder(target, entry);
    if (!isPlainFile(file))
        return false;
    if (!sourceRead) {
        sourceRead = readWholeFile(utf8ToLocation(sourcePath.c_str()), sourceBytes);
        if (!sourceRead)
            return false;
    }
    return fileHolds(file, sourceBytes);
}

void textureTargets::claim(const std::string& ownName, const std::u16string& folded, const std::string& sourcePath,
                           const IO::Location& copy)
{
    taken.insert(folded);
    copies[sourcePath] = copy;
    int& first = firstFree[foldedText(ownName)];
    while (isTaken(foldedText(candidateName(ownName, first))))
        ++first;
}

textureTargets::placement textureTargets::place(const std::string& sourcePath, const std::string& ownName)
{
    if (const auto known = copies.find(sourcePath); known != copies.end())
        return placement{known->second, NoError, false};
    sourceRead = false;
    sourceBytes.clear();
    for (int number = firstFree[foldedText(ownName)];; ++number) {
        const std::string name = candidateName(ownName, number);
        const std::u16string folded = foldedText(name);
        if (isTaken(folded))
            continue;
        const IO::Location copy = inFolder(target, name);
        if (copy.IsEmpty())
            return placement{IO::Location(), IO::ErrAccessDenied, false};
        const std::string entry = entryFor(folded, name);
        if (!entry.empty()) {
            if (!holdsSource(entry, sourcePath))
                continue;
            if (entry == name) {  // the file there is the copy
                claim(ownName, folded, sourcePath, copy);
                return placement{copy, NoError, false};
            }
        }
        const GSErrCode made = copyToNewFile(utf8ToLocation(sourcePath.c_str()), copy);
        if (made == IO::ErrAlreadyExists) {
            // Made since the folder was read, by an import at work that may take it back again:
            // never taken as a copy.
            taken.insert(folded);
            continue;
        }
        if (made != NoError) {
            diskFull = diskFull || made == IO::ErrDiskFull;
            return placement{IO::Location(), made, false};
        }
        written.push_back(copy);
        entries[folded].insert(name);
        claim(ownName, folded, sourcePath, copy);
        return placement{copy, NoError, true};
    }
}

void textureTargets::remove(const IO::Location& copy)
{
    std::erase_if(copies, [&](const auto& entry) { return entry.second == copy; });
    for (auto at = written.begin(); at != written.end(); ++at) {
        if (*at == copy) {
            IO::FileSystem::Delete(copy);
            written.erase(at);
            return;
        }
    }
}
