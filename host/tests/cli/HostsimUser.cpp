#include "HostsimUser.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

extern char** environ;

namespace clitest {

HostsimUser::HostsimUser()
{
    fs::create_directories(Home());
    fs::create_directories(Tmp());
}

std::string HostsimUser::Command(const std::string& arguments, const std::string& variables) const
{
    std::string command = "cd " + Quoted(Folder()) + " && " + runner + "env";
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "XDG_", 4) == 0)
            command += " -u " + std::string(*entry, std::strchr(*entry, '=') - *entry);
    return command + " HOME=" + Quoted(Home()) + " TMPDIR=" + Quoted(Tmp()) + " " + variables + " " + HOSTSIM_EXE +
           " " + arguments;
}

qbtest::ProgramResult HostsimUser::RunOther(const std::string& commandLine) const
{
    return qbtest::RunProgram("cd " + Quoted(Folder()) + " && " + runner + commandLine, Folder());
}

qbtest::ProgramResult HostsimUser::Run(const std::string& arguments, const std::string& variables) const
{
    return qbtest::RunProgram(Command(arguments, variables), Folder());
}

SeparateOutput HostsimUser::RunApart(const std::string& arguments, const std::string& variables) const
{
    const fs::path errors = Folder() / "program.err";
    SeparateOutput output;
    output.result = qbtest::RunProgram("{ " + Command(arguments, variables) + " 2>" + Quoted(errors) + "; }", Folder());
    std::ifstream in(errors);
    output.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return output;
}

namespace {

std::string AsUser(const SystemUser& user)
{
    return "setpriv --reuid=" + std::to_string(user.uid) + " --regid=" + std::to_string(user.gid) + " --clear-groups ";
}

const char* const withoutPrivileges = "setpriv --bounding-set=-dac_override,-dac_read_search ";

}  // namespace

void HostsimUser::RunAs(const SystemUser& user)
{
    runner = AsUser(user);
    for (const fs::path& folder : {Home(), Tmp()})
        if (chown(folder.c_str(), user.uid, user.gid) != 0)
            throw std::runtime_error("cannot give " + folder.string() + " to user " + std::to_string(user.uid));
}

bool HostsimUser::RunWithoutPrivileges(std::string& why)
{
    if (!TestRunsAsRoot())
        return true;
    if (qbtest::RunProgram(std::string(withoutPrivileges) + "true", Folder()).exitCode != 0) {
        why = "the tests run as root, and root's power over permissions cannot be given up here (setpriv)";
        return false;
    }
    runner = withoutPrivileges;
    return true;
}

bool TestRunsAsRoot() { return geteuid() == 0; }

std::optional<SystemUser> Nobody(std::string& why)
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwnam_r("nobody", &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_uid == 0) {
        why = "there is no user \"nobody\"";
        return std::nullopt;
    }
    const SystemUser nobody{found->pw_uid, found->pw_gid};
    const qbtest::TempFolder scratch;
    if (qbtest::RunProgram(AsUser(nobody) + HOSTSIM_EXE + " --help", scratch.Path()).exitCode != 0) {
        why = "\"nobody\" may not run " HOSTSIM_EXE " (a folder on the way is closed to other users)";
        return std::nullopt;
    }
    return nobody;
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

std::string InFolder(std::string text, const fs::path& folder)
{
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + folder.string().size()))
        text.replace(at, 1, folder.string());
    return text;
}

std::string LastLine(const std::string& output)
{
    std::string text = output;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    const size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

}  // namespace clitest
