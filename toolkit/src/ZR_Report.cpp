/*
 * Formats report lines and sends them to the host, either as plain report lines or with an alert.
 * Every entry point ends in `WriteFormatted`, which fills a fixed buffer. A line cut short by the
 * buffer is trimmed back to a whole UTF-8 character. Resource texts are passed as "%s" arguments,
 * so a percent sign in them is never read as a format.
 */
#include "ZR_Report.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "HostAPI/HostAPI.h"
#include "ZR_ApiErrorName.hpp"

namespace {

// Cuts a text that vsnprintf shortened back to its last whole UTF-8 character, so that the host
// never receives half a character.
void TrimBrokenCharacter(char* text, USize length)
{
    // `length` is the index of the terminator. The loop steps back over continuation bytes
    // (10xxxxxx) to the character's lead byte.
    USize end = length;
    USize start = end;
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start;
    // A text of nothing but continuation bytes is left as it is.
    if (start == 0)
        return;
    unsigned char lead = static_cast<unsigned char>(text[start - 1]);
    // The lead byte's high bits give the full length. For example, a text ending in E2 82 has lead
    // E2, which expects 3 bytes but has only 2, so the cut is made at E2.
    USize expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (expected > 1 && end - (start - 1) < expected)
        text[start - 1] = '\0';
}

GSErrCode WriteFormatted(bool withAlert, const char* format, va_list arguments)
{
    char line[ZR_ReportLineSize];
    int written = std::vsnprintf(line, sizeof line, format != nullptr ? format : "", arguments);
    // A negative result, such as an encoding error, sends an empty line.
    if (written < 0)
        line[0] = '\0';
    else if (static_cast<USize>(written) >= sizeof line)
        TrimBrokenCharacter(line, sizeof line - 1);
    return HostWriteReport(line, withAlert);
}

}  // namespace

GSErrCode ZR_ReportError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    GSErrCode result = WriteFormatted(false, format, arguments);
    va_end(arguments);
    return result;
}

GSErrCode ZR_ReportAlert(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    GSErrCode result = WriteFormatted(true, format, arguments);
    va_end(arguments);
    return result;
}

GSErrCode ZR_ReportResString(Int16 listId, Int32 item, bool withAlert)
{
    char text[256];
    RSGetIndStringUtf8(text, sizeof text, listId, item);
    return withAlert ? ZR_ReportAlert("%s", text) : ZR_ReportError("%s", text);
}

GSErrCode ZR_ReportResStringWith(Int16 listId, Int32 item, const char* argument, bool withAlert)
{
    char text[256];
    RSGetIndStringUtf8(text, sizeof text, listId, item);
    std::string line(text);
    // Only the first "%s" is filled; a null argument fills it with nothing.
    const USize slot = line.find("%s");
    if (slot != std::string::npos)
        line.replace(slot, 2, argument != nullptr ? argument : "");
    return withAlert ? ZR_ReportAlert("%s", line.c_str()) : ZR_ReportError("%s", line.c_str());
}

GSErrCode ZR_ReportApiError(const char* text, GSErrCode err)
{
    // The line reads "text: error name (code)".
    return ZR_ReportError("%s: %s (%d)", text != nullptr ? text : "", ZR_ApiErrorName(err), static_cast<int>(err));
}
