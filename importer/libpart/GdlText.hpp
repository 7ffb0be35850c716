// Scene texts (node, mesh, material and texture names) as GDL takes them. In GDL a string may be
// delimited by the double quote, the single quote, the backtick, the acute accent and the
// typographic quotes; a backslash starts an escape inside it; it holds at most 255 characters;
// and a line that ends with a comma goes on into the next line, also after a comment.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr size_t gdlStringLimit = 255;  // characters of one GDL string

// The text without line breaks and other control characters (C0, DEL, C1 and the Unicode line
// and paragraph separators); the string delimiters other than the single quote become single
// quotes and each backslash a slash, so the text can end neither its string nor its line.
// Bytes that are not UTF-8 become "?".
std::string gdlSafeText(std::string_view sceneText);
// gdlSafeText cut to at most maxCharacters characters (whole characters, not bytes).
std::string gdlStringText(std::string_view sceneText, size_t maxCharacters = gdlStringLimit);
// gdlSafeText for the end of a comment line: without trailing commas and blanks.
std::string gdlCommentText(std::string_view sceneText);
