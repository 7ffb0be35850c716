// scene_bench_usage: loaded into hostsim by scene_bench (LD_PRELOAD), it writes, as the process
// ends, hostsim's own processor seconds and peak memory and those of the processes it waited for
// (the reader program) to the file named by SCENE_BENCH_USAGE:
//     <own cpu seconds> <own peak kB> <children's cpu seconds> <children's peak kB>
// Both variables are taken out of the environment at the start, so the reader program does not
// load it.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A plain buffer: it must outlive every destructor of the process.
char usageFile[4096] = "";

double cpuSeconds(const rusage& usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

__attribute__((constructor)) void takeUsageFile()
{
    if (const char* file = std::getenv("SCENE_BENCH_USAGE")) {
        std::snprintf(usageFile, sizeof usageFile, "%s", file);
    }
    unsetenv("SCENE_BENCH_USAGE");
    unsetenv("LD_PRELOAD");
}

__attribute__((destructor)) void writeUsage()
{
    if (usageFile[0] == '\0') {
        return;
    }
    rusage self{};
    rusage children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    if (std::FILE* out = std::fopen(usageFile, "w")) {
        std::fprintf(out, "%.6f %ld %.6f %ld\n", cpuSeconds(self), self.ru_maxrss, cpuSeconds(children), children.ru_maxrss);
        std::fclose(out);
    }
}

}  // namespace
