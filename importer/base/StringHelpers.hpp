// Small narrow-string helpers of the importer.
#pragma once
#include <string>

#include "GSRoot/GSTypes.hpp"

// ASCII letters to lower case, in place.
void toLowerCase(std::string& text);
// Replaces every occurrence of `search` (not empty) by `replacement`; inserted text is never
// searched again. True when anything was replaced.
bool replaceAll(std::string& text, const std::string& search, const std::string& replacement);

// Six significant digits, fixed or exponent form as "%g" chooses.
std::string numberToString(double value);
std::string numberToString(Int32 value);
std::string numberToString(UInt32 value);
