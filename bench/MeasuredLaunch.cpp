// scene_bench_launcher RESULT-FD [NAME=VALUE...] -- PROGRAM [ARGUMENT...]: runs the program, with
// those entries added to its environment (not to this process's: a library to preload is the
// program's), as a child of this small process and writes, to the descriptor RESULT-FD, how it
// ended and what it used:
//     <exited 0|1> <exit code or signal> <peak kB> <processor seconds> <seconds from start to end>
// The benchmarks start every measured process through it. The kernel carries a process's highest
// resident size across fork and exec, so a process started straight from a benchmark that has
// grown (it writes large scenes) would report the benchmark's size as its own peak; started
// from this small process, each peak is the measured process's own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double secondsOf(const timespec& time) { return double(time.tv_sec) + double(time.tv_nsec) / 1e9; }

double cpuSeconds(const rusage& usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    int programAt = 2;
    while (programAt < argc && std::strcmp(argv[programAt], "--") != 0) {
        ++programAt;
    }
    if (++programAt >= argc) {
        std::fputs("usage: scene_bench_launcher RESULT-FD [NAME=VALUE...] -- PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const int results = std::atoi(argv[1]);
    fcntl(results, F_SETFD, FD_CLOEXEC);
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        for (int entry = 2; entry < programAt - 1; ++entry) {
            putenv(argv[entry]);
        }
        execv(argv[programAt], argv + programAt);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) {
        return 1;
    }
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &end);
    const bool exited = WIFEXITED(status);
    dprintf(results, "%d %d %ld %.6f %.6f\n", exited ? 1 : 0, exited ? WEXITSTATUS(status) : WTERMSIG(status), usage.ru_maxrss,
            cpuSeconds(usage), secondsOf(end) - secondsOf(start));
    return 0;
}
