// The backends through which the host's libraries reach the simulated host.
#pragma once
#include <memory>

#include "DG/DGBackend.hpp"
#include "HostAPI/ShellBackend.hpp"

namespace sim {

class Host;

// Alerts, choosers and dialogs answered by the scripted user.
std::unique_ptr<DG::Backend> MakeDialogBackend(Host& host);
// Sleeps, beeps and shell requests, recorded.
std::unique_ptr<HostShell::Backend> MakeShellBackend(Host& host);

}  // namespace sim
