#include "GdlScript.hpp"

#include <charconv>
#include <cmath>

#include "GSRoot/GSRoot.hpp"

std::string gdlNumber(double value)
{
    if (!std::isfinite(value))
        return "0";
    // to_chars in the general form with precision 6 is what a default stream writes (%g), but
    // it never looks at a locale.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, result.ptr);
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

gdlScript& gdlScript::endLine()
{
    buffer += GS::EOL;
    return *this;
}
