// Named forms of the story, database, toolbox and text-line requests.
#include "HostAPI/Databases.h"
#include "HostAPI/HostAPI.h"
#include "HostAPI/Stories.h"
#include "HostAPI/TextLines.h"
#include "HostAPI/Toolbox.h"

// Each wrapper here chooses a dispatcher and a request code and passes its pointers as the untyped
// parameters. Const inputs have const cast away because the dispatchers take void*.
GSErrCode HostGetStorySettings(HostStoryInfo* info) { return HostEnvironmentRequest(FourCC("GSTO"), info); }

GSErrCode HostGetCurrentDatabase(HostDatabaseInfo* info) { return HostDatabaseRequest(FourCC("GDAT"), info); }

GSErrCode HostChangeCurrentDatabase(const HostDatabaseInfo* info)
{
    return HostDatabaseRequest(FourCC("CDAT"), const_cast<HostDatabaseInfo*>(info));
}

// Takes no parameters, so the only result is the returned code.
GSErrCode HostRedrawDatabase() { return HostDatabaseRequest(FourCC("DRDB")); }

GSErrCode HostSelectTool(const HostToolBoxItem* item)
{
    return HostEnvironmentRequest(FourCC("STBX"), const_cast<HostToolBoxItem*>(item));
}

// pars is the input and length is the output, in that parameter order.
GSErrCode HostGetTextLineLength(const HostTextLinePars* pars, double* length)
{
    return HostUtilityRequest(FourCC("GTLL"), const_cast<HostTextLinePars*>(pars), length);
}
