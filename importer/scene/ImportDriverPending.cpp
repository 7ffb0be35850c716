// No import driver is built into Scenova yet: nothing is converted, and the report says so.
// This file goes when the import driver arrives.
#include "scene/ImportDriver.hpp"
#include "shell/ReportLog.hpp"

void importScene(importSession& session)
{
    reportMessage(session, msgError, "%s", "This build of Scenova cannot convert scenes yet; nothing was imported.");
}
