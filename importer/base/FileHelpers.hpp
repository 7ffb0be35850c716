// Files and folders the importer touches directly: copying a file, making files in a folder opened
// once, the add-on's data folder and handing a document to the desktop shell.
#pragma once
#include <string>
#include <string_view>

#include "GSRoot/GSTypes.hpp"
#include "IO/Location.hpp"

// The importer makes every file it writes as a new file: never through a name that is taken
// (by a file, a folder or a link, even one that leads nowhere) and never following a link. The
// two below answer NoError when the file was made and written whole, IO::ErrAlreadyExists when
// the name is taken (nothing is touched), and another error (IO::ErrDiskFull when the disk has no
// room) when it could not be written; a partly written file is then removed.

// Copies the whole source, in blocks, into a new file at the target.
GSErrCode copyToNewFile(const IO::Location& source, const IO::Location& target);
// Writes the bytes as a new file.
GSErrCode writeNewFile(const IO::Location& file, std::string_view bytes);
// A regular file is at the location itself, not reached through a link.
bool isPlainFile(const IO::Location& file);
// A folder is at the location itself, not reached through a link.
bool isPlainFolder(const IO::Location& folder);

// A folder opened once at its own name, never through a link there: the files made in it are made
// in that very folder, whatever comes to stand at its name afterwards (another user who swaps it
// for a link gets nothing written where the link leads).
class openedFolder {
public:
    // The folder at the location, made first when nothing has its name. Not open when a link or
    // anything but a folder stands there, or when the folder cannot be made, opened or written in.
    explicit openedFolder(const IO::Location& location);
    ~openedFolder();
    openedFolder(openedFolder&& other) noexcept;
    openedFolder& operator=(openedFolder&&) = delete;
    openedFolder(const openedFolder&) = delete;
    openedFolder& operator=(const openedFolder&) = delete;

    bool isOpen() const { return descriptor >= 0; }
    // Where the folder was opened.
    const IO::Location& location() const { return at; }
    // Writes the bytes as a new file of that plain name (no separator) in the folder, with the
    // answers of writeNewFile.
    GSErrCode writeNewFile(const std::string& name, std::string_view bytes) const;
    // A regular file of that name is in the folder itself (not reached through a link) and holds
    // exactly these bytes.
    bool holdsFile(const std::string& name, std::string_view bytes) const;

private:
    IO::Location at;
    int descriptor = -1;
};

// True for a regular file that opens for reading. A folder, a pipe, a device or a file that
// cannot be opened is no scene: reading one would show an empty scene or wait for ever.
bool isReadableSceneFile(const IO::Location& file);

// The add-on's data folder ("Scenova" inside the host's add-on data folder), created when
// missing. An empty location when the host cannot name its folder or it cannot be made.
IO::Location addonDataFolder();

// Opens a file or an address with the desktop shell's default action; the outcome is not looked at.
void openWithShell(const char* target);
