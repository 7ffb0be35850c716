/*
 * Starts a program through the measured launcher and reads back its one result line. RunMeasured
 * builds the launcher's whole argument vector first, then forks. The child enters the control
 * group, sets the address-space limit and redirects output before it execs the launcher. The
 * parent closes its write ends, reads the caught output and then the result line until each pipe
 * ends, waits for the launcher, and parses the five figures into a MeasuredRun.
 */
#include "MeasuredRun.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace qbtest {

namespace {

// The launcher's own exit codes for a start that went wrong before it ran.
constexpr int cannotEnterGroup = 125;
// Only a result line that cannot be read makes RunMeasured look at these codes, and only 125 gets
// a reason of its own.
constexpr int cannotStartLauncher = 127;

// Reads all that comes from the descriptor until it ends, and closes it.
std::string readAll(int descriptor)
{
    std::string text;
    char buffer[4096];
    // A read of 0 is the end of the pipe, which comes once every holder of its write end has
    // closed it or ended; EINTR reads again, and any other error stops with what came so far.
    for (ssize_t count; (count = ::read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (count > 0) {
            text.append(buffer, size_t(count));
        } else if (errno != EINTR) {
            break;
        }
    }
    ::close(descriptor);
    return text;
}

// In the child that becomes the launcher, before it does.
void enterControlGroup(const std::string& procs)
{
    const int file = ::open(procs.c_str(), O_WRONLY | O_CLOEXEC);
    // Writing 0 to cgroup.procs moves the writing process into the group, so the launcher and the
    // program it starts run there while this process does not; a failure ends the child with 125
    // before any result line is written.
    if (file < 0 || ::write(file, "0\n", 2) != 2) {
        std::_Exit(cannotEnterGroup);
    }
    ::close(file);
}

}  // namespace

std::uint64_t LimitAddressSpace(std::uint64_t bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    const std::uint64_t before = limit.rlim_cur;
    // Only the soft limit changes; the hard limit is set back as it was read.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_AS, &limit);
    return before;
}

MeasuredRun RunMeasured(const std::string& program, const std::vector<std::string>& arguments, const MeasuredLaunch& launch)
{
    MeasuredRun run;
    int results[2];
    int output[2] = {-1, -1};
    if (::pipe2(results, O_CLOEXEC) != 0 || (launch.printed && ::pipe2(output, O_CLOEXEC) != 0)) {
        run.failure = "cannot make a pipe";
        return run;
    }
    // All the child needs, made before it is forked: nothing after the fork allocates.
    const std::string resultArgument = std::to_string(results[1]);
    const std::string secondsArgument = std::to_string(launch.seconds);
    const std::string procs = launch.controlGroup.empty() ? std::string() : (launch.controlGroup / "cgroup.procs").string();
    std::vector<char*> argv{const_cast<char*>(QB_MEASURED_LAUNCHER), const_cast<char*>(resultArgument.c_str()),
                            const_cast<char*>(secondsArgument.c_str())};
    for (const std::string& entry : launch.environment) {
        argv.push_back(const_cast<char*>(entry.c_str()));
    }
    argv.push_back(const_cast<char*>("--"));
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    const pid_t launcher = ::fork();
    if (launcher == 0) {
        ::fcntl(results[1], F_SETFD, 0);  // the launcher's, across its exec
        if (!procs.empty()) {
            enterControlGroup(procs);
        }
        if (launch.addressSpace != 0) {
            LimitAddressSpace(launch.addressSpace);
        }
        // When printed is given it takes standard output, even over output; standard error follows
        // output only.
        if (launch.printed || launch.output >= 0) {
            ::dup2(launch.printed ? output[1] : launch.output, STDOUT_FILENO);
        }
        if (launch.errorsToOutput && launch.output >= 0) {
            ::dup2(launch.output, STDERR_FILENO);
        }
        ::execv(QB_MEASURED_LAUNCHER, argv.data());
        std::_Exit(cannotStartLauncher);
    }
    ::close(results[1]);
    // The write ends must be closed here or the reads never see their end. Output is read before
    // the result line because the launcher writes that line only after the program ends, and a
    // program blocked on a full output pipe would never end.
    if (launch.printed) {
        ::close(output[1]);
        *launch.printed = launcher > 0 ? readAll(output[0]) : (::close(output[0]), std::string());
    }
    const std::string line = readAll(results[0]);
    int launcherStatus = 0;
    if (launcher < 0 || ::waitpid(launcher, &launcherStatus, 0) != launcher) {
        run.failure = "cannot start " + program;
        return run;
    }
    int exited = 0;
    // A line such as "1 0 20480 0.53 0.61" is a program that exited with code 0, peaked at 20480
    // kB and used 0.53 processor seconds in 0.61 seconds.
    if (std::sscanf(line.c_str(), "%d %d %ld %lf %lf", &exited, &run.code, &run.peakKilobytes, &run.cpuSeconds,
                    &run.seconds) != 5) {
        const bool outsideTheGroup = WIFEXITED(launcherStatus) && WEXITSTATUS(launcherStatus) == cannotEnterGroup;
        run.failure = outsideTheGroup ? "cannot enter the control group " + launch.controlGroup.string()
                                      : "the launcher did not run " + program;
        return run;
    }
    run.exited = exited != 0;
    return run;
}

}  // namespace qbtest
