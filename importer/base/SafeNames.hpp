// Names that the writer turns into folder and file names inside a library folder. A part's
// name, its sub-folder, the library folder name and the names of copied textures come from the
// scene file or from the user; before any of them reaches a path it is made a single, plain
// name that cannot leave its folder.
#pragma once
#include <string>
#include <string_view>

// Replaces with "_": path separators, ":" and the other characters no file name may hold
// (< > " | ? *), control characters (C0, DEL, C1, the Unicode line and paragraph separators),
// each ".." pair, leading blanks and trailing dots and blanks. An empty name stays empty.
// Malformed UTF-8 bytes are replaced too.
std::string safeFileName(std::string_view utf8Name);
