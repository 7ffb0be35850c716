// hostsim's answer to SIGINT, SIGTERM and SIGHUP: a stopped run ends as any run ends, tidied up. The
// signal handler only notes the signal and writes its number into a pipe; a thread of its own reads
// it, waits for the work a stop must not cut in half (a part being saved, sim::UnbrokenWork), removes
// the run's folder, writes "hostsim: interrupted" as the last line on standard error and ends the
// process with 128 + the signal. A signal that was ignored when hostsim started (SIGHUP under
// nohup) stays ignored.
#pragma once
#include <filesystem>

namespace hostsim {

// From now on the three signals stop the run so.
void StopOnSignals();

// The folder a stop removes (the run's own); empty for none. Named within sim::UnbrokenWork, so
// that no stop comes between making the folder and naming it here.
void RemoveOnStop(const std::filesystem::path& folder);

// The run's exit code, unless a stop came: then the stop ends the process, and this never returns.
int EndUnlessStopped(int exitCode);

}  // namespace hostsim
