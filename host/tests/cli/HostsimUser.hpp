// hostsim run as a user of its own: HOME and TMPDIR are fresh folders of the test, no XDG
// base-directory variable is set unless the test sets it, the rest of the environment stays, and
// the run starts in the test's folder.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// A hostsim started and not yet waited for: a test signals it and looks at what it made meanwhile.
// One still running when this goes is killed.
class StartedHostsim {
public:
    // Runs the shell command line, which ends by executing hostsim (so that its process is this
    // one), with standard output and error into files of the folder, as a job of its own (a
    // process group, as a shell makes for each command line).
    StartedHostsim(const std::string& commandLine, const fs::path& folder);
    ~StartedHostsim();
    StartedHostsim(const StartedHostsim&) = delete;
    StartedHostsim& operator=(const StartedHostsim&) = delete;

    pid_t Pid() const { return pid; }
    bool Running();
    void Signal(int signal) const;
    // To every process of the job, as a terminal sends Ctrl-C.
    void SignalJob(int signal) const;

    struct End {
        int exitCode = -1;  // -1 when a signal ended it
        int signal = 0;     // the signal that ended it, 0 for none
        std::string output;
        std::string errors;
    };
    // Waits for its end, two minutes at most: then it is killed.
    End Wait();

private:
    pid_t pid = -1;
    int status = 0;
    bool ended = false;
    fs::path outputFile;
    fs::path errorFile;
};

class HostsimUser {
public:
    HostsimUser();

    // `hostsim ARGUMENTS` with the user's environment and `variables` ("NAME=value ...") besides.
    qbtest::ProgramResult Run(const std::string& arguments, const std::string& variables = "") const;
    // The same with standard error apart.
    SeparateOutput RunApart(const std::string& arguments, const std::string& variables = "") const;

    // From now on hostsim runs as that user, who is given the home and temporary folders, from a
    // copy of it (with the host's libraries and Scenova, whose folder it is given as --addons) in
    // the test's folder, so that the user reaches it wherever the build lies. False, with the
    // reason, when the user cannot run even the copy.
    bool RunAs(const SystemUser& user, std::string& why);
    // From now on permissions hold for hostsim: when the test runs as root, hostsim runs without
    // root's power to read and search whatever it likes (the capabilities that override
    // permissions). False, with the reason, where that power cannot be given up.
    bool RunWithoutPrivileges(std::string& why);
    // The same, started: the test waits for it when it likes.
    std::unique_ptr<StartedHostsim> Start(const std::string& arguments, const std::string& variables = "") const;
    // The shell command that Run runs.
    std::string Command(const std::string& arguments, const std::string& variables = "") const;
    // Another program run as hostsim is: by the same user, in the test's folder.
    qbtest::ProgramResult RunOther(const std::string& commandLine) const;

    const fs::path& Folder() const { return temp.Path(); }
    fs::path Home() const { return temp / "home"; }
    fs::path Tmp() const { return temp / "tmp"; }

private:
    // What the command runs after changing to the test's folder.
    std::string Invocation(const std::string& arguments, const std::string& variables) const;

    qbtest::TempFolder temp;
    std::string runner;  // what hostsim is started through ("setpriv ..."), empty for none
    fs::path copies;     // the folder of hostsim's copy, empty when the built one runs
};

// "nobody", when there is such a user; else nullopt, with the reason.
std::optional<SystemUser> Nobody(std::string& why);
bool TestRunsAsRoot();

// The bundled cube scene.
fs::path Cube();
// Waits up to `seconds` for the condition to hold, looking every few milliseconds; whether it did.
bool WaitFor(const std::function<bool()>& condition, double seconds = 30);
// The processes whose parent is that one.
std::vector<pid_t> ChildrenOf(pid_t parent);
// Whether the process has ended (gone, or a zombie no one has waited for yet).
bool HasEnded(pid_t process);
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
