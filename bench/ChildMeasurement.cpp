#include "ChildMeasurement.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Reads all that comes from the descriptor until it ends, and closes it.
std::string readAll(int descriptor)
{
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (count > 0) {
            text.append(buffer, size_t(count));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(descriptor);
    return text;
}

// Runs the program through the launcher, with its output (and, with `withErrors`, its errors)
// going to outputFd and the environment's entries added, waits for it and answers how it ended
// and what it used. When `printed` is given, the program's output goes there instead.
childMeasurement launch(const std::string& program, const std::vector<std::string>& arguments, int outputFd,
                        const std::vector<std::string>& environment, bool withErrors, std::string* printed)
{
    childMeasurement result;
    int results[2];
    int output[2] = {-1, -1};
    if (pipe2(results, O_CLOEXEC) != 0 || (printed && pipe2(output, O_CLOEXEC) != 0)) {
        result.failure = "cannot make a pipe";
        return result;
    }
    const pid_t launcher = fork();
    if (launcher == 0) {
        dup2(printed ? output[1] : outputFd, STDOUT_FILENO);
        if (withErrors) {
            dup2(outputFd, STDERR_FILENO);
        }
        const int resultFd = dup(results[1]);  // without close-on-exec, for the launcher
        const std::string resultArgument = std::to_string(resultFd);
        std::vector<char*> argv{const_cast<char*>(QB_BENCH_LAUNCHER), const_cast<char*>(resultArgument.c_str())};
        for (const std::string& entry : environment) {
            argv.push_back(const_cast<char*>(entry.c_str()));
        }
        argv.push_back(const_cast<char*>("--"));
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv(QB_BENCH_LAUNCHER, argv.data());
        std::_Exit(127);
    }
    close(results[1]);
    if (printed) {
        close(output[1]);
        *printed = launcher > 0 ? readAll(output[0]) : (close(output[0]), std::string());
    }
    const std::string line = readAll(results[0]);
    int launcherStatus = 0;
    if (launcher < 0 || waitpid(launcher, &launcherStatus, 0) != launcher) {
        result.failure = "cannot start " + program;
        return result;
    }
    int exited = 0;
    int code = 0;
    if (std::sscanf(line.c_str(), "%d %d %ld %lf %lf", &exited, &code, &result.peakKilobytes, &result.cpuSeconds,
                    &result.seconds) != 5) {
        result.failure = "the launcher did not run " + program;
        return result;
    }
    if (!exited) {
        result.failure = std::string("ended by signal ") + strsignal(code);
    } else if (code != 0) {
        result.failure = "exit code " + std::to_string(code);
    }
    result.ok = result.failure.empty();
    return result;
}

// This program's own file (the launcher's /proc/self/exe would be the launcher).
std::string thisProgram()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, size_t(length)) : std::string();
}

}  // namespace

std::string runThisProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                           childMeasurement& measured)
{
    std::string printed;
    measured = launch(thisProgram(), arguments, -1, environment, false, &printed);
    return printed;
}

childMeasurement measureInChild(const std::vector<std::string>& arguments)
{
    childMeasurement run;
    const std::string printed = runThisProgram(arguments, {}, run);
    if (!run.ok) {
        return childMeasurement{false, 0.0, 0.0, 0, run.failure};
    }
    // The child's own timing of its work, with the peak of its whole run.
    run.ok = std::sscanf(printed.c_str(), "%lf %lf", &run.seconds, &run.cpuSeconds) == 2;
    return run;
}

childMeasurement measureProgram(const std::string& program, const std::vector<std::string>& arguments,
                                const std::vector<std::string>& environment, const std::string& outputFile)
{
    const int output = outputFile.empty() ? open("/dev/null", O_WRONLY | O_CLOEXEC)
                                          : open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0) {
        childMeasurement result;
        result.failure = "cannot open " + (outputFile.empty() ? std::string("/dev/null") : outputFile);
        return result;
    }
    childMeasurement result = launch(program, arguments, output, environment, !outputFile.empty(), nullptr);
    close(output);
    return result;
}
