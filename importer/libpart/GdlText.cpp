/*
 * Turns scene texts into text that a GDL string or comment line can hold. gdlStringText walks the
 * UTF-8 input one character at a time through decode and rewrites or drops each character.
 * gdlSafeText and gdlCommentText both go through it, and no state is shared between calls.
 */
#include "GdlText.hpp"

namespace {

// The code point of the UTF-8 sequence at `at` and its length; length 0 when none starts there.
char32_t decode(std::string_view text, size_t at, size_t& length)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    // 0xC0 and 0xC1 would only start overlong forms, and 0xF5 and above or a lone continuation
    // byte (0x80 to 0xBF) start nothing, so these get length 0.
    length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    // A sequence cut short by the end of the text is invalid, so byte never reads past it.
    if (length == 0 || at + length > text.size()) {
        length = 0;
        return 0;
    }
    // The mask keeps the payload bits of the lead byte. For "é" (C3 A9): C3 & 0x1F = 3, then 3 <<
    // 6 | 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            length = 0;
            return 0;
        }
        code = code << 6 | (byte(i) & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (E0 80 80 gives 0, below 0x800), values past U+10FFFF and surrogates.
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        length = 0;
    return code;
}

bool isControl(char32_t code)
{
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

// What GDL reads as the start or end of a string, other than the single quote.
bool isStringDelimiter(char32_t code)
{
    return code == U'"' || code == U'`' || code == 0x00B4 || code == 0x2018 || code == 0x2019 || code == 0x201C ||
           code == 0x201D;
}

}  // namespace

std::string gdlSafeText(std::string_view sceneText)
{
    // A text never has more characters than bytes, so this limit never cuts.
    return gdlStringText(sceneText, sceneText.size());
}

std::string gdlStringText(std::string_view sceneText, size_t maxCharacters)
{
    std::string safe;
    safe.reserve(sceneText.size());
    size_t characters = 0;
    // Dropped control characters skip the count. An invalid byte advances only one byte, so for C3
    // 41 the C3 becomes "?" and the 41 stays "A".
    for (size_t at = 0; at < sceneText.size() && characters < maxCharacters;) {
        size_t length = 0;
        const char32_t code = decode(sceneText, at, length);
        if (length == 0) {
            safe += '?';
            ++at;
        } else if (isControl(code)) {
            at += length;
            continue;
        } else if (isStringDelimiter(code)) {
            safe += '\'';
            at += length;
        } else if (code == U'\\') {
            safe += '/';
            at += length;
        } else {
            safe.append(sceneText.substr(at, length));
            at += length;
        }
        ++characters;
    }
    return safe;
}

std::string gdlCommentText(std::string_view sceneText)
{
    std::string safe = gdlSafeText(sceneText);
    // Only ASCII commas and blanks are stripped, so a text made only of them becomes empty.
    while (!safe.empty() && (safe.back() == ',' || safe.back() == ' '))
        safe.pop_back();
    return safe;
}
