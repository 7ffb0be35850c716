/*
 * Keeps text as UTF-16 and converts from and to UTF-8 leniently. Malformed input therefore becomes
 * replacement characters instead of failing.
 */
#include "GSRoot/UniString.hpp"

#include "GSRoot/Utf.hpp"

namespace GS {

UniString::UniString(const char* utf8) : text(utf8 == nullptr ? std::u16string() : Utf8ToUtf16Lenient(utf8)) {}
UniString::UniString(std::string_view utf8) : text(Utf8ToUtf16Lenient(utf8)) {}
UniString::UniString(const char16_t* utf16) : text(utf16 == nullptr ? u"" : utf16) {}

const char* UniString::ToCStr() const
{
    // Each call overwrites the cache, so the returned pointer lasts only until the next ToCStr
    // call on this string or its destruction.
    narrowCache = Utf16ToUtf8Lenient(text);
    return narrowCache.c_str();
}

std::string UniString::ToUtf8() const { return Utf16ToUtf8Lenient(text); }

UniString& UniString::operator+=(const UniString& other)
{
    text += other.text;
    return *this;
}

UniString UniString::operator+(const UniString& other) const
{
    UniString result(*this);
    result += other;
    return result;
}

bool UniString::BeginsWith(const UniString& prefix) const { return text.starts_with(prefix.text); }
bool UniString::EndsWith(const UniString& suffix) const { return text.ends_with(suffix.text); }

USize UniString::FindFirst(const UniString& what) const
{
    auto pos = text.find(what.text);
    // A missing text answers MaxUSize, and an empty one is found at 0.
    return pos == std::u16string::npos ? MaxUSize : pos;
}

USize UniString::FindLast(char16_t what) const
{
    auto pos = text.rfind(what);
    return pos == std::u16string::npos ? MaxUSize : pos;
}

UniString UniString::GetSubstring(USize from, USize length) const
{
    // A start at or past the end gives an empty string, and a length that runs past the end is cut
    // at the end.
    if (from >= text.size())
        return UniString();
    return UniString(text.substr(from, length));
}

}  // namespace GS
