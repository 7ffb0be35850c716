#include "GdlScript.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "GSRoot/GSRoot.hpp"

namespace {

// Drops the trailing zeros of a text with a decimal point, and the point when nothing follows it.
char* trimFraction(char* begin, char* end)
{
    if (std::find(begin, end, '.') == end)
        return end;
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    return end;
}

// Below 0.1 six decimals hold fewer than six significant digits: the value is rounded to six
// significant digits in exponent form and that text is moved into a plain decimal.
char* writeSmall(char* text, double value)
{
    char scientific[32];
    const char* end = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific, 5).ptr;
    const char* digits = scientific;
    char* out = text;
    if (*digits == '-') {
        *out++ = '-';
        ++digits;
    }
    const char* exponentSign = std::find(digits, end, 'e') + 1;
    int exponent = 0;
    std::from_chars(exponentSign + 1, end, exponent);  // the exponent is negative: "e-XX"
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, exponent - 1, '0');
    *out++ = digits[0];
    out = std::copy(digits + 2, exponentSign - 1, out);  // the five digits after the point
    return trimFraction(text, out);
}

}  // namespace

char* writeGdlNumber(char* text, double value)
{
    if (!std::isfinite(value) || value == 0) {
        *text = '0';
        return text + 1;
    }
    const double size = std::fabs(value);
    if (size < 0.1)
        return writeSmall(text, value);
    // From 1e15 on a double has no fraction worth writing: its shortest exact digits, plain.
    if (size >= 1e15)
        return std::to_chars(text, text + gdlNumberCapacity, value, std::chars_format::fixed).ptr;
    char* end = std::to_chars(text, text + gdlNumberCapacity, value, std::chars_format::fixed, 6).ptr;
    return trimFraction(text, end);
}

std::string gdlNumber(double value)
{
    char text[gdlNumberCapacity];
    return std::string(text, writeGdlNumber(text, value));
}

std::string gdlSafeText(std::string_view sceneText)
{
    std::string safe;
    safe.reserve(sceneText.size());
    for (size_t i = 0; i < sceneText.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(sceneText[i]);
        if (c < 0x20 || c == 0x7F)
            continue;
        // C1 controls (U+0080 ... U+009F) in their UTF-8 form C2 80 ... C2 9F.
        if (c == 0xC2 && i + 1 < sceneText.size()) {
            const unsigned char next = static_cast<unsigned char>(sceneText[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                ++i;
                continue;
            }
        }
        // The line and paragraph separators U+2028 and U+2029: E2 80 A8 and E2 80 A9.
        if (c == 0xE2 && i + 2 < sceneText.size() && static_cast<unsigned char>(sceneText[i + 1]) == 0x80) {
            const unsigned char last = static_cast<unsigned char>(sceneText[i + 2]);
            if (last == 0xA8 || last == 0xA9) {
                i += 2;
                continue;
            }
        }
        safe += c == '"' ? '\'' : char(c);
    }
    return safe;
}
