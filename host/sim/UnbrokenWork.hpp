// Work that a stop of the process must not cut in half: the host saving a part, a preferences file
// or the project. A stop (hostsim's answer to SIGINT, SIGTERM and SIGHUP) waits for such work to
// end, and holds off any that would begin, before it tidies up and ends the process: a part is
// then either whole in the library or not there, and no file of such work is left half written.
#pragma once

namespace sim {

// Held while such work runs. Work may nest, and run on several threads at once. Once a stop has
// begun, work that would begin on a thread that holds none waits for the end of the process.
class UnbrokenWork {
public:
    UnbrokenWork();
    ~UnbrokenWork();
    UnbrokenWork(const UnbrokenWork&) = delete;
    UnbrokenWork& operator=(const UnbrokenWork&) = delete;
};

// For the stop: waits until no such work runs, and lets none begin from then on.
void HoldOffUnbrokenWork();

}  // namespace sim
