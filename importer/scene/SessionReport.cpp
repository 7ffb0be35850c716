/*
 * Forwards a printf-style line and its arguments to the report log, filtered at the session's
 * threshold.
 */
#include "scene/SessionReport.hpp"

#include <cstdarg>

#include "scene/ImportSession.hpp"

void reportMessage(const importSession& session, messageLevel level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    reportLevelledLine(session.reportThreshold, level, format, args);
    va_end(args);
}
