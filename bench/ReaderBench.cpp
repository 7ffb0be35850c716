// reader_bench [--sizes N,N,...] [--repeat R] [--folder DIR]
//
// What reading a scene in the reader program costs against reading it in the add-on's own
// process. For each size, writes a grid OBJ of about N triangles and measures, each in a fresh
// process and the fastest of R runs (3 unless told):
//   (a) a bare read of the file by the Open Asset Import Library, no post-processing;
//   (h) Scenova's loadScene with the library reading in the same process;
//   (r) Scenova's loadScene through the reader program, as the add-on reads.
// It prints the times, the handover's cost (r - h) against the bare read, the peak memory of
// the add-on's process in (h) and in (r), and the reader program's own peak in (r).
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <sys/resource.h>
#include <sys/wait.h>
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
#include "SceneReaderProcess.hpp"
#include "scene/ImportSession.hpp"
#include "scene/SceneReading.hpp"

namespace {

using benchClock = std::chrono::steady_clock;

struct measured {
    bool ok = false;
    double seconds = 0.0;
    long selfKilobytes = 0;      // the measuring process's peak
    long childrenKilobytes = 0;  // the peak of the processes it started (the reader program)
};

double secondsSince(benchClock::time_point start) { return std::chrono::duration<double>(benchClock::now() - start).count(); }

void printMeasured(double seconds)
{
    rusage self{};
    rusage children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    std::printf("%.6f %ld %ld\n", seconds, self.ru_maxrss, children.ru_maxrss);
}

int measureBare(const char* file)
{
    const auto start = benchClock::now();
    Assimp::Importer importer;
    const bool read = importer.ReadFile(file, 0) != nullptr;
    printMeasured(secondsSince(start));
    return read ? 0 : 1;
}

int measureLoad(const char* file, bool inProcess)
{
    if (inProcess) {
        FbxSetReaderFactory([] { return FbxMakeLibraryReader(); });
    }
    importSession session;
    const auto start = benchClock::now();
    const bool read = loadScene(session, unicodeBuffer(GS::UniString(file)));
    printMeasured(secondsSince(start));
    return read ? 0 : 1;
}

// Runs this program again with the arguments and reads what it printed.
measured measureInChild(const std::vector<std::string>& arguments)
{
    measured result;
    int channel[2];
    if (pipe(channel) != 0) {
        return result;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(channel[1], STDOUT_FILENO);
        close(channel[0]);
        close(channel[1]);
        std::vector<char*> argv{const_cast<char*>("/proc/self/exe")};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        std::_Exit(127);
    }
    close(channel[1]);
    char text[128] = {};
    const ssize_t length = child > 0 ? read(channel[0], text, sizeof text - 1) : -1;
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || length <= 0) {
        return result;
    }
    result.ok = std::sscanf(text, "%lf %ld %ld", &result.seconds, &result.selfKilobytes, &result.childrenKilobytes) == 3;
    return result;
}

measured bestOf(const measured& a, const measured& b)
{
    if (!a.ok || !b.ok) {
        return a.ok ? a : b;
    }
    return measured{true, std::min(a.seconds, b.seconds), std::max(a.selfKilobytes, b.selfKilobytes),
                    std::max(a.childrenKilobytes, b.childrenKilobytes)};
}

double megabytes(long kilobytes) { return double(kilobytes) / 1024.0; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--measure") == 0) {
        const std::string what = argv[2];
        return what == "bare" ? measureBare(argv[3]) : measureLoad(argv[3], what == "here");
    }
    std::vector<long> sizes = {10000, 100000, 1000000};
    int repeats = 3;
    std::filesystem::path folder = std::filesystem::temp_directory_path();
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string option = argv[index];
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
            std::fprintf(stderr, "usage: reader_bench [--sizes N,N,...] [--repeat R] [--folder DIR]\n");
            return 2;
        }
    }
    std::printf("%10s | %7s | %7s %9s | %7s %9s %9s | %8s %8s\n", "triangles", "a: s", "h: s", "h: MB", "r: s",
                "r: MB", "reader MB", "r-h: s", "(r-h)/a");
    for (long size : sizes) {
        const std::filesystem::path file = folder / ("reader_bench-" + std::to_string(getpid()) + "-" + std::to_string(size) + ".obj");
        const long triangles = writeBenchMesh(benchShape::grid, size, file);
        measured bare, here, reader;
        for (int run = 0; run < repeats; ++run) {
            bare = bestOf(bare, measureInChild({"--measure", "bare", file.string()}));
            here = bestOf(here, measureInChild({"--measure", "here", file.string()}));
            reader = bestOf(reader, measureInChild({"--measure", "reader", file.string()}));
        }
        std::filesystem::remove(file);
        if (!bare.ok || !here.ok || !reader.ok) {
            std::printf("%10ld | measurement failed\n", triangles);
            continue;
        }
        const double handover = reader.seconds - here.seconds;
        std::printf("%10ld | %7.3f | %7.3f %9.1f | %7.3f %9.1f %9.1f | %8.3f %7.1f%%\n", triangles, bare.seconds,
                    here.seconds, megabytes(here.selfKilobytes), reader.seconds, megabytes(reader.selfKilobytes),
                    megabytes(reader.childrenKilobytes), handover, 100.0 * handover / bare.seconds);
        std::fflush(stdout);
    }
    return 0;
}
