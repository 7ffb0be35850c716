// Conversions between the importer's UTF-8 text and the host's strings and locations.
#pragma once
#include <string>

#include "GSRoot/GSRoot.hpp"
#include "IO/Location.hpp"

GS::UniString locationToPath(const IO::Location& location);
GS::UniString utf8ToUniString(const char* utf8);
IO::Location utf8ToLocation(const char* utf8Path);
std::string uniStringToUtf8(const GS::UniString& text);
// The UTF-8 text as UTF-16 with each unit in lower case: two texts that are equal without regard
// to case have the same folded text.
std::u16string foldedText(const std::string& utf8);
// The two UTF-8 texts are equal without regard to case (their folded texts are equal).
bool sameTextIgnoringCase(const std::string& first, const std::string& second);
