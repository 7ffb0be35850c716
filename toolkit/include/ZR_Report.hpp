// Report-window lines of the small add-ons, with or without an alert.
#pragma once
#include "GSRoot/GSRoot.hpp"

#if defined(__GNUC__)
#define ZR_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))
#else
#define ZR_PRINTF_FORMAT(formatIndex, firstArgument)
#endif

// The longest report line in bytes, terminator included; longer texts are cut.
constexpr USize ZR_ReportLineSize = 512;

// Formats with printf rules and writes one report-window line; answers HostWriteReport's result.
GSErrCode ZR_ReportError(const char* format, ...) ZR_PRINTF_FORMAT(1, 2);
// The same, shown in an alert as well.
GSErrCode ZR_ReportAlert(const char* format, ...) ZR_PRINTF_FORMAT(1, 2);
// Writes one item of the add-on's string list (a text, never a format) with or without an alert.
GSErrCode ZR_ReportResString(Int16 listId, Int32 item, bool withAlert);
// Writes one item of the add-on's string list whose first "%s" stands for the argument; the
// resource text is never used as a format, so any other % in it is written as it stands.
GSErrCode ZR_ReportResStringWith(Int16 listId, Int32 item, const char* argument, bool withAlert);
// Writes "<text>: <error name> (<code>)" without an alert.
GSErrCode ZR_ReportApiError(const char* text, GSErrCode err);
