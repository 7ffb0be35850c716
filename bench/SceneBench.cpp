// scene_bench [--shape grid|sphere|both] [--sizes N,N,...] [--repeat R] [--folder DIR] [--hostsim FILE]
//
// For each size, writes an OBJ mesh of about N triangles and measures, each in a fresh process:
//   (a) a bare read of the file by the Open Asset Import Library, no post-processing;
//   (b) Scenova's loadScene plus convertMeshes of the whole scene;
//   (c) the whole import as a user runs it: `hostsim import FILE` with the standard answers (the
//       dialog ends with OK on the default settings) into a fresh library, preference and data
//       folder, timed from the start of hostsim to its end. This includes the import command's
//       fixed one-second pause while its process window shows, during which the reader program
//       already reads the file.
// Each is run R times (3 unless told), taking turns; the shortest time and the largest peak
// memory count. It prints the times, the peak memory and the ratios b/a and c/a, the import's
// own time beyond the pause against the read ((c - 1 s) / a), the ratios of processor time (which
// a loaded machine disturbs less, and which the pause does not use), and the time per triangle of
// (b) and of (c) without the pause at each size against the one before. The machine's load
// averages are printed at the start and at the end. The folder for the scene files (--folder,
// the temporary folder unless told) is made when it does not exist.
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "BenchMeshes.hpp"
#include "ChildMeasurement.hpp"
#include "FbxScene.hpp"
#include "scene/ImportSession.hpp"
#include "scene/MeshConversion.hpp"
#include "scene/SceneItems.hpp"
#include "scene/SceneReading.hpp"

namespace {

using benchClock = std::chrono::steady_clock;

// The import command waits this long while its process window shows.
constexpr double importPauseSeconds = 1.0;

double secondsSince(benchClock::time_point start) { return std::chrono::duration<double>(benchClock::now() - start).count(); }

// The processor time of this process so far, with that of the child processes it has waited for
// (a scene read by a reader program of its own counts).
double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9 + double(children.ru_utime.tv_sec + children.ru_stime.tv_sec) +
           double(children.ru_utime.tv_usec + children.ru_stime.tv_usec) / 1e6;
}

int measureBareRead(const char* file)
{
    const auto start = benchClock::now();
    const double startCpu = processorSeconds();
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(file, 0);
    const double seconds = secondsSince(start);
    const double cpuSeconds = processorSeconds() - startCpu;
    if (!scene) {
        std::fprintf(stderr, "bare read failed: %s\n", importer.GetErrorString());
        return 1;
    }
    std::printf("%.6f %.6f\n", seconds, cpuSeconds);
    return 0;
}

int measureScenova(const char* file)
{
    importSession session;
    const auto start = benchClock::now();
    const double startCpu = processorSeconds();
    if (!loadScene(session, unicodeBuffer(GS::UniString(file)))) {
        std::fprintf(stderr, "loadScene failed\n");
        return 1;
    }
    collectMeshNodes(session, nullptr);
    applyImportUnits(session, false);
    transform3D none;
    identity(none);
    convertMeshes(session, session.fbxScene->GetRootNode(), none);
    const double seconds = secondsSince(start);
    const double cpuSeconds = processorSeconds() - startCpu;
    if (session.data.meshes.empty()) {
        std::fprintf(stderr, "nothing was converted\n");
        return 1;
    }
    std::printf("%.6f %.6f\n", seconds, cpuSeconds);
    return 0;
}

std::vector<long> parseSizes(const char* text)
{
    std::vector<long> sizes;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        sizes.push_back(std::stol(item));
    }
    return sizes;
}

// The best of several runs: the shortest time, the largest peak.
childMeasurement bestOf(const childMeasurement& a, const childMeasurement& b)
{
    if (!a.ok || !b.ok) {
        return a.ok ? a : b;
    }
    return childMeasurement{true, std::min(a.seconds, b.seconds), std::min(a.cpuSeconds, b.cpuSeconds),
                            std::max(a.peakKilobytes, b.peakKilobytes)};
}

bool holdsFile(const std::filesystem::path& folder, const std::string& name)
{
    std::error_code ec;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && entry != std::filesystem::recursive_directory_iterator(); entry.increment(ec)) {
        if (entry->path().filename() == name) {
            return true;
        }
    }
    return false;
}

// One whole import by hostsim into folders of its own; it counts only when the part's 3D script
// was written.
childMeasurement measureWholeImport(const std::string& hostsim, const std::filesystem::path& scene,
                                    const std::filesystem::path& folder)
{
    std::string pattern = (folder / "scene_bench-import-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    const std::filesystem::path work = pattern;
    childMeasurement result = measureProgram(hostsim, {"import", scene.string(), "--library", (work / "library").string(),
                                                       "--prefs", (work / "prefs").string(), "--data",
                                                       (work / "data").string()});
    result.ok = result.ok && holdsFile(work / "library", "3d.gdl");
    std::error_code ec;
    std::filesystem::remove_all(work, ec);
    return result;
}

double megabytes(const childMeasurement& measurement) { return double(measurement.peakKilobytes) / 1024.0; }

// " (x1.23)" against the figure of the size before, when there is one.
std::string growthText(double perTriangle, double previous)
{
    char text[32] = "";
    if (previous > 0.0) {
        std::snprintf(text, sizeof text, " (x%.2f)", perTriangle / previous);
    }
    return text;
}

void printLoad(const char* when)
{
    double load[3] = {};
    if (getloadavg(load, 3) == 3) {
        std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
    }
}

struct benchSetup {
    std::vector<long> sizes;
    int repeats = 3;
    std::filesystem::path folder;
    std::string hostsim;
};

void benchShapeAt(benchShape shape, const benchSetup& setup)
{
    std::printf("\n%s: time in seconds, peak memory in MB; cpu: processor time (the pause uses none)\n", shapeName(shape));
    std::printf("%10s | %7s %6s | %7s %6s | %7s %6s | %5s %5s %5s | %5s %5s %7s %5s | %s\n", "triangles", "a: time", "a: MB",
                "b: time", "b: MB", "c: time", "c: MB", "b/a", "b/a", "b/a", "c/a", "c/a", "(c-1)/a", "c/a",
                "us/triangle: b, c-1 (vs previous)");
    std::printf("%10s | %7s %6s | %7s %6s | %7s %6s | %5s %5s %5s | %5s %5s %7s %5s |\n", "", "", "", "", "", "", "", "time",
                "cpu", "peak", "time", "peak", "time", "cpu");
    double previousRead = 0.0;
    double previousImport = 0.0;
    for (long size : setup.sizes) {
        const std::filesystem::path file =
            setup.folder / (std::string(shapeName(shape)) + "-" + std::to_string(size) + ".obj");
        const long triangles = writeBenchMesh(shape, size, file);
        if (triangles == 0) {
            std::printf("%10ld | the scene file could not be written\n", size);
            continue;
        }
        childMeasurement bare, scenova, whole;
        for (int run = 0; run < setup.repeats; ++run) {
            bare = bestOf(bare, measureInChild({"--measure", "bare", file.string()}));
            scenova = bestOf(scenova, measureInChild({"--measure", "scenova", file.string()}));
            whole = bestOf(whole, measureWholeImport(setup.hostsim, file, setup.folder));
        }
        std::filesystem::remove(file);
        if (!bare.ok || !scenova.ok || !whole.ok) {
            std::printf("%10ld | measurement failed:%s%s%s\n", triangles, bare.ok ? "" : " a", scenova.ok ? "" : " b",
                        whole.ok ? "" : " c");
            continue;
        }
        const double importWork = whole.seconds - importPauseSeconds;
        const double readPerTriangle = scenova.seconds / double(triangles) * 1e6;
        const double importPerTriangle = importWork / double(triangles) * 1e6;
        std::printf("%10ld | %7.3f %6.1f | %7.3f %6.1f | %7.3f %6.1f | %5.2f %5.2f %5.2f | %5.2f %5.2f %7.2f %5.2f | %.3f%s, "
                    "%.3f%s\n",
                    triangles, bare.seconds, megabytes(bare), scenova.seconds, megabytes(scenova), whole.seconds,
                    megabytes(whole), scenova.seconds / bare.seconds, scenova.cpuSeconds / bare.cpuSeconds,
                    megabytes(scenova) / megabytes(bare), whole.seconds / bare.seconds, megabytes(whole) / megabytes(bare),
                    importWork / bare.seconds, whole.cpuSeconds / bare.cpuSeconds, readPerTriangle,
                    growthText(readPerTriangle, previousRead).c_str(), importPerTriangle,
                    growthText(importPerTriangle, previousImport).c_str());
        std::fflush(stdout);
        previousRead = readPerTriangle;
        previousImport = importPerTriangle;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--measure") == 0) {
        return std::strcmp(argv[2], "bare") == 0 ? measureBareRead(argv[3]) : measureScenova(argv[3]);
    }
    benchSetup setup;
    setup.sizes = {10000, 100000, 1000000};
    setup.folder = std::filesystem::temp_directory_path();
    setup.hostsim = QB_HOSTSIM;
    std::vector<benchShape> shapes = {benchShape::grid, benchShape::sphere};
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string option = argv[index];
        const std::string value = argv[index + 1];
        if (option == "--sizes") {
            setup.sizes = parseSizes(value.c_str());
        } else if (option == "--shape") {
            shapes = value == "grid" ? std::vector{benchShape::grid} : value == "sphere" ? std::vector{benchShape::sphere} : shapes;
        } else if (option == "--repeat") {
            setup.repeats = std::max(1, std::stoi(value));
        } else if (option == "--folder") {
            setup.folder = value;
        } else if (option == "--hostsim") {
            setup.hostsim = value;
        } else {
            std::fprintf(stderr, "usage: scene_bench [--shape grid|sphere|both] [--sizes N,N,...] [--repeat R] [--folder DIR] "
                                 "[--hostsim FILE]\n");
            return 2;
        }
    }
    // The scene files go into the folder, which is made when it does not exist yet.
    std::error_code folderError;
    std::filesystem::create_directories(setup.folder, folderError);
    if (!std::filesystem::is_directory(setup.folder, folderError)) {
        std::fprintf(stderr, "scene_bench: %s: not a folder and cannot be made one%s%s\n", setup.folder.c_str(),
                     folderError ? ": " : "", folderError ? folderError.message().c_str() : "");
        return 2;
    }
    printLoad("at start");
    for (benchShape shape : shapes) {
        benchShapeAt(shape, setup);
    }
    printLoad("at end");
    return 0;
}
