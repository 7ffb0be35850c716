// Runs a program so that its peak memory is its own: started from a small launcher
// (measured_launcher), not from this process, whose own size the kernel would otherwise count in
// the peak of every process it starts. The benchmarks and the tests that bound a program's peak
// use it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qbtest {

// How the program is started.
struct MeasuredLaunch {
    std::vector<std::string> environment;  // "NAME=value" entries added to the program's environment
    int output = -1;              // the descriptor its standard output goes to; -1: this process's
    bool errorsToOutput = false;  // its standard error goes there too
    std::string* printed = nullptr;  // when given, its standard output is caught here instead
    std::uint64_t addressSpace = 0;  // its soft address-space limit in bytes; 0: this process's
    std::filesystem::path controlGroup;  // the folder of a control group it runs in; empty: this process's
    unsigned seconds = 0;  // ended (SIGKILL) when it runs longer; 0: never
};

// How it ended and what it used.
struct MeasuredRun {
    std::string failure;  // why it was not run or not measured; empty when it was
    bool exited = false;  // it ended by itself with the exit code `code`, else by the signal `code`
    int code = 0;
    long peakKilobytes = 0;   // its peak resident memory, or a waited-for child's where larger
    double cpuSeconds = 0.0;  // the processor time it and its waited-for children used
    double seconds = 0.0;     // wall-clock, from its start to its end
};

// Sets this process's soft address-space limit to `bytes` (RLIM_INFINITY: none); answers the one
// it had, to be set again after.
std::uint64_t LimitAddressSpace(std::uint64_t bytes);

MeasuredRun RunMeasured(const std::string& program, const std::vector<std::string>& arguments, const MeasuredLaunch& launch);

}  // namespace qbtest
