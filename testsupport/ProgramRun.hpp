// Runs a program as a shell command line and catches what it did.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace qbtest {

// Its exit code, whether a signal ended it, and its standard output and error together.
struct ProgramResult {
    int exitCode = -1;
    bool signalled = false;
    std::string output;
};

// The output is caught in a file of `folder`.
ProgramResult RunProgram(const std::string& commandLine, const std::filesystem::path& folder);

// What RunProgram answers, and the peak resident memory of the command line: the largest of the
// shell's and of each program it ran. The shell, a copy of this process until it starts, counts
// this process's resident size at that moment as its own, so the figure of a small program is
// that size.
struct MeasuredResult {
    ProgramResult result;
    std::uint64_t peakBytes = 0;
};
MeasuredResult RunProgramMeasured(const std::string& commandLine, const std::filesystem::path& folder);

}  // namespace qbtest
