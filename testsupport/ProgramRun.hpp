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

}  // namespace qbtest
