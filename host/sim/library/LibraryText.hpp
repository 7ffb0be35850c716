// Texts of library parts: the fixed-size fields of the host's records, part names and numbers as
// the part files keep them.
#pragma once
#include <string>
#include <string_view>

#include "GSRoot/GSRoot.hpp"

namespace sim::library {

// The text of a zero-terminated field of `size` units; a field without terminator ends at its size.
std::string NarrowField(const char* field, USize size);
std::u16string WideField(const char16_t* field, USize size);

// Copies text into a field, cut to size - 1 units (at a character boundary) and zero-terminated.
void SetNarrowField(char* field, USize size, std::string_view text);
void SetWideField(char16_t* field, USize size, std::u16string_view text);

std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view text);

// Part names compare without regard to the case of ASCII letters, as the host's file names do.
bool SameName(std::string_view a, std::string_view b);

// A name that can be the part's folder inside its library: not empty, no path separators, no
// control characters, no ':', not "." or "..", no leading or trailing blank and no trailing dot.
bool IsSafePartName(std::string_view name);

// Reals as the part files keep them: the shortest text that reads back to the same double.
std::string FormatReal(double value);

}  // namespace sim::library
