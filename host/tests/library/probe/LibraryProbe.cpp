// A deliverable made only for the library tests: its command writes one part into the embedded
// library, as an importer does, and reports the outcome.
#include <cstdio>

#include "HostAPI/HostAPI.h"
#include "ProbeParts.hpp"

namespace {

// Writes one part into the embedded library (the spec's folder is left empty) with a comment
// section and a master script section. It then reports the code of the first failing step and the
// index that the create step assigned, and hands the same code back to the host. When the create
// step fails, the index stays 0, because WritePart returns before copying it.
GSErrCode MenuCommand(const HostMenuParams*)
{
    probe::PartSpec spec;
    spec.texts[HostSect_Comment] = "Written by the library probe";
    spec.texts[HostSect_MasterScript] = "DIM bb[6]\n";
    probe::WriteSteps steps = probe::WritePart(spec);
    char line[256];
    // snprintf cuts the report to the 256-byte buffer and always terminates it.
    std::snprintf(line, sizeof line, "probe part: result %d, index %d", static_cast<int>(steps.First()),
                  static_cast<int>(steps.index));
    HostWriteReport(line, false);
    return steps.First();
}

}  // namespace

Int32 AddOnIdentify(HostEnvirParams* envir)
{
    RSGetIndStringUtf8(envir->addOnName, sizeof envir->addOnName, 32000, 1);
    RSGetIndStringUtf8(envir->addOnDescription, sizeof envir->addOnDescription, 32000, 2);
    return HostAddOn_Command;
}

// The menu strings come from resources 32500 and 32520, which AddOnResources supplies under the
// same ids.
GSErrCode AddOnRegister() { return HostRegisterMenu(32500, 32520, 13, 0); }
// MenuCommand is reached only through this handler, installed for menu 32500.
GSErrCode AddOnStart() { return HostInstallMenuHandler(32500, MenuCommand); }
GSErrCode AddOnRelease() { return NoError; }

const HostResourceModule& AddOnResources()
{
    // A function-local static is built on the first call, so the returned reference stays valid
    // for the life of the add-on.
    static const HostResourceModule module{
        {0x51424B31, 0x00000002},
        {
            {32000, {"Library Probe", "Writes a library part."}},
            {32500, {"Library Probe", "Write Probe Part"}},
            {32520, {"Library Probe", "Writes a part into the embedded library"}},
        },
        {},
    };
    return module;
}
