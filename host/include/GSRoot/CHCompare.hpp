// Comparison of two UTF-8 texts as the host's lists order names.
#pragma once
#include "GSRoot/GSTypes.hpp"

// Compares two zero-terminated UTF-8 texts character by character (by Unicode code point) and
// answers -1, 0 or 1 as text1 sorts before, equal to or after text2.
// ignoreCase non-zero: the letters of the basic Latin and Latin-1 alphabets compare without their
//   case ("Walls" equals "walls"); every other character compares by its code point.
// length: compares at most this many characters; 0 compares the whole texts.
// A null text counts as empty; malformed UTF-8 sequences compare as U+FFFD.
GS_EXPORT Int32 CHCompareTexts(const char* text1, const char* text2, Int32 ignoreCase, Int32 length);
