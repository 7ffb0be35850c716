// The texture copies of one part in its folder. Each copy's name is chosen and its file made in
// one step, so that the name the script gives a texture is the file that was written, also when
// another import writes into the same folder at the same time.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "GSRoot/GSTypes.hpp"
#include "IO/Location.hpp"
#include "base/ContentDigest.hpp"

class textureTargets {
public:
    // Reads the names in the folder once.
    explicit textureTargets(const IO::Location& folder);

    struct placement {
        IO::Location copy;         // empty when the texture has none
        GSErrCode error = NoError;  // why there is none
        bool written = false;      // this import made the file
    };

    // Puts the file at sourcePath into the folder under ownName or, when that name (without regard
    // to case, as the host's file systems see names) holds a copy of another source of this import
    // or another file, a link or a folder, "_1", "_2" ... before the extension. A plain file there
    // with the same bytes, under any case of the name, is taken as the copy, unless it was made
    // after the folder was read; nothing that is there is ever written over or followed. A source
    // placed before gets its earlier copy. Sizes are compared first, and each file that was in the
    // folder is read at most once for all the sources placed.
    placement place(const std::string& sourcePath, const std::string& ownName);

    // Removes one copy this import made (the host refused it).
    void remove(const IO::Location& copy);

    const IO::Location& folder() const { return target; }
    // A copy failed for want of room on the disk.
    bool outOfRoom() const { return diskFull; }

private:
    // A file that was in the folder when it was read, as far as it has been looked at.
    struct existingFile {
        std::optional<bool> plain;    // a regular file, not reached through a link
        std::uint64_t size = 0;       // when plain
        std::optional<bool> readable;  // its digest was taken
        contentDigest digest{};
    };
    // One name in the folder without regard to case.
    struct nameState {
        std::map<std::string, existingFile> entries;  // what had the name when the folder was read
        bool taken = false;  // by a copy of this import, or by a file another writer made since
    };
    // The names ownName, ownName_1, ownName_2 ... (without regard to case) as far as looked at.
    struct nameSeries {
        std::vector<nameState*> names;  // [n]: the name numbered n
        size_t firstFree = 0;           // every name before it is taken
    };
    // The source being placed: its size, and its digest when one is needed.
    struct sourceFile {
        IO::Location location;
        std::optional<std::uint64_t> size;
        std::optional<bool> readable;
        contentDigest digest{};
    };

    nameState& numberedName(nameSeries& numbered, const std::string& ownName, size_t number);
    // The first entry of the name, in name order, that holds the source's bytes; none when none does.
    const std::string* entryHolding(nameState& state, sourceFile& source);
    bool holds(const std::string& entry, existingFile& file, sourceFile& source);
    void claim(nameState& state, const std::string& sourcePath, const IO::Location& copy);

    IO::Location target;
    std::unordered_map<std::u16string, nameState> names;    // folded name -> what is known of it
    std::unordered_map<std::u16string, nameSeries> series;  // folded own name -> its numbered names
    std::unordered_map<std::string, IO::Location> copies;   // source path -> its copy
    bool diskFull = false;
    std::vector<IO::Location> written;
};
