/*
 * Starts a program through qbtest::RunMeasured and turns the launcher's report into a
 * childMeasurement whose ok holds only when no failure text was set. runThisProgram reruns this
 * binary and captures its standard output. measureInChild then replaces the whole run's times with
 * those the child printed. measureProgram sends another program's output to a file or to
 * /dev/null.
 */
#include "ChildMeasurement.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "MeasuredRun.hpp"

namespace {

// Runs the program through the launcher and answers how it ended and what it used.
childMeasurement launch(const std::string& program, const std::vector<std::string>& arguments,
                        const qbtest::MeasuredLaunch& how)
{
    const qbtest::MeasuredRun run = qbtest::RunMeasured(program, arguments, how);
    childMeasurement result;
    result.peakKilobytes = run.peakKilobytes;
    result.cpuSeconds = run.cpuSeconds;
    result.seconds = run.seconds;
    // A launcher failure comes first, then a signal, then a nonzero exit; the first that applies
    // becomes the reason.
    if (!run.failure.empty()) {
        result.failure = run.failure;
    } else if (!run.exited) {
        result.failure = std::string("ended by signal ") + strsignal(run.code);
    } else if (run.code != 0) {
        result.failure = "exit code " + std::to_string(run.code);
    }
    result.ok = result.failure.empty();
    return result;
}

// This program's own file (the launcher's /proc/self/exe would be the launcher).
std::string thisProgram()
{
    char path[4096];
    // readlink does not end the text with a null, so its length builds the string; on failure the
    // result is empty.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, size_t(length)) : std::string();
}

}  // namespace

std::string runThisProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                           childMeasurement& measured)
{
    std::string printed;
    qbtest::MeasuredLaunch how;
    how.environment = environment;
    how.printed = &printed;
    measured = launch(thisProgram(), arguments, how);
    return printed;
}

childMeasurement measureInChild(const std::vector<std::string>& arguments)
{
    childMeasurement run;
    const std::string printed = runThisProgram(arguments, {}, run);
    if (!run.ok) {
        // Only the failure is kept; the times and the peak are zeroed.
        return childMeasurement{false, 0.0, 0.0, 0, run.failure};
    }
    // The child's own timing of its work, with the peak of its whole run.
    run.ok = std::sscanf(printed.c_str(), "%lf %lf", &run.seconds, &run.cpuSeconds) == 2;
    return run;
}

childMeasurement measureProgram(const std::string& program, const std::vector<std::string>& arguments,
                                const std::vector<std::string>& environment, const std::string& outputFile)
{
    // O_CLOEXEC keeps the descriptor from staying open across an exec unless it is duplicated.
    const int output = outputFile.empty() ? open("/dev/null", O_WRONLY | O_CLOEXEC)
                                          : open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (output < 0) {
        childMeasurement result;
        result.failure = "cannot open " + (outputFile.empty() ? std::string("/dev/null") : outputFile);
        return result;
    }
    qbtest::MeasuredLaunch how;
    how.environment = environment;
    how.output = output;
    how.errorsToOutput = !outputFile.empty();
    childMeasurement result = launch(program, arguments, how);
    // Closes this process's copy once the measured run has returned.
    close(output);
    return result;
}
