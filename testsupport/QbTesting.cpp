/*
 * Implements the shared helpers: a randomly named temporary folder removed with its contents,
 * add-on paths from the build's folder macros, quiet host options, a shell runner whose combined
 * output is caught in a file of a given folder, and this process's memory figures from
 * /proc/self/status.
 */
#include "QbTesting.hpp"
#include "ProgramRun.hpp"
#include "ProcTexts.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace qbtest {

TempFolder::TempFolder()
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // create_directory answers false for a name already taken, so another is tried; after 100
        // taken names the constructor throws.
        auto candidate = std::filesystem::temp_directory_path() / ("qbtest-" + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) {
            path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ec);
}

std::filesystem::path AddOnPath(const std::string& name) { return std::filesystem::path(QB_ADDON_DIR) / (name + ".so"); }

std::filesystem::path TestAddOnPath(const std::string& name)
{
    return std::filesystem::path(QB_TEST_ADDON_DIR) / (name + ".so");
}

sim::HostOptions QuietOptions(const std::filesystem::path& folder)
{
    sim::HostOptions options;
    options.preferencesFolder = folder / "preferences";
    options.dataFolder = folder / "data";
    options.sleepScale = 0.0;
    options.drawProgress = false;
    return options;
}

namespace {

std::filesystem::path OutputFile(const std::filesystem::path& folder) { return folder / "program.out"; }

std::string Caught(const std::string& commandLine, const std::filesystem::path& folder)
{
    // Both streams go to one file, overwritten by each run in that folder.
    return commandLine + " > " + OutputFile(folder).string() + " 2>&1";
}

ProgramResult ResultOf(int status, const std::filesystem::path& folder)
{
    // The shell reports a child ended by signal N as exit code 128 + N.
    ProgramResult result;
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
        // Above 128 is read as the shell's report of a signal, e.g. 137 for signal 9; a status
        // that is no exit means the shell itself was ended by a signal.
        result.signalled = result.exitCode > 128;
    } else {
        result.signalled = true;
    }
    std::ifstream in(OutputFile(folder));
    result.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return result;
}

}  // namespace

ProgramResult RunProgram(const std::string& commandLine, const std::filesystem::path& folder)
{
    return ResultOf(std::system(Caught(commandLine, folder).c_str()), folder);
}

std::filesystem::path WriteFile(const std::filesystem::path& file, const std::string& content)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    return file;
}

std::uint64_t StatusBytes(const std::string& field)
{
    return kilobyteField(kernelText("/proc/self/status"), field).value_or(0);
}

}  // namespace qbtest
