// Names and paths as scene files carry them. Files of older tools store them in the Windows
// code page rather than in UTF-8; the platform hands every text out as UTF-8.
#pragma once
#include <string>
#include <string_view>

// The text unchanged when it is valid UTF-8; otherwise each byte read as Windows-1252 and
// written as UTF-8 (the five bytes that code page leaves undefined as U+FFFD).
std::string sceneTextToUtf8(std::string_view text);
