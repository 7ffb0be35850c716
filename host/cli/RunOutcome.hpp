// How a run ends: its exit code, and for a run that failed the lines that say why, for standard
// error, the last of them the reason the run failed.
#pragma once
#include <string>
#include <vector>

namespace sim {
class Host;
}

namespace hostsim {

struct RunOutcome {
    int exitCode = 0;
    std::vector<std::string> reasons;  // each a line without "hostsim: "
};

// A run ends with 1 when the script had a fault; an import also when it ended with an error alert
// or saved no library part (then the dialogs that were left unanswered, and what they asked, say
// why). The script's faults are the last reasons: the fault is what went wrong first.
RunOutcome OutcomeOf(sim::Host& host, bool import);

}  // namespace hostsim
