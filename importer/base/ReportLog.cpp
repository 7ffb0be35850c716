/*
 * Formats report text into a fixed stack buffer and hands it to the host's report writer. The
 * levelled variant drops lines below a threshold and prefixes the rest with a level label.
 */
#include "base/ReportLog.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "HostAPI/HostAPI.h"

namespace {

// Formats into a buffer of reportTextLimit + 1 bytes: the text is cut, never overflowing.
std::string formatCut(const char* format, va_list args)
{
    char buffer[reportTextLimit + 1];
    // Keeps the buffer a valid empty string when the format is null and vsnprintf is never called.
    buffer[0] = '\0';
    if (format != nullptr)
        std::vsnprintf(buffer, sizeof buffer, format, args);
    return buffer;
}

const char* levelLabel(messageLevel level)
{
    switch (level) {
        case msgDebug: return "DEBUG: ";
        case msgInfo: return "Info: ";
        case msgWarning: return "Warning: ";
        case msgError: return "ERROR: ";
        // msgPlain, and any level outside the four labelled ones, gets no label.
        default: return "";
    }
}

}  // namespace

GSErrCode reportLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatCut(format, args);
    va_end(args);
    return HostWriteReport(text.c_str(), false);
}

// A null text becomes an empty line. The text is passed as an argument, never as the format, so
// any "%" in it is written as it stands.
GSErrCode reportString(const char* text) { return reportLine("%s", text != nullptr ? text : ""); }

void reportLevelledLine(Int16 threshold, messageLevel level, const char* format, va_list args)
{
    // A level equal to the threshold is still written, so msgPlain at 4 passes every threshold up
    // to 4.
    if (level < threshold)
        return;
    std::string text = formatCut(format, args);
    std::string line = std::string("Scenova - ") + levelLabel(level) + text;
    HostWriteReport(line.c_str(), false);
}
