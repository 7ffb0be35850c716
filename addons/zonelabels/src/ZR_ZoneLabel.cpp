#include "ZR_ZoneLabel.hpp"

#include <cstring>
#include <string>

namespace {

// Copies the UTF-16 text as UTF-8 into a field of `size` bytes, cut at a whole character.
void CopyNarrow(char* field, USize size, std::u16string_view text)
{
    const std::string narrow = GS::UniString::FromUtf16(text).ToUtf8();
    USize length = narrow.size() < size ? narrow.size() : size - 1;
    while (length > 0 && length < narrow.size() && (static_cast<unsigned char>(narrow[length]) & 0xC0) == 0x80)
        --length;
    std::memcpy(field, narrow.data(), length);
    field[length] = '\0';
}

}  // namespace

void ZR_ZoneLabel::SetTexts(std::u16string_view zoneName, std::u16string_view zoneNumber, double level)
{
    y = level;
    CopyNarrow(name, sizeof name, zoneName);
    CopyNarrow(number, sizeof number, zoneNumber);
}
