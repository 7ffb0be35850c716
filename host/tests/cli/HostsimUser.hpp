// hostsim run as a user of its own: HOME and TMPDIR are fresh folders of the test, no XDG
// base-directory variable is set unless the test sets it, the rest of the environment stays, and
// the run starts in the test's folder.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ProgramRun.hpp"
#include "QbTesting.hpp"

namespace clitest {

namespace fs = std::filesystem;

// A user of the system other than root.
struct SystemUser {
    uid_t uid = 0;
    gid_t gid = 0;
};

// What a run printed, standard output and standard error apart.
struct SeparateOutput {
    qbtest::ProgramResult result;  // its `output` holds standard output alone
    std::string errors;
};

class HostsimUser {
public:
    HostsimUser();

    // `hostsim ARGUMENTS` with the user's environment and `variables` ("NAME=value ...") besides.
    qbtest::ProgramResult Run(const std::string& arguments, const std::string& variables = "") const;
    // The same with standard error apart.
    SeparateOutput RunApart(const std::string& arguments, const std::string& variables = "") const;

    // From now on hostsim runs as that user, who is given the home and temporary folders.
    void RunAs(const SystemUser& user);
    // From now on permissions hold for hostsim: when the test runs as root, hostsim runs without
    // root's power to read and search whatever it likes (the capabilities that override
    // permissions). False, with the reason, where that power cannot be given up.
    bool RunWithoutPrivileges(std::string& why);
    // The shell command that Run runs.
    std::string Command(const std::string& arguments, const std::string& variables = "") const;
    // Another program run as hostsim is: by the same user, in the test's folder.
    qbtest::ProgramResult RunOther(const std::string& commandLine) const;

    const fs::path& Folder() const { return temp.Path(); }
    fs::path Home() const { return temp / "home"; }
    fs::path Tmp() const { return temp / "tmp"; }

private:
    qbtest::TempFolder temp;
    std::string runner;  // what hostsim is started through ("setpriv ..."), empty for none
};

// "nobody", when there is such a user and it can run the built hostsim (every folder on the way to
// the build may be searched by others); else nullopt, with the reason.
std::optional<SystemUser> Nobody(std::string& why);
bool TestRunsAsRoot();

// The bundled cube scene.
fs::path Cube();
// A path in single quotes for the shell.
std::string Quoted(const fs::path& path);
// The rest of the line after the first line of the output that begins with `start`; empty when none
// does.
std::string LineAfter(const std::string& output, const std::string& start);
// The first line of the output.
std::string FirstLine(const std::string& output);
// The last line of the output (without its line end).
std::string LastLine(const std::string& output);
// The text with each "@" replaced by the folder.
std::string InFolder(std::string text, const fs::path& folder);

}  // namespace clitest
