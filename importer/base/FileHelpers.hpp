// Files and folders the importer touches directly: copying a file, the add-on's data folder and
// handing a document to the desktop shell.
#pragma once
#include <string>
#include <string_view>

#include "IO/Location.hpp"

// Copies the whole source over the target (created or emptied first). False when a file cannot
// be opened or any read, write or close fails; a partly written target is then removed.
bool copyFileBlocks(const IO::Location& source, const IO::Location& target);

// True for a regular file that opens for reading. A folder, a pipe, a device or a file that
// cannot be opened is no scene: reading one would show an empty scene or wait for ever.
bool isReadableSceneFile(const IO::Location& file);

// The whole content of a file; false when it cannot be read.
bool readWholeFile(const IO::Location& file, std::string& bytes);
// Writes the bytes as a new file (one that is there is replaced). False when the file cannot be
// made or written; a partly written file is then removed.
bool writeWholeFile(const IO::Location& file, std::string_view bytes);
// The file there holds exactly these bytes.
bool fileHolds(const IO::Location& file, std::string_view bytes);

// The add-on's data folder ("Scenova" inside the host's add-on data folder), created when
// missing. An empty location when the host cannot name its folder or it cannot be made.
IO::Location addonDataFolder();

// Opens a file or an address with the desktop shell's default action; the outcome is not looked at.
void openWithShell(const char* target);
