#include "ZR_ApiErrorName.hpp"

#include <iterator>

namespace {

// Runs of consecutive codes: the n-th name of a run belongs to its first code + n.
struct ErrorRun {
    UInt32 firstCode;
    const char* const* names;
    // count is taken from the array's length by Run, so it cannot drift from the names listed.
    USize count;
};

// Within each array the names must stay in code order with no gaps, because a name's position is
// its offset from the run's first code.
constexpr const char* General[] = {"APIERR_GENERAL", "APIERR_MEMFULL", "APIERR_CANCEL"};
constexpr const char* BadArguments[] = {
    "APIERR_BADID",       "APIERR_BADINDEX",  "APIERR_BADNAME",         "APIERR_BADPARS",
    "APIERR_BADPOLY",     "APIERR_BADDATABASE", "APIERR_BADWINDOW",     "APIERR_BADKEYCODE",
    "APIERR_BADPLATFORMSIGN", "APIERR_BADPLANE", "APIERR_BADUSERID",     "APIERR_BADVALUE"};
constexpr const char* Missing[] = {"APIERR_NO3D",       "APIERR_NOMORE",        "APIERR_NOPLAN",
                                   "APIERR_NOLIB",      "APIERR_NOLIBSECT",     "APIERR_NOSEL",
                                   "APIERR_NOTEDITABLE", "APIERR_NOTSUBTYPEOF", "APIERR_NOTEQUALMAIN",
                                   "APIERR_NOTEQUALREVISION"};
constexpr const char* UserDataAndLinks[] = {"APIERR_NOUSERDATA", "APIERR_MOREUSER",    "APIERR_LINKEXIST",
                                            "APIERR_LINKNOTEXIST", "APIERR_WINDEXIST",  "APIERR_WINDNOTEXIST",
                                            "APIERR_UNDOEMPTY",  "APIERR_REFERENCEEXIST"};
constexpr const char* Attributes[] = {"APIERR_ATTREXIST", "APIERR_DELETED",     "APIERR_LOCKEDLAY",
                                      "APIERR_HIDDENLAY", "APIERR_INVALFLOOR", "APIERR_NOTMINE"};
constexpr const char* Modules[] = {"APIERR_MODULNOTINSTALLED", "APIERR_MODULCMDMINE", "APIERR_MODULCMDNOTSUPPORTED",
                                   "APIERR_MODULCMDVERSNOTSUPPORTED", "APIERR_NOMODULEDATA"};
constexpr const char* Paragraphs[] = {"APIERR_PAROVERLAP", "APIERR_PARMISSING", "APIERR_PAROVERFLOW",
                                      "APIERR_PARIMPLICIT"};
constexpr const char* Runs[] = {"APIERR_RUNOVERLAP", "APIERR_RUNMISSING", "APIERR_RUNOVERFLOW", "APIERR_RUNIMPLICIT",
                                "APIERR_RUNPROTECTED"};
constexpr const char* LineEnds[] = {"APIERR_EOLOVERLAP"};
constexpr const char* Tabs[] = {"APIERR_TABOVERLAP"};
constexpr const char* Sql[] = {"APIERR_SQLPARSE", "APIERR_SQLEXECUTE", "APIERR_SQLANY"};
constexpr const char* Calls[] = {"APIERR_NOTINIT",     "APIERR_NESTING",    "APIERR_NOTSUPPORTED",
                                 "APIERR_REFUSEDCMD",  "APIERR_REFUSEDPAR", "APIERR_READONLY"};
constexpr const char* Code[] = {"APIERR_MISSINGCODE"};

// Deduces N from the array, so each run's count matches its names.
template <USize N>
constexpr ErrorRun Run(UInt32 firstCode, const char* const (&names)[N])
{
    return {firstCode, names, N};
}

constexpr ErrorRun ErrorRuns[] = {
    Run(0x81060001u, General),    Run(0x81060065u, BadArguments), Run(0x810600C9u, Missing),
    Run(0x810600DCu, UserDataAndLinks), Run(0x8106012Du, Attributes), Run(0x81060191u, Modules),
    Run(0x810601F5u, Paragraphs), Run(0x810601FEu, Runs),         Run(0x81060208u, LineEnds),
    Run(0x81060212u, Tabs),       Run(0x81060259u, Sql),          Run(0x81060385u, Calls),
    Run(0x810603E9u, Code),
};

}  // namespace

const char* ZR_ApiErrorName(GSErrCode err)
{
    // Compared as unsigned so that codes above the signed range order correctly against the run
    // starts.
    const UInt32 code = static_cast<UInt32>(err);
    // Worked example: 0x810600CE is at or above the Missing run's start 0x810600C9, and the
    // difference 5 is below its count 10, so the answer is names[5], "APIERR_NOSEL". The
    // difference is taken only after code >= firstCode holds, so the unsigned subtraction cannot
    // wrap.
    for (const ErrorRun& run : ErrorRuns)
        if (code >= run.firstCode && code - run.firstCode < run.count)
            return run.names[code - run.firstCode];
    // Returned both for codes between runs and for codes outside them.
    return "???";
}
