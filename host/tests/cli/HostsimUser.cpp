/*
 * Builds shell command lines that run hostsim with a fresh HOME and TMPDIR under the test's
 * temporary folder and with each XDG_ variable of the test's own environment unset. It runs them
 * through qbtest::RunProgram, or through a forked sh that a StartedHostsim keeps, signals and
 * later waits for. RunAs and RunWithoutPrivileges change the runner prefix that every later
 * command starts with, and RunAs also changes the copies folder, so they must be called before the
 * runs they are meant to affect. Free helpers read /proc to find child and ended processes, and
 * cut lines out of captured output.
 */
#include "HostsimUser.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

// The process's own environment, which Invocation scans for XDG_ names.
extern char** environ;

namespace clitest {

// Both folders exist from the start, so HOME and TMPDIR always name real folders and RunAs can
// chown them.
HostsimUser::HostsimUser()
{
    fs::create_directories(Home());
    fs::create_directories(Tmp());
}

std::string HostsimUser::Invocation(const std::string& arguments, const std::string& variables) const
{
    // The runner comes first, so setpriv starts env, which in turn starts hostsim under the chosen
    // user or capabilities.
    std::string command = runner + "env";
    // Each XDG_ name becomes "-u NAME", the name cut at the first '=': "XDG_CONFIG_HOME=/x" gives
    // " -u XDG_CONFIG_HOME". Because `variables` follows, a test can still set one again.
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "XDG_", 4) == 0)
            command += " -u " + std::string(*entry, std::strchr(*entry, '=') - *entry);
    command += " HOME=" + Quoted(Home()) + " TMPDIR=" + Quoted(Tmp());
    // With no copy, the built executable runs. With a copy, LD_LIBRARY_PATH finds the copied
    // libraries, and --addons, placed after the caller's arguments, points at the copied Scenova.
    if (copies.empty())
        return command + " " + variables + " " + HOSTSIM_EXE + " " + arguments;
    return command + " LD_LIBRARY_PATH=" + Quoted(copies) + " " + variables + " " + Quoted(copies / "hostsim") + " " +
           arguments + " --addons " + Quoted(copies / "addons");
}

std::string HostsimUser::Command(const std::string& arguments, const std::string& variables) const
{
    // The cd makes the test's folder the working directory, so relative paths in the arguments
    // resolve there.
    return "cd " + Quoted(Folder()) + " && " + Invocation(arguments, variables);
}

std::unique_ptr<StartedHostsim> HostsimUser::Start(const std::string& arguments, const std::string& variables) const
{
    // Without exec, the forked pid would belong to a shell that waits for hostsim, and signals to
    // that pid would reach the shell rather than the program.
    return std::make_unique<StartedHostsim>(
        "cd " + Quoted(Folder()) + " && exec " + Invocation(arguments, variables), Folder());
}

StartedHostsim::StartedHostsim(const std::string& commandLine, const fs::path& folder)
    : outputFile(folder / "started.out"), errorFile(folder / "started.err")
{
    // The redirections apply to the whole line. Standard input comes from /dev/null, so hostsim
    // reads end of file rather than the terminal the tests run in.
    const std::string line = commandLine + " >" + Quoted(outputFile) + " 2>" + Quoted(errorFile) + " </dev/null";
    pid = fork();
    if (pid == 0) {
        setpgid(0, 0);  // a job of its own, as a shell starts one
        // The stops take their default, however the tests were started (nohup, in the background).
        for (int stop : {SIGINT, SIGTERM, SIGHUP})
            signal(stop, SIG_DFL);
        // execl returns only on failure. _exit(127), the shell's code for a command that cannot
        // run, then ends the child without flushing stdio buffers copied from the parent.
        execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // A failed fork leaves no child to wait for, so the constructor throws instead of keeping pid
    // -1.
    if (pid < 0)
        throw std::runtime_error("cannot start hostsim");
}

StartedHostsim::~StartedHostsim()
{
    // Only a child still running is killed and reaped, so no zombie is left behind. One already
    // reaped is left alone.
    if (Running()) {
        Signal(SIGKILL);
        Wait();
    }
}

bool StartedHostsim::Running()
{
    // After the first successful reap, `ended` stops further waitpid calls on a pid that is no
    // longer this process's child; `status` keeps the result for Wait.
    if (!ended && waitpid(pid, &status, WNOHANG) == pid)
        ended = true;
    return !ended;
}

void StartedHostsim::Signal(int signal) const { kill(pid, signal); }

// A negative pid addresses the process group whose id is pid. setpgid(0, 0) in the child made that
// group.
void StartedHostsim::SignalJob(int signal) const { kill(-pid, signal); }

StartedHostsim::End StartedHostsim::Wait()
{
    // A hostsim that never ends is ended, and a signal then says so.
    if (!WaitFor([this] { return !Running(); }, 120))
        Signal(SIGKILL);
    // The blocking wait is skipped when Running already reaped the child. It repeats only while
    // waitpid is interrupted by a signal (EINTR).
    while (!ended && waitpid(pid, &status, 0) != pid && errno == EINTR) {
    }
    ended = true;
    End end;
    // A normal exit fills exitCode and leaves signal 0. A death by signal fills signal and leaves
    // exitCode -1.
    if (WIFEXITED(status))
        end.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        end.signal = WTERMSIG(status);
    // The files are read only after the end, so they hold all the process wrote. A file that
    // cannot be opened gives empty text.
    std::ifstream output(outputFile);
    end.output.assign(std::istreambuf_iterator<char>(output), std::istreambuf_iterator<char>());
    std::ifstream errors(errorFile);
    end.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    return end;
}

qbtest::ProgramResult HostsimUser::RunOther(const std::string& commandLine) const
{
    // Only the runner prefix applies here, not the env part, so the other program keeps the test's
    // HOME, TMPDIR and XDG variables.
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
    // The braces make the 2> redirection cover the whole cd && chain. program.err is overwritten
    // on each run, leaving RunProgram's output with standard output alone.
    output.result = qbtest::RunProgram("{ " + Command(arguments, variables) + " 2>" + Quoted(errors) + "; }", Folder());
    std::ifstream in(errors);
    output.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return output;
}

namespace {

std::string AsUser(const SystemUser& user)
{
    // setpriv sets both real and effective ids and drops supplementary groups. The trailing space
    // lets the command follow directly.
    return "setpriv --reuid=" + std::to_string(user.uid) + " --regid=" + std::to_string(user.gid) + " --clear-groups ";
}

// Removes from the bounding set the two capabilities that bypass file read, write and search
// permission checks.
const char* const withoutPrivileges = "setpriv --bounding-set=-dac_override,-dac_read_search ";

// hostsim, the host's libraries it loads and Scenova, copied into a folder of the test's that every
// user may search.
fs::path CopyHostsim(const fs::path& folder)
{
    // fs::copy_file with default options throws when the target exists, so this copy happens once
    // per folder. Read and search rights are added for group and others so the other user can
    // reach each file.
    const fs::path copies = folder / "programs";
    fs::create_directories(copies / "addons");
    fs::copy_file(HOSTSIM_EXE, copies / "hostsim");
    std::istringstream libraries(HOSTSIM_LIBRARIES);
    for (std::string library; std::getline(libraries, library, ':');)
        fs::copy_file(library, copies / fs::path(library).filename());
    fs::copy_file(qbtest::AddOnPath("Scenova"), copies / "addons" / "Scenova.so");
    for (const fs::path& each : {folder, copies, copies / "addons"})
        fs::permissions(each, fs::perms::group_exec | fs::perms::others_exec | fs::perms::group_read |
                                  fs::perms::others_read, fs::perm_options::add);
    return copies;
}

}  // namespace

bool HostsimUser::RunAs(const SystemUser& user, std::string& why)
{
    // The runner and the copy are set before the --help probe, so the probe takes the same path as
    // later runs.
    runner = AsUser(user);
    copies = CopyHostsim(Folder());
    for (const fs::path& folder : {Home(), Tmp()})
        if (chown(folder.c_str(), user.uid, user.gid) != 0)
            throw std::runtime_error("cannot give " + folder.string() + " to user " + std::to_string(user.uid));
    // A zero exit from --help shows the user could reach the copy, load its libraries and run it.
    if (Run("--help").exitCode == 0)
        return true;
    why = "user " + std::to_string(user.uid) + " may not run hostsim even from " + copies.string() +
          " (a folder on the way is closed to other users)";
    return false;
}

bool HostsimUser::RunWithoutPrivileges(std::string& why)
{
    // A test that is not root has no override power to give up. For root, `setpriv ... true`
    // probes whether setpriv exists and may drop the capabilities; only then is the runner set,
    // replacing any set by RunAs.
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
    // A lookup error, a missing entry and an entry with uid 0 all count as no such user, so the
    // result is never root.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwnam_r("nobody", &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_uid == 0) {
        why = "there is no user \"nobody\"";
        return std::nullopt;
    }
    return SystemUser{found->pw_uid, found->pw_gid};
}

bool WaitFor(const std::function<bool()>& condition, double seconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is checked before the deadline, so one already true returns true even with
    // seconds 0. False comes only once the deadline has passed with the condition still false.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

namespace {

// The state and the parent in /proc/PID/stat ("PID (NAME) STATE PPID ..."); false when there is
// no such process.
bool StateOf(pid_t process, char& state, pid_t& parent)
{
    // Read without a stream, which throws when the process goes while it is read.
    const int fd = open(("/proc/" + std::to_string(process) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[1024];
    const ssize_t count = read(fd, buffer, sizeof buffer - 1);
    close(fd);
    const std::string stat(buffer, static_cast<size_t>(std::max<ssize_t>(count, 0)));
    // The name in parentheses may hold spaces or ')', so the last ')' is taken: "42 (a b) S 1 ..."
    // gives state 'S' and parent 1. A failed read gives an empty string, which has no ')'.
    const size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return false;
    std::istringstream rest(stat.substr(nameEnd + 1));
    return static_cast<bool>(rest >> state >> parent);
}

}  // namespace

std::vector<pid_t> ChildrenOf(pid_t parent)
{
    std::vector<pid_t> children;
    // The result is a snapshot. A process that exits between the listing and its read is skipped,
    // because StateOf returns false for it.
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        char state = 0;
        pid_t itsParent = 0;
        if (StateOf(std::stoi(name), state, itsParent) && itsParent == parent)
            children.push_back(std::stoi(name));
    }
    return children;
}

bool HasEnded(pid_t process)
{
    char state = 0;
    pid_t parent = 0;
    // 'Z' is a zombie and 'X' a dead process. A missing /proc entry also counts as ended.
    return !StateOf(process, state, parent) || state == 'Z' || state == 'X';
}

fs::path Cube() { return fs::path(QB_SOURCE_DIR) / "examples" / "scenes" / "cube.obj"; }

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string LineAfter(const std::string& output, const std::string& start)
{
    for (size_t at = 0; at < output.size();) {
        // A last line without '\n' ends at the text's end. For "a\nkey: 5\n" and start "key: ",
        // the result is "5".
        const size_t end = std::min(output.find('\n', at), output.size());
        if (output.compare(at, start.size(), start) == 0)
            return output.substr(at + start.size(), end - at - start.size());
        at = end + 1;
    }
    return {};
}

// Without a '\n', find gives npos and substr returns the whole text.
std::string FirstLine(const std::string& output) { return output.substr(0, output.find('\n')); }

std::string InFolder(std::string text, const fs::path& folder)
{
    // The search resumes after the inserted folder, so an '@' inside the folder's own path is not
    // replaced again: "@/x" with "/tmp/a" gives "/tmp/a/x".
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + folder.string().size()))
        text.replace(at, 1, folder.string());
    return text;
}

std::string LastLine(const std::string& output)
{
    std::string text = output;
    // Trailing line ends go first, so "a\nb\n\n" gives "b". Text without any '\n' is returned
    // whole.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    const size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

}  // namespace clitest
