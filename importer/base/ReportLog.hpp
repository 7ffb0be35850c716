// Scenova's lines in the host's report window.
//
// Text that comes from a scene file (names, paths) is always an argument of "%s", never the
// format itself.
#pragma once
#include <cstdarg>

#include "GSRoot/GSTypes.hpp"

// The level of a report line; lines below the threshold are dropped.
using messageLevel = Int16;
constexpr messageLevel msgDebug = 0;
constexpr messageLevel msgInfo = 1;
constexpr messageLevel msgWarning = 2;
constexpr messageLevel msgError = 3;
constexpr messageLevel msgPlain = 4;  // always written, without a label

// The longest formatted text of one line; longer text is cut.
constexpr int reportTextLimit = 511;

// One formatted line, no threshold. Answers the host's result.
GSErrCode reportLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

// One narrow text as a line.
GSErrCode reportString(const char* text);

// A line "Scenova - " + the level's label + the formatted text, written when the level is at
// least the threshold. An import's lines go through reportMessage, which gives its session's
// threshold.
void reportLevelledLine(Int16 threshold, messageLevel level, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));
