#include "ZR_Text.hpp"

#include <cstring>

// Copies text into a fixed char field, always leaving it terminated and filling the rest with
// zeros.
void ZR_CopyText(char* field, USize size, const char* text)
{
    if (field == nullptr || size == 0)
        return;
    // At most `size - 1` bytes are copied. With a field of 4 and "abcdef" the field holds "abc\0";
    // a null text leaves all zeros.
    const USize length = text == nullptr ? 0 : strnlen(text, size - 1);
    if (length > 0)
        std::memcpy(field, text, length);
    std::memset(field + length, 0, size - length);
}
