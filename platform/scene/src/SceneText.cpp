/*
 * Converts scene text to UTF-8. sceneTextToUtf8 first runs isUtf8 over the whole string, which
 * walks it one sequence at a time through sequenceLength and stops at the first byte where no
 * well-formed sequence starts. Valid text is returned as a copy. Anything else is decoded byte by
 * byte as Windows-1252, with 0x80–0x9F looked up in windows1252High, and each code is re-encoded
 * by appendUtf8.
 */
#include "SceneText.hpp"

namespace {

// Windows-1252 at 0x80 ... 0x9F; 0 where the code page defines no character.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Length of the well-formed UTF-8 sequence at `at`; 0 when none starts there.
size_t sequenceLength(std::string_view text, size_t at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    // The second byte's range is narrowed per lead byte below. This rejects overlong forms,
    // surrogates and code points above U+10FFFF, which a plain 0x80–0xBF check would let through.
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead < 0x80)
        return 1;
    // Lead bytes C0 and C1 are refused because they could only encode values below 0x80, which are
    // overlong.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 needs a second byte of at least A0, refusing three-byte forms of values below U+0800.
        // ED stops at 9F, refusing the surrogates U+D800–U+DFFF.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 needs at least 90, refusing overlong four-byte forms. F4 stops at 8F, so nothing
        // above U+10FFFF passes.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size test runs before byte(1) is read, so a cut sequence never reads past the end. For
    // example, "Half\xC3" at index 4 gives 4 + 2 > 5 and returns 0.
    if (at + length > text.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    return length;
}

bool isUtf8(std::string_view text)
{
    // Advances by whole sequences, so continuation bytes are never taken as lead bytes.
    for (size_t at = 0; at < text.size();) {
        const size_t length = sequenceLength(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | code >> 6);
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string sceneTextToUtf8(std::string_view text)
{
    if (isUtf8(text))
        return std::string(text);
    std::string converted;
    // The reserve is a guess: ASCII bytes take one output byte, 0xA0–0xFF take two, and 0x80–0x9F
    // take three.
    converted.reserve(text.size() * 2);
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        char32_t code = byte;
        // Bytes 0xA0–0xFF keep their value as the code point. For example, 0xE6 becomes U+00E6 and
        // is written as C3 A6. Only 0x80–0x9F go through the table.
        if (byte >= 0x80 && byte <= 0x9F)
            code = windows1252High[byte - 0x80] != 0 ? windows1252High[byte - 0x80] : 0xFFFD;
        appendUtf8(converted, code);
    }
    return converted;
}
