// Texture paths as the files of Windows users write them: backslashes separate folders, and the
// file system there does not tell upper from lower case.
#pragma once
#include <string>

// The readable file whose path matches `path` part by part without regard to case ("/" and "\"
// both separate parts; a part that exists as written is taken as it is). Empty when a part has
// no match. Among several matches of one part, the first in name order is taken.
std::string findFileIgnoringCase(const std::string& path);
