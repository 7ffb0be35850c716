// Runs one measurement in a fresh process, so that its peak memory is its own: each process is
// started from a small launcher (measured_launcher, through qbtest::RunMeasured), not from the
// benchmark itself, whose own size the kernel would otherwise count in the peak of every process
// it starts.
#pragma once
#include <string>
#include <vector>

struct childMeasurement {
    bool ok = false;
    double seconds = 0.0;  // as the child timed its work, or the child's whole run
    double cpuSeconds = 0.0;  // the processor time of the same (user and system), which waits do not count
    long peakKilobytes = 0;  // the child's peak resident memory
    std::string failure;  // why it did not count: how the child ended
};

// Runs this program again with the arguments and with the environment's entries ("NAME=value")
// added; answers what it printed on its standard output, its whole run measured in `measured`
// (which counts only when the program ends with 0).
std::string runThisProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                           childMeasurement& measured);

// Runs this program again with the arguments; the child prints the seconds of its work on stdout,
// then the processor seconds of it.
childMeasurement measureInChild(const std::vector<std::string>& arguments);

// Runs another program with the arguments and with the environment's entries added, its standard
// output and error going to `outputFile` (discarded when empty); the seconds are the wall-clock
// time from its start to its end, the processor seconds all it used. It counts only when the
// program ends with 0.
childMeasurement measureProgram(const std::string& program, const std::vector<std::string>& arguments,
                                const std::vector<std::string>& environment = {}, const std::string& outputFile = "");
