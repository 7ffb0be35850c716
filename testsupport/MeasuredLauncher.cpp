// measured_launcher RESULT-FD SECONDS [NAME=VALUE...] -- PROGRAM [ARGUMENT...]: runs the program,
// with those entries added to its environment (not to this process's: a library to preload is the
// program's), as a child of this small process, ends it (SIGKILL) when it runs for more than
// SECONDS (0: never), and writes, to the descriptor RESULT-FD, how it ended and what it used:
//     <exited 0|1> <exit code or signal> <peak kB> <processor seconds> <seconds from start to end>
// The benchmarks and the tests that measure a program's peak start it through this launcher (see
// MeasuredRun.hpp). The kernel carries a process's highest resident size across fork and exec, so
// a process started straight from a benchmark or a test that has grown would report that size as
// its own peak; started from this small process, each peak is the measured process's own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

pid_t child = -1;

void endChild(int) { ::kill(child, SIGKILL); }

double secondsOf(const timespec& time) { return double(time.tv_sec) + double(time.tv_nsec) / 1e9; }

double cpuSeconds(const rusage& usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    int programAt = 3;
    while (programAt < argc && std::strcmp(argv[programAt], "--") != 0) {
        ++programAt;
    }
    if (argc < 3 || ++programAt >= argc) {
        std::fputs("usage: measured_launcher RESULT-FD SECONDS [NAME=VALUE...] -- PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const int results = std::atoi(argv[1]);
    const unsigned seconds = unsigned(std::strtoul(argv[2], nullptr, 10));
    fcntl(results, F_SETFD, FD_CLOEXEC);
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    child = fork();
    if (child == 0) {
        for (int entry = 3; entry < programAt - 1; ++entry) {
            putenv(argv[entry]);
        }
        execv(argv[programAt], argv + programAt);
        _exit(127);
    }
    if (child > 0 && seconds > 0) {
        struct sigaction ending {};
        ending.sa_handler = endChild;
        ending.sa_flags = SA_RESTART;
        sigaction(SIGALRM, &ending, nullptr);
        alarm(seconds);
    }
    int status = 0;
    rusage usage{};
    pid_t waited = -1;
    while (child > 0 && (waited = wait4(child, &status, 0, &usage)) < 0 && errno == EINTR) {
    }
    if (waited != child) {
        return 1;
    }
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &end);
    const bool exited = WIFEXITED(status);
    dprintf(results, "%d %d %ld %.6f %.6f\n", exited ? 1 : 0, exited ? WEXITSTATUS(status) : WTERMSIG(status), usage.ru_maxrss,
            cpuSeconds(usage), secondsOf(end) - secondsOf(start));
    return 0;
}
