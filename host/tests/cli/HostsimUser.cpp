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
    std::string command = "cd " + Quoted(Folder()) + " && ";
    if (runAs)
        command += "setpriv --reuid=" + std::to_string(runAs->uid) + " --regid=" + std::to_string(runAs->gid) +
                   " --clear-groups ";
    command += "env";
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "XDG_", 4) == 0)
            command += " -u " + std::string(*entry, std::strchr(*entry, '=') - *entry);
    return command + " HOME=" + Quoted(Home()) + " TMPDIR=" + Quoted(Tmp()) + " " + variables + " " + HOSTSIM_EXE +
           " " + arguments;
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

void HostsimUser::RunAs(const SystemUser& user)
{
    runAs = user;
    for (const fs::path& folder : {Home(), Tmp()})
        if (chown(folder.c_str(), user.uid, user.gid) != 0)
            throw std::runtime_error("cannot give " + folder.string() + " to user " + std::to_string(user.uid));
}

bool TestRunsAsRoot() { return geteuid() == 0; }

std::optional<SystemUser> UserWithoutPrivileges()
{
    if (!TestRunsAsRoot())
        return SystemUser{geteuid(), getegid()};
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwnam_r("nobody", &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_uid == 0)
        return std::nullopt;
    return SystemUser{found->pw_uid, found->pw_gid};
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
