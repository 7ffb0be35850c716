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
    return utf8 != nullptr ? std::string(utf8) : std::string();
}

bool sameTextIgnoringCase(const std::string& first, const std::string& second)
{
    const std::u16string a = utf8ToUniString(first.c_str()).Utf16();
    const std::u16string b = utf8ToUniString(second.c_str()).Utf16();
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(wint_t(a[i])) != std::towlower(wint_t(b[i])))
            return false;
    return true;
}
