// No library-part writer is built into Scenova yet: the converted scene is not written, and the
// report says so. This file goes when the writer arrives.
#include "libpart/LibraryPartWriter.hpp"
#include "shell/ReportLog.hpp"

bool writeLibraryPart(importSession& session)
{
    reportMessage(session, msgError, "%s", "This build of Scenova cannot write library parts yet; the library part was not written.");
    return false;
}
