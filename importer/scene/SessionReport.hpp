// An import's levelled lines in the host's report window: the report log's levels at the
// threshold of the import's session.
#pragma once
#include "base/ReportLog.hpp"

class importSession;

// A line "Scenova - " + the level's label + the formatted text, written when the level is at
// least the session's report threshold.
void reportMessage(const importSession& session, messageLevel level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
