// What stands behind the shell calls of HostAPI/Shell.h: the running host installs a backend at
// start (the simulated host records the calls). Nothing here is seen by an add-on's own code.
#pragma once
#include "HostAPI/Shell.h"

namespace HostShell {

// What the running host does with those calls; the simulated host installs its own.
class GS_EXPORT Backend {
public:
    virtual ~Backend();
    virtual void Sleep(UInt32 milliseconds) = 0;
    virtual void Beep() = 0;
    virtual bool ShellOpen(const char* utf8Target) = 0;
};

GS_EXPORT void SetBackend(Backend* backend);

}  // namespace HostShell
