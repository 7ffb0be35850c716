// Whether the active libraries already hold a part of a given name.
#pragma once
#include <string_view>

// Searches by document name, or by file name when byFileName is true (the name cut to 255
// characters). True when the host found such a part.
bool libraryPartExists(std::string_view utf8Name, bool byFileName);
