// reader_bench [--sizes N,N,...] [--repeat R] [--folder DIR] [--help]
//
// What reading a scene in the reader program costs against reading it in the add-on's own
// process. For each size, writes a grid OBJ of about N triangles and measures, each in a fresh
// process and the fastest of R runs (3 unless told):
//   (a) a bare read of the file by the Open Asset Import Library, no post-processing;
//   (h) Scenova's loadScene with the library reading in the same process;
//   (l) the same as (h) with the heap asking for large pages, as the reader program's does;
//   (r) Scenova's loadScene through the reader program, as the add-on reads.
// It prints the wall-clock and processor times (the add-on's and the reader's together; a
// shared machine disturbs them less), what the reader program costs against the read in the
// add-on's process (r - h) and against the same read with the reader's heap (r - l, the
// handover's own cost), both against the bare read, the peak memory of the add-on's process in
// (h) and in (r), the reader program's own peak in (r), and the machine's load averages at the
// start and the end.
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "BenchMeshes.hpp"
#include "ChildMeasurement.hpp"
#include "SceneReaderProcess.hpp"
#include "scene/ImportSession.hpp"
#include "scene/SceneReading.hpp"

namespace {

using benchClock = std::chrono::steady_clock;

struct measured {
    bool ok = false;
    double seconds = 0.0;
    double cpuSeconds = 0.0;     // the measuring process's and the reader program's together
    long selfKilobytes = 0;      // the measuring process's peak
    long childrenKilobytes = 0;  // the peak of the processes it started (the reader program)
};

double secondsSince(benchClock::time_point start) { return std::chrono::duration<double>(benchClock::now() - start).count(); }

double cpuSecondsOf(const rusage& usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Prints the seconds taken, the processor time since `cpuAtStart` (the reader program's included)
// and the peaks.
void printMeasured(double seconds, double cpuAtStart)
{
    rusage self{};
    rusage children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    const double cpu = cpuSecondsOf(self) + cpuSecondsOf(children) - cpuAtStart;
    std::printf("%.6f %.6f %ld %ld\n", seconds, cpu, self.ru_maxrss, children.ru_maxrss);
}

double cpuNow()
{
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    return cpuSecondsOf(self);
}

int measureBare(const char* file)
{
    const double cpu = cpuNow();
    const auto start = benchClock::now();
    Assimp::Importer importer;
    const bool read = importer.ReadFile(file, 0) != nullptr;
    printMeasured(secondsSince(start), cpu);
    return read ? 0 : 1;
}

int measureLoad(const char* file, bool inProcess)
{
    if (inProcess) {
        FbxSetReaderFactory([] { return FbxMakeLibraryReader(); });
    }
    importSession session;
    const double cpu = cpuNow();
    const auto start = benchClock::now();
    const bool read = loadScene(session, unicodeBuffer(GS::UniString(file)));
    printMeasured(secondsSince(start), cpu);
    return read ? 0 : 1;
}

// Runs this program again with the arguments (from the benchmarks' launcher, so that its peaks
// are its own) and reads what it printed. With `largePages`, the child's heap asks for large
// pages, as the reader program's does.
measured measureLoadInChild(const std::vector<std::string>& arguments, bool largePages = false)
{
    measured result;
    childMeasurement run;
    const std::string printed =
        runThisProgram(arguments, largePages ? std::vector<std::string>{"GLIBC_TUNABLES=glibc.malloc.hugetlb=1"} : std::vector<std::string>{}, run);
    if (!run.ok) {
        return result;
    }
    result.ok = std::sscanf(printed.c_str(), "%lf %lf %ld %ld", &result.seconds, &result.cpuSeconds, &result.selfKilobytes,
                            &result.childrenKilobytes) == 4;
    return result;
}

measured bestOf(const measured& a, const measured& b)
{
    if (!a.ok || !b.ok) {
        return a.ok ? a : b;
    }
    return measured{true, std::min(a.seconds, b.seconds), std::min(a.cpuSeconds, b.cpuSeconds),
                    std::max(a.selfKilobytes, b.selfKilobytes), std::max(a.childrenKilobytes, b.childrenKilobytes)};
}

double megabytes(long kilobytes) { return double(kilobytes) / 1024.0; }

void printLoad(const char* when)
{
    double load[3] = {};
    if (getloadavg(load, 3) == 3) {
        std::printf("load averages at the %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
    }
}

const char* const usage = "usage: reader_bench [--sizes N,N,...] [--repeat R] [--folder DIR] [--help]\n";

// Reads the options; false when one is not known, has no value or a value that does not fit.
bool readOptions(int argc, char** argv, std::vector<long>& sizes, int& repeats, std::filesystem::path& folder)
{
    try {
        for (int index = 1; index < argc; index += 2) {
            const std::string option = argv[index];
            if (index + 1 >= argc) {
                return false;
            }
            const std::string value = argv[index + 1];
            if (option == "--sizes") {
                sizes.clear();
                std::stringstream list(value);
                for (std::string item; std::getline(list, item, ',');) {
                    sizes.push_back(std::stol(item));
                }
            } else if (option == "--repeat") {
                repeats = std::max(1, std::stoi(value));
            } else if (option == "--folder") {
                folder = value;
            } else {
                return false;
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    return !sizes.empty() && std::all_of(sizes.begin(), sizes.end(), [](long size) { return size > 0; });
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--measure") == 0) {
        const std::string what = argv[2];
        return what == "bare" ? measureBare(argv[3]) : measureLoad(argv[3], what == "here");
    }
    // Asked for, the usage is the answer: on standard output, and the run ends well.
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--help") == 0 || std::strcmp(argv[index], "-h") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
    }
    std::vector<long> sizes = {10000, 100000, 1000000};
    int repeats = 3;
    std::filesystem::path folder = std::filesystem::temp_directory_path();
    if (!readOptions(argc, argv, sizes, repeats, folder)) {
        std::fputs(usage, stderr);
        return 2;
    }
    printLoad("start");
    std::printf("%10s | %6s %6s | %6s %6s %6s | %6s %6s | %6s %6s %6s %6s | %7s %7s | %7s %7s\n", "triangles", "a: s",
                "cpu", "h: s", "cpu", "MB", "l: s", "cpu", "r: s", "cpu", "MB", "rdr MB", "(r-h)/a", "cpu", "(r-l)/a",
                "cpu");
    for (long size : sizes) {
        const std::filesystem::path file = folder / ("reader_bench-" + std::to_string(getpid()) + "-" + std::to_string(size) + ".obj");
        const long triangles = writeBenchMesh(benchShape::grid, benchFormat::obj, size, file);
        measured bare, here, hereLarge, reader;
        for (int run = 0; run < repeats; ++run) {
            bare = bestOf(bare, measureLoadInChild({"--measure", "bare", file.string()}));
            here = bestOf(here, measureLoadInChild({"--measure", "here", file.string()}));
            hereLarge = bestOf(hereLarge, measureLoadInChild({"--measure", "here", file.string()}, true));
            reader = bestOf(reader, measureLoadInChild({"--measure", "reader", file.string()}));
        }
        std::filesystem::remove(file);
        if (!bare.ok || !here.ok || !hereLarge.ok || !reader.ok) {
            std::printf("%10ld | measurement failed\n", triangles);
            continue;
        }
        auto percentOfBare = [&](double seconds, double cpuSeconds, double (&shares)[2]) {
            shares[0] = 100.0 * (reader.seconds - seconds) / bare.seconds;
            shares[1] = 100.0 * (reader.cpuSeconds - cpuSeconds) / bare.cpuSeconds;
        };
        double againstHere[2];
        double againstLarge[2];
        percentOfBare(here.seconds, here.cpuSeconds, againstHere);
        percentOfBare(hereLarge.seconds, hereLarge.cpuSeconds, againstLarge);
        std::printf("%10ld | %6.3f %6.3f | %6.3f %6.3f %6.1f | %6.3f %6.3f | %6.3f %6.3f %6.1f %6.1f | %6.1f%% %6.1f%% | %6.1f%% "
                    "%6.1f%%\n",
                    triangles, bare.seconds, bare.cpuSeconds, here.seconds, here.cpuSeconds, megabytes(here.selfKilobytes),
                    hereLarge.seconds, hereLarge.cpuSeconds, reader.seconds, reader.cpuSeconds,
                    megabytes(reader.selfKilobytes), megabytes(reader.childrenKilobytes), againstHere[0], againstHere[1],
                    againstLarge[0], againstLarge[1]);
        std::fflush(stdout);
    }
    printLoad("end");
    return 0;
}
