// The operating-system services the add-ons use: sleeping, beeping and opening a document with
// the shell. They belong to the host's libraries; the simulated host records them.
#pragma once
#include "GSRoot/GSTypes.hpp"

extern "C" {
GS_EXPORT void WinSleep(UInt32 milliseconds);
GS_EXPORT void WinBeep();
// Asks the shell to open a document or address; answers true when the request was taken.
GS_EXPORT bool WinShellOpen(const char* utf8Target);
}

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
