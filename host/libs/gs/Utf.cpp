/*
 * Converts between UTF-8 and UTF-16 one code point at a time. A decoder reads a point and tells
 * how many units it used, and an encoder appends that point in the other form. The strict entry
 * points answer nullopt at the first malformed sequence, while the lenient ones put one U+FFFD in
 * its place and go on after the units the decoder consumed.
 */
#include "GSRoot/Utf.hpp"

namespace GS {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Decodes one code point at text[pos]; answers false (and the length to skip) for a malformed one.
bool DecodeUtf8(std::string_view text, size_t pos, char32_t& code, size_t& length)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    unsigned char first = byte(0);
    length = 1;
    if (first < 0x80) {
        code = first;
        return true;
    }
    size_t need;
    char32_t min;
    // The lead byte's top bits give the number of continuation bytes and the smallest point that
    // length may carry. A stray continuation byte, or a lead of F8 or above, fails with length 1.
    if ((first & 0xE0) == 0xC0) {
        need = 1;
        code = first & 0x1F;
        min = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        need = 2;
        code = first & 0x0F;
        min = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        need = 3;
        code = first & 0x07;
        min = 0x10000;
    } else {
        return false;
    }
    for (size_t i = 1; i <= need; ++i) {
        // A missing or non-continuation byte stops the sequence at i, so only the bytes read so
        // far are skipped and the next byte is decoded afresh.
        if (pos + i >= text.size() || (byte(i) & 0xC0) != 0x80) {
            length = i;
            return false;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    length = need + 1;
    // Rejects overlong forms, points above the Unicode range and surrogates. For E2 82 AC the bits
    // build 0x2, then 0x82, then 0x20AC, which passes; C0 80 gives 0, which is below 0x80, so it
    // fails with length 2.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return false;
    return true;
}

void AppendUtf16(std::u16string& out, char32_t code)
{
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
    } else {
        // Splits a supplementary point into a surrogate pair: U+1F600 minus 0x10000 is 0xF600,
        // which gives D83D and DE00.
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    }
}


// Decodes one code point of UTF-16; false for an unpaired surrogate.
bool DecodeUtf16(std::u16string_view text, size_t pos, char32_t& code, size_t& length)
{
    char16_t unit = text[pos];
    length = 1;
    if (unit < 0xD800 || unit > 0xDFFF) {
        code = unit;
        return true;
    }
    // A lone low surrogate, or a high surrogate at the end of the text, fails with length 1.
    if (unit >= 0xDC00 || pos + 1 >= text.size())
        return false;
    char16_t low = text[pos + 1];
    if (low < 0xDC00 || low > 0xDFFF)
        return false;
    code = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
    length = 2;
    return true;
}

template <bool Strict>
std::optional<std::u16string> ToUtf16(std::string_view utf8)
{
    std::u16string out;
    // No point takes more UTF-16 units than UTF-8 bytes, so the input size bounds the output.
    out.reserve(utf8.size());
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t code = 0;
        size_t length = 0;
        if (!DecodeUtf8(utf8, pos, code, length)) {
            if constexpr (Strict)
                return std::nullopt;
            code = Replacement;
        }
        AppendUtf16(out, code);
        pos += length;
    }
    return out;
}

template <bool Strict>
std::optional<std::string> ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (size_t pos = 0; pos < utf16.size();) {
        char32_t code = 0;
        size_t length = 0;
        if (!DecodeUtf16(utf16, pos, code, length)) {
            if constexpr (Strict)
                return std::nullopt;
            code = Replacement;
        }
        AppendUtf8(out, code);
        pos += length;
    }
    return out;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8) { return ToUtf16<true>(utf8); }
std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16) { return ToUtf8<true>(utf16); }
// The lenient instantiations have no nullopt path, so the dereference always finds a value.
std::u16string Utf8ToUtf16Lenient(std::string_view utf8) { return *ToUtf16<false>(utf8); }
std::string Utf16ToUtf8Lenient(std::u16string_view utf16) { return *ToUtf8<false>(utf16); }

}  // namespace GS
