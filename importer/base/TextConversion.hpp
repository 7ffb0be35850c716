// Conversions between the importer's UTF-8 text and the host's strings and locations.
#pragma once
#include <string>

#include "GSRoot/GSRoot.hpp"
#include "IO/Location.hpp"

GS::UniString locationToPath(const IO::Location& location);
GS::UniString utf8ToUniString(const char* utf8);
IO::Location utf8ToLocation(const char* utf8Path);
std::string uniStringToUtf8(const GS::UniString& text);
// The two UTF-8 texts are equal without regard to case (each UTF-16 unit compared in lower case).
bool sameTextIgnoringCase(const std::string& first, const std::string& second);
