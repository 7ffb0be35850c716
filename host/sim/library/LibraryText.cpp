/*
 * Moves text between the host's fixed-size zero-terminated char and char16_t fields and strings,
 * changes between UTF-8 and UTF-16 leniently, compares part names without regard to ASCII case,
 * checks folder names for parts and formats reals.
 */
#include "LibraryText.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace sim::library {

std::string NarrowField(const char* field, USize size)
{
    if (field == nullptr)
        return {};
    // The first zero within size ends the text; with no zero, all size units are text, e.g. "abcd"
    // in a field of 4 gives "abcd".
    const char* end = static_cast<const char*>(std::memchr(field, 0, size));
    return std::string(field, end == nullptr ? size : static_cast<USize>(end - field));
}

std::u16string WideField(const char16_t* field, USize size)
{
    if (field == nullptr)
        return {};
    USize length = 0;
    while (length < size && field[length] != 0)
        ++length;
    return std::u16string(field, length);
}

void SetNarrowField(char* field, USize size, std::string_view text)
{
    if (size == 0)
        return;
    USize length = std::min<USize>(text.size(), size - 1);
    // Never cut a UTF-8 sequence: back off over continuation bytes.
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(field, text.data(), length);
    // Since length is at most size - 1, at least the last unit is zero.
    std::memset(field + length, 0, size - length);
}

void SetWideField(char16_t* field, USize size, std::u16string_view text)
{
    if (size == 0)
        return;
    USize length = std::min<USize>(text.size(), size - 1);
    // A cut right after a high surrogate would leave half a pair, so that unit is dropped as well.
    if (length > 0 && length < text.size() && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF)
        --length;  // keep a surrogate pair whole
    std::copy_n(text.data(), length, field);
    std::fill(field + length, field + size, u'\0');
}

std::string ToUtf8(std::u16string_view text) { return GS::Utf16ToUtf8Lenient(text); }
std::u16string ToUtf16(std::string_view text) { return GS::Utf8ToUtf16Lenient(text); }

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (USize i = 0; i < a.size(); ++i) {
        // Only A to Z are folded; bytes of UTF-8 sequences compare exactly, so "É" and "é" are
        // different names.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

bool IsSafePartName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    if (name.front() == ' ' || name.back() == ' ' || name.back() == '.')
        return false;
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 names are allowed.
        if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}

std::string FormatReal(double value)
{
    char buffer[64];
    // Without a format, to_chars gives the shortest text that reads back to the same double, which
    // fits well within 64 characters.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace sim::library
