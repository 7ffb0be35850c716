// The operating-system services the add-ons use: sleeping, beeping and opening a document with
// the shell. They belong to the host's libraries.
#pragma once
#include "GSRoot/GSTypes.hpp"

extern "C" {
GS_EXPORT void WinSleep(UInt32 milliseconds);
GS_EXPORT void WinBeep();
// Asks the shell to open a document or address; answers true when the request was taken.
GS_EXPORT bool WinShellOpen(const char* utf8Target);
}
