/*
 * Walks a UTF-8 name one sequence at a time, writing "_" for each malformed byte and each
 * forbidden code point and copying everything else unchanged. It then rewrites dot pairs, leading
 * blanks, and trailing dots and blanks in the result. A malformed sequence advances by one byte
 * only, so the bytes after it are judged again on their own; "C3 28" becomes "_(".
 */
#include "base/SafeNames.hpp"

#include <cstring>

namespace {

constexpr char replacement = '_';

// Length of the UTF-8 sequence that starts with this byte; 0 for a byte that cannot start one.
size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only start an overlong two-byte form.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The code point of a well-formed sequence, or -1.
long decode(std::string_view text, size_t at, size_t length)
{
    if (length == 0 || at + length > text.size())
        return -1;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (length == 1)
        return byte(0);
    // Keeps only the payload bits of the lead byte. For a 3-byte sequence the mask is 0x7F >> 3 =
    // 0x0F.
    long value = byte(0) & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return -1;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    static const long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF, and
    // UTF-16 surrogates.
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return -1;
    return value;
}

bool isForbidden(long codePoint)
{
    if (codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint <= 0x9F))
        return true;
    if (codePoint == 0x2028 || codePoint == 0x2029)
        return true;
    // Only ASCII code points are looked up here. A NUL never reaches strchr, which would match the
    // string's terminator, because the first test already caught it as below 0x20.
    return codePoint < 0x80 && std::strchr("/\\:<>\"|?*", static_cast<char>(codePoint)) != nullptr;
}

}  // namespace

std::string safeFileName(std::string_view utf8Name)
{
    std::string name;
    name.reserve(utf8Name.size());
    for (size_t at = 0; at < utf8Name.size();) {
        size_t length = sequenceLength(static_cast<unsigned char>(utf8Name[at]));
        long codePoint = decode(utf8Name, at, length);
        if (codePoint < 0) {
            name += replacement;
            ++at;
            continue;
        }
        if (isForbidden(codePoint))
            name += replacement;
        else
            name.append(utf8Name.substr(at, length));
        at += length;
    }
    // The search resumes at the replaced pair, so "..." becomes "__.". The last dot is then
    // replaced by the trailing-dot pass, giving "___".
    for (size_t dots = name.find(".."); dots != std::string::npos; dots = name.find("..", dots))
        name.replace(dots, 2, 2, replacement);
    for (size_t i = 0; i < name.size() && name[i] == ' '; ++i)
        name[i] = replacement;
    // Runs from the end, so only the trailing run is replaced: "a. b. " becomes "a. b__".
    for (size_t i = name.size(); i > 0 && (name[i - 1] == '.' || name[i - 1] == ' '); --i)
        name[i - 1] = replacement;
    return name;
}
