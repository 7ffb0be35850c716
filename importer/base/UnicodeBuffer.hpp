// An owned UTF-16 text with a lazily built UTF-8 copy: where the importer's narrow UTF-8 strings
// meet the host's GS::UniString and IO::Location.
#pragma once
#include <memory>

#include "GSRoot/GSRoot.hpp"

class unicodeBuffer {
public:
    unicodeBuffer() = default;
    explicit unicodeBuffer(const GS::UniString& text);
    unicodeBuffer(const unicodeBuffer& other);
    unicodeBuffer& operator=(const unicodeBuffer& other);
    unicodeBuffer(unicodeBuffer&& other) noexcept = default;
    unicodeBuffer& operator=(unicodeBuffer&& other) noexcept = default;
    ~unicodeBuffer() = default;

    // Drops both texts and reserves n code units (not initialised; none for 0).
    void allocate(UInt32 n);
    // Drops both texts; the text is empty (length 1: the NUL).
    void setEmpty();
    // Takes a NUL-ended UTF-8 text; malformed UTF-8 gives the empty text.
    void assignUtf8(const char* text);
    // Takes a NUL-ended UTF-16 text.
    void assignUtf16(const char16_t* text);
    // The UTF-8 copy, built on first use and kept until the text changes; null when there is no
    // UTF-16 text; an empty text when the UTF-16 text does not convert.
    const char* toUtf8() const;
    // Drops both texts; length 0.
    void clear();

    const char16_t* utf16() const { return utf16Text.get(); }
    // The code units for writing (after allocate); the UTF-8 copy is dropped.
    char16_t* writableUtf16();
    // Code units including the NUL; 0 when there is no text.
    UInt32 length() const { return units; }
    GS::UniString toUniString() const;

private:
    void takeUnits(const char16_t* text, UInt32 count);  // count without the NUL

    std::unique_ptr<char16_t[]> utf16Text;
    mutable std::unique_ptr<char[]> utf8Text;
    UInt32 units = 0;
};
