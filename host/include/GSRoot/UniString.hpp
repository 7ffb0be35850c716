// The host's Unicode string: UTF-16 text. The host's default narrow character set is UTF-8.
#pragma once
#include <string>
#include <string_view>
#include "GSRoot/GSTypes.hpp"

namespace GS {

class GS_EXPORT UniString {
public:
    UniString() = default;
    UniString(const char* utf8);  // NOLINT: implicit, as the host's string converts narrow text
    UniString(std::string_view utf8);
    UniString(const char16_t* utf16);
    explicit UniString(std::u16string utf16) : text(std::move(utf16)) {}

    static UniString FromUtf16(std::u16string_view utf16) { return UniString(std::u16string(utf16)); }

    USize GetLength() const { return text.size(); }
    bool IsEmpty() const { return text.empty(); }
    void Clear() { text.clear(); }

    // The text as UTF-8. The pointer lives until this string changes.
    const char* ToCStr() const;
    std::string ToUtf8() const;
    const char16_t* ToUStr() const { return text.c_str(); }
    const std::u16string& Utf16() const { return text; }

    char16_t operator[](USize index) const { return text[index]; }
    UniString& operator+=(const UniString& other);
    UniString& Append(const UniString& other) { return *this += other; }
    UniString operator+(const UniString& other) const;

    bool operator==(const UniString& other) const { return text == other.text; }
    bool operator!=(const UniString& other) const { return text != other.text; }
    bool operator<(const UniString& other) const { return text < other.text; }

    bool BeginsWith(const UniString& prefix) const;
    bool EndsWith(const UniString& suffix) const;
    // Position of the first occurrence, or MaxUSize.
    USize FindFirst(const UniString& what) const;
    USize FindLast(char16_t what) const;
    UniString GetSubstring(USize from, USize length) const;

    static constexpr USize MaxUSize = static_cast<USize>(-1);

private:
    std::u16string text;
    mutable std::string narrowCache;
};

}  // namespace GS
