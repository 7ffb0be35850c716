/*
 * Routes every conversion through unicodeBuffer, which holds the UTF-16 units and builds UTF-8
 * from them on demand. Text that does not convert comes out empty in either direction.
 */
#include "base/TextConversion.hpp"

#include <cwctype>

#include "base/UnicodeBuffer.hpp"

GS::UniString locationToPath(const IO::Location& location)
{
    GS::UniString path;
    location.ToPath(&path);
    return path;
}

GS::UniString utf8ToUniString(const char* utf8)
{
    unicodeBuffer buffer;
    buffer.assignUtf8(utf8);
    return buffer.toUniString();
}

IO::Location utf8ToLocation(const char* utf8Path) { return IO::Location(utf8ToUniString(utf8Path)); }

std::string uniStringToUtf8(const GS::UniString& text)
{
    unicodeBuffer buffer;
    buffer.assignUtf16(text.ToUStr());
    const char* utf8 = buffer.toUtf8();
    // toUtf8 answers null only when the buffer holds no UTF-16 text.
    return utf8 != nullptr ? std::string(utf8) : std::string();
}

std::u16string foldedText(const std::string& utf8)
{
    std::u16string text = utf8ToUniString(utf8.c_str()).Utf16();
    for (char16_t& unit : text)
        unit = char16_t(std::towlower(wint_t(unit)));
    return text;
}

bool sameTextIgnoringCase(const std::string& first, const std::string& second)
{
    return foldedText(first) == foldedText(second);
}
