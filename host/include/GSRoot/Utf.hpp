// Strict UTF-8 <-> UTF-16 conversion. Malformed input (overlong forms, surrogates encoded in
// UTF-8, values above U+10FFFF, truncated sequences, unpaired surrogates) is rejected.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include "GSRoot/GSTypes.hpp"

namespace GS {

GS_EXPORT std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);
GS_EXPORT std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16);

// Appends one code point (at most U+10FFFF, not a surrogate) as UTF-8.
GS_EXPORT void AppendUtf8(std::string& out, char32_t code);

// Lenient forms: each malformed sequence becomes U+FFFD.
GS_EXPORT std::u16string Utf8ToUtf16Lenient(std::string_view utf8);
GS_EXPORT std::string Utf16ToUtf8Lenient(std::u16string_view utf16);

}  // namespace GS
