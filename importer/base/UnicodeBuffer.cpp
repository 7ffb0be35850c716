/*
 * Keeps one owned UTF-16 array, NUL-ended after every assignment, and a UTF-8 copy that toUtf8
 * builds from it on first request. Each path that replaces or exposes the UTF-16 text for writing
 * resets that copy, so a UTF-8 text built from older units is not returned. units counts the
 * stored code units, including the NUL after an assignment.
 */
#include "base/UnicodeBuffer.hpp"

#include <cstring>
#include <string_view>

unicodeBuffer::unicodeBuffer(const GS::UniString& text) { assignUtf16(text.ToUStr()); }

// Delegates to copy assignment, which here starts from the members' defaults of no texts and
// length 0.
unicodeBuffer::unicodeBuffer(const unicodeBuffer& other) { *this = other; }

unicodeBuffer& unicodeBuffer::operator=(const unicodeBuffer& other)
{
    // Without this check, clear() would drop the source's own texts before they are copied.
    if (this == &other)
        return *this;
    clear();
    if (other.utf16Text != nullptr) {
        utf16Text = std::make_unique<char16_t[]>(other.units);
        std::memcpy(utf16Text.get(), other.utf16Text.get(), other.units * sizeof(char16_t));
    }
    units = other.units;
    if (other.utf8Text != nullptr) {
        // The UTF-8 copy has no stored length, so it is measured up to its NUL and copied together
        // with it.
        size_t bytes = std::strlen(other.utf8Text.get()) + 1;
        utf8Text = std::make_unique<char[]>(bytes);
        std::memcpy(utf8Text.get(), other.utf8Text.get(), bytes);
    }
    return *this;
}

void unicodeBuffer::allocate(UInt32 n)
{
    clear();
    units = n;
    if (n > 0)
        utf16Text.reset(new char16_t[n]);
}

// Stores a single NUL, so the length is 1 and utf16() is not null.
void unicodeBuffer::setEmpty() { takeUnits(u"", 0); }

void unicodeBuffer::assignUtf8(const char* text)
{
    auto converted = GS::Utf8ToUtf16(text != nullptr ? std::string_view(text) : std::string_view());
    if (!converted) {
        setEmpty();
        return;
    }
    takeUnits(converted->c_str(), static_cast<UInt32>(converted->size()));
}

void unicodeBuffer::assignUtf16(const char16_t* text)
{
    if (text == nullptr) {
        setEmpty();
        return;
    }
    takeUnits(text, static_cast<UInt32>(std::u16string_view(text).size()));
}

const char* unicodeBuffer::toUtf8() const
{
    if (utf16Text == nullptr)
        return nullptr;
    if (utf8Text == nullptr) {
        UInt32 textUnits = 0;
        // Stops at the first NUL or at units, whichever comes first. A buffer filled through
        // writableUtf16 without a NUL is therefore still read only within its n units.
        while (textUnits < units && utf16Text[textUnits] != u'\0')
            ++textUnits;
        auto converted = GS::Utf16ToUtf8(std::u16string_view(utf16Text.get(), textUnits));
        // A failed conversion still caches an empty text, so later calls answer from the cache
        // without converting again.
        std::string text = converted ? *converted : std::string();
        utf8Text = std::make_unique<char[]>(text.size() + 1);
        std::memcpy(utf8Text.get(), text.c_str(), text.size() + 1);
    }
    return utf8Text.get();
}

void unicodeBuffer::clear()
{
    utf16Text.reset();
    utf8Text.reset();
    units = 0;
}

char16_t* unicodeBuffer::writableUtf16()
{
    // The caller may change the units, and the cached UTF-8 copy would then no longer match them.
    utf8Text.reset();
    return utf16Text.get();
}

GS::UniString unicodeBuffer::toUniString() const
{
    if (utf16Text == nullptr)
        return GS::UniString();
    UInt32 textUnits = 0;
    while (textUnits < units && utf16Text[textUnits] != u'\0')
        ++textUnits;
    return GS::UniString::FromUtf16(std::u16string_view(utf16Text.get(), textUnits));
}

void unicodeBuffer::takeUnits(const char16_t* text, UInt32 count)
{
    // The new array is filled before the old one is dropped, so text may point into this buffer's
    // own units, as in assignUtf16(utf16()).
    auto copy = std::make_unique<char16_t[]>(count + 1);
    std::memcpy(copy.get(), text, count * sizeof(char16_t));
    copy[count] = u'\0';
    utf8Text.reset();
    utf16Text = std::move(copy);
    units = count + 1;
}
