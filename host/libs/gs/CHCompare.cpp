/*
 * Compares two UTF-8 texts code point by code point and answers -1, 0 or 1. Case folding, when
 * asked for, lowers only ASCII and Latin-1 capitals. A positive length limits the comparison to
 * that many leading code points.
 */
#include "GSRoot/CHCompare.hpp"

#include <string>

#include "GSRoot/Utf.hpp"

namespace {

// The code points of a UTF-8 text (surrogate pairs joined).
std::u32string CodePoints(const char* text)
{
    std::u16string utf16 = GS::Utf8ToUtf16Lenient(text == nullptr ? "" : text);
    std::u32string points;
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // Joins a high and a low surrogate into one point, so a character outside the basic
            // plane compares as a single value.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        }
        points.push_back(unit);
    }
    return points;
}

// The lower-case form of a basic Latin or Latin-1 capital letter; any other character unchanged.
char32_t FoldCase(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + (U'a' - U'A');
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    return c;
}

}  // namespace

Int32 CHCompareTexts(const char* text1, const char* text2, Int32 ignoreCase, Int32 length)
{
    std::u32string a = CodePoints(text1);
    std::u32string b = CodePoints(text2);
    // A length of zero or less compares the whole texts. With length 3, "abcX" and "abcY" both
    // become "abc", and the result is 0.
    if (length > 0) {
        a = a.substr(0, static_cast<size_t>(length));
        b = b.substr(0, static_cast<size_t>(length));
    }
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        char32_t ca = ignoreCase != 0 ? FoldCase(a[i]) : a[i];
        char32_t cb = ignoreCase != 0 ? FoldCase(b[i]) : b[i];
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}
