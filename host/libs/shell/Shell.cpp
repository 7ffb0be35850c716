/*
 * Forwards the C sleep, beep and shell-open calls to the backend last passed to SetBackend. With
 * none set, sleep blocks the calling thread, beep does nothing and shell open answers false.
 */
#include "HostAPI/ShellBackend.hpp"

#include <chrono>
#include <thread>

namespace HostShell {
namespace {
Backend* current = nullptr;
}

Backend::~Backend() = default;
void SetBackend(Backend* backend) { current = backend; }

}  // namespace HostShell

extern "C" {

void WinSleep(UInt32 milliseconds)
{
    if (HostShell::current != nullptr)
        HostShell::current->Sleep(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void WinBeep()
{
    if (HostShell::current != nullptr)
        HostShell::current->Beep();
}

bool WinShellOpen(const char* utf8Target)
{
    return HostShell::current != nullptr && utf8Target != nullptr && HostShell::current->ShellOpen(utf8Target);
}
}
