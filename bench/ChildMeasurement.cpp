#include "ChildMeasurement.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Starts the program with its output (and, with `withErrors`, its errors) going to outputFd and
// the environment's entries added; answers the child's id, or -1.
pid_t startChild(const std::string& program, const std::vector<std::string>& arguments, int outputFd, int closeFd,
                 const std::vector<std::string>& environment = {}, bool withErrors = false)
{
    const pid_t child = fork();
    if (child != 0) {
        return child;
    }
    dup2(outputFd, STDOUT_FILENO);
    if (withErrors) {
        dup2(outputFd, STDERR_FILENO);
    }
    if (closeFd >= 0) {
        close(closeFd);
    }
    if (outputFd != STDOUT_FILENO) {
        close(outputFd);
    }
    for (const std::string& entry : environment) {
        putenv(const_cast<char*>(entry.c_str()));
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    std::_Exit(127);
}

// Waits for the child; true when it ended with 0. Its peak memory goes into the measurement, and
// how it ended when that was not with 0.
bool reap(pid_t child, childMeasurement& result)
{
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        result.failure = "lost the process";
        return false;
    }
    if (WIFSIGNALED(status)) {
        result.failure = std::string("ended by signal ") + strsignal(WTERMSIG(status));
        return false;
    }
    if (WEXITSTATUS(status) != 0) {
        result.failure = "exit code " + std::to_string(WEXITSTATUS(status));
        return false;
    }
    result.peakKilobytes = usage.ru_maxrss;
    result.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return true;
}

}  // namespace

childMeasurement measureInChild(const std::vector<std::string>& arguments)
{
    childMeasurement result;
    int channel[2];
    if (pipe(channel) != 0) {
        return result;
    }
    const pid_t child = startChild("/proc/self/exe", arguments, channel[1], channel[0]);
    close(channel[1]);
    if (child < 0) {
        close(channel[0]);
        return result;
    }
    char text[64] = {};
    const ssize_t length = read(channel[0], text, sizeof text - 1);
    close(channel[0]);
    if (!reap(child, result) || length <= 0) {
        return childMeasurement{false, 0.0, 0.0, 0, result.failure};
    }
    result.ok = std::sscanf(text, "%lf %lf", &result.seconds, &result.cpuSeconds) == 2;
    return result;
}

childMeasurement measureProgram(const std::string& program, const std::vector<std::string>& arguments,
                                const std::vector<std::string>& environment, const std::string& outputFile)
{
    childMeasurement result;
    const int output = outputFile.empty() ? open("/dev/null", O_WRONLY | O_CLOEXEC)
                                          : open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0) {
        result.failure = "cannot open " + (outputFile.empty() ? std::string("/dev/null") : outputFile);
        return result;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = startChild(program, arguments, output, -1, environment, !outputFile.empty());
    close(output);
    if (child < 0) {
        result.failure = "cannot start " + program;
        return result;
    }
    result.ok = reap(child, result);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}
