// The texture copies of one part in its folder. Each copy's name is chosen and its file made in
// one step, so that the name the script gives a texture is the file that was written, also when
// another import writes into the same folder at the same time.
#pragma once
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "GSRoot/GSTypes.hpp"
#include "IO/Location.hpp"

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
    // to case) holds a copy of another source of this import or another file, a link or a folder,
    // "_1", "_2" ... before the extension. A plain file there with the same bytes is taken as the
    // copy, unless it was made after the folder was read; nothing that is there is ever written
    // over or followed. A source placed before gets its earlier copy.
    placement place(const std::string& sourcePath, const std::string& ownName);

    // Removes one copy this import made (the host refused it).
    void remove(const IO::Location& copy);

    const IO::Location& folder() const { return target; }
    // A copy failed for want of room on the disk.
    bool outOfRoom() const { return diskFull; }

private:
    // The name is taken by a copy of another source of this import, or by a file another writer
    // made since the folder was read.
    bool isTaken(const std::u16string& folded) const { return taken.count(folded) != 0; }
    // What holds the name in the folder: "" when nothing, else the entry a look-up without regard
    // to case finds (the name as written, else the first in name order).
    std::string entryFor(const std::u16string& folded, const std::string& name) const;
    bool holdsSource(const std::string& entry, const std::string& sourcePath);
    // Takes the name for the source's copy.
    void claim(const std::string& ownName, const std::u16string& folded, const std::string& sourcePath,
               const IO::Location& copy);

    IO::Location target;
    std::unordered_map<std::u16string, std::set<std::string>> entries;  // folded name -> names in the folder
    std::unordered_set<std::u16string> taken;                           // folded names this import does not use
    std::unordered_map<std::u16string, int> firstFree;                  // folded own name -> first number not taken
    std::unordered_map<std::string, IO::Location> copies;               // source path -> its copy
    std::string sourceBytes;                                             // of the source being placed, read when needed
    bool sourceRead = false;
    bool diskFull = false;
    std::vector<IO::Location> written;
};
