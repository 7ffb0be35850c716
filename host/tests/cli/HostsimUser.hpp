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

// A user of the system other than root, by whom hostsim is run where permissions must hold.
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
    // The shell command that Run runs.
    std::string Command(const std::string& arguments, const std::string& variables = "") const;

    const fs::path& Folder() const { return temp.Path(); }
    fs::path Home() const { return temp / "home"; }
    fs::path Tmp() const { return temp / "tmp"; }

private:
    qbtest::TempFolder temp;
    std::optional<SystemUser> runAs;
};

// Whom a case that needs permissions to hold runs hostsim as: the test's own user when that is not
// root (root may read anything), else "nobody"; nullopt when the tests run as root and there is no
// such user.
std::optional<SystemUser> UserWithoutPrivileges();
// Whether hostsim needs to be run as another user than the test's own (the test runs as root).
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
