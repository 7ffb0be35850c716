// scene_bench [--shape grid|sphere|both] [--sizes N,N,...] [--repeat R] [--folder DIR]
//
// For each size, writes an OBJ mesh of about N triangles and measures, each in a fresh process:
//   (a) a bare read of the file by the Open Asset Import Library, no post-processing;
//   (b) Scenova's loadScene plus convertMeshes of the whole scene.
// Each is run R times (3 unless told), taking turns; the shortest time and the largest peak
// memory count. It prints the times, the peak memory and the ratio b/a, and the time per
// triangle of (b) at each size against the one before.
#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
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

double secondsSince(benchClock::time_point start) { return std::chrono::duration<double>(benchClock::now() - start).count(); }

int measureBareRead(const char* file)
{
    const auto start = benchClock::now();
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(file, 0);
    const double seconds = secondsSince(start);
    if (!scene) {
        std::fprintf(stderr, "bare read failed: %s\n", importer.GetErrorString());
        return 1;
    }
    std::printf("%.6f\n", seconds);
    return 0;
}

int measureScenova(const char* file)
{
    importSession session;
    const auto start = benchClock::now();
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
    if (session.data.meshes.empty()) {
        std::fprintf(stderr, "nothing was converted\n");
        return 1;
    }
    std::printf("%.6f\n", seconds);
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
    return childMeasurement{true, std::min(a.seconds, b.seconds), std::max(a.peakKilobytes, b.peakKilobytes)};
}

void benchShapeAt(benchShape shape, const std::vector<long>& sizes, int repeats, const std::filesystem::path& folder)
{
    std::printf("\n%s: time in seconds, peak memory in MB\n", shapeName(shape));
    std::printf("%10s | %9s %8s | %9s %8s | %8s %8s | %s\n", "triangles", "a: time", "a: peak", "b: time", "b: peak", "b/a time",
                "b/a peak", "b: us/triangle (vs previous)");
    double previousPerTriangle = 0.0;
    for (long size : sizes) {
        const std::filesystem::path file = folder / (std::string(shapeName(shape)) + "-" + std::to_string(size) + ".obj");
        const long triangles = writeBenchMesh(shape, size, file);
        childMeasurement bare, scenova;
        for (int run = 0; run < repeats; ++run) {
            bare = bestOf(bare, measureInChild({"--measure", "bare", file.string()}));
            scenova = bestOf(scenova, measureInChild({"--measure", "scenova", file.string()}));
        }
        std::filesystem::remove(file);
        if (!bare.ok || !scenova.ok) {
            std::printf("%10ld | measurement failed\n", triangles);
            continue;
        }
        const double perTriangle = scenova.seconds / double(triangles) * 1e6;
        char growth[32] = "";
        if (previousPerTriangle > 0.0) {
            std::snprintf(growth, sizeof growth, " (x%.2f)", perTriangle / previousPerTriangle);
        }
        std::printf("%10ld | %9.3f %8.1f | %9.3f %8.1f | %8.2f %8.2f | %.3f%s\n", triangles, bare.seconds,
                    double(bare.peakKilobytes) / 1024.0, scenova.seconds, double(scenova.peakKilobytes) / 1024.0,
                    scenova.seconds / bare.seconds, double(scenova.peakKilobytes) / double(bare.peakKilobytes), perTriangle,
                    growth);
        std::fflush(stdout);
        previousPerTriangle = perTriangle;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--measure") == 0) {
        return std::strcmp(argv[2], "bare") == 0 ? measureBareRead(argv[3]) : measureScenova(argv[3]);
    }
    std::vector<long> sizes = {10000, 100000, 1000000};
    std::vector<benchShape> shapes = {benchShape::grid, benchShape::sphere};
    int repeats = 3;
    std::filesystem::path folder = std::filesystem::temp_directory_path();
    for (int index = 1; index + 1 < argc; index += 2) {
        const std::string option = argv[index];
        const std::string value = argv[index + 1];
        if (option == "--sizes") {
            sizes = parseSizes(value.c_str());
        } else if (option == "--shape") {
            shapes = value == "grid" ? std::vector{benchShape::grid} : value == "sphere" ? std::vector{benchShape::sphere} : shapes;
        } else if (option == "--repeat") {
            repeats = std::max(1, std::stoi(value));
        } else if (option == "--folder") {
            folder = value;
        } else {
            std::fprintf(stderr, "usage: scene_bench [--shape grid|sphere|both] [--sizes N,N,...] [--repeat R] [--folder DIR]\n");
            return 2;
        }
    }
    for (benchShape shape : shapes) {
        benchShapeAt(shape, sizes, repeats, folder);
    }
    return 0;
}
