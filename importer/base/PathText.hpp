// Parts of a narrow file path; both "\" and "/" separate folders.
#pragma once
#include <string>

// The part before the last separator; empty when there is none.
std::string pathDirectory(const std::string& path);
// The part after the last separator; the whole path when there is none.
std::string pathFileName(const std::string& path);
// The text after the last dot of the file name; empty when the file name has no dot.
std::string pathExtension(const std::string& path);
// The file name without its last dot and extension.
std::string pathStem(const std::string& path);
// The file name with "_" + number before its extension ("wood.png", 2: "wood_2.png").
std::string numberedFileName(const std::string& name, int number);
