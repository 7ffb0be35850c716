#include "HostsimUser.hpp"

#include <cstring>

extern char** environ;

namespace clitest {

HostsimUser::HostsimUser()
{
    fs::create_directories(Home());
    fs::create_directories(Tmp());
}

qbtest::ProgramResult HostsimUser::Run(const std::string& arguments, const std::string& variables) const
{
    std::string command = "env";
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "XDG_", 4) == 0)
            command += " -u " + std::string(*entry, std::strchr(*entry, '=') - *entry);
    command += " HOME=" + Quoted(Home()) + " TMPDIR=" + Quoted(Tmp()) + " " + variables + " " + HOSTSIM_EXE + " " +
               arguments;
    return qbtest::RunProgram(command, Folder());
}

fs::path Cube() { return fs::path(QB_SOURCE_DIR) / "examples" / "scenes" / "cube.obj"; }

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string LineAfter(const std::string& output, const std::string& start)
{
    for (size_t at = 0; at < output.size();) {
        const size_t end = std::min(output.find('\n', at), output.size());
        if (output.compare(at, start.size(), start) == 0)
            return output.substr(at + start.size(), end - at - start.size());
        at = end + 1;
    }
    return {};
}

std::string FirstLine(const std::string& output) { return output.substr(0, output.find('\n')); }

}  // namespace clitest
