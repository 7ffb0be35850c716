/*
 * Provides ASCII lower-casing, non-overlapping search-and-replace, and decimal text for numbers.
 */
#include "base/StringHelpers.hpp"

#include <cstdio>

void toLowerCase(std::string& text)
{
    // Bytes outside A-Z, including UTF-8 sequence bytes, pass through unchanged.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

bool replaceAll(std::string& text, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return false;
    bool replaced = false;
    size_t position = text.find(search);
    while (position != std::string::npos) {
        text.replace(position, search.size(), replacement);
        replaced = true;
        // The search resumes after the inserted text. Replacing "a" with "aa" in "aa" therefore
        // gives "aaaa" and stops, instead of growing for ever.
        position = text.find(search, position + replacement.size());
    }
    return replaced;
}

std::string numberToString(double value)
{
    char buffer[64];
    // "%g" gives at most six significant digits plus sign, point and exponent, well under 64
    // bytes.
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string numberToString(Int32 value) { return std::to_string(value); }

std::string numberToString(UInt32 value) { return std::to_string(value); }
