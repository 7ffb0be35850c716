// scene_bench [--case grid,sphere,formats,objects,textures,polygon,small] [--sizes N,N,...] [--formats obj,fbx,dae,3ds]
//             [--naming distinct|shared|both] [--repeat R] [--folder DIR] [--hostsim FILE] [--force-triangulation]
//
// Writes scenes of growing size and measures, each in a fresh process:
//   (a) a bare read of the file by the Open Asset Import Library, no post-processing;
//   (b) for the meshes, Scenova's loadScene plus convertMeshes of the whole scene;
//   (c) the whole import as a user runs it: `hostsim import FILE` with the standard answers (the
//       dialog ends with OK on the default settings) into a fresh library, preference and data
//       folder, timed from the start of hostsim to its end. This includes the import command's
//       fixed one-second pause while its process window shows, during which the reader program
//       already reads the file. Of (c), the add-on's process (hostsim) and the reader program are
//       measured apart: each one's processor time and peak memory.
// The cases (a comma-separated list; grid and sphere unless told):
//   grid, sphere: one mesh of N triangles (10,000, 100,000 and 1,000,000 unless told), in each
//                 format of --formats (OBJ unless told);
//   formats:      the grid of 1,000,000 triangles unless told, in OBJ, FBX, DAE and 3DS unless told
//                 (3DS holds 65,535 vertices in a mesh, so a large grid is many meshes);
//   objects:      N small objects (100, 1,000, 5,000, 10,000 and 50,000 unless told), each a cube of
//                 12 triangles with its own "o" and its own material, in OBJ;
//   textures:     the same with N textured materials (1,000 and 10,000 unless told), each texture a
//                 small PNG of its own: with distinct file names, and all named diffuse.png in
//                 folders of their own (--naming);
//   polygon:      one face of N corners (10,000, 100,000 and 1,000,000 unless told), a circle, a
//                 star, a comb, and two outlines with no ear (a line and a zig-zag, each run three
//                 times over), in OBJ; besides (a) and (c), the processor time of the face's split
//                 (its triangles and their inner edges) per corner, timed alone on the corners the
//                 conversion placed;
//   small:        N small faces in one OBJ mesh, each with corners of its own: twisted quads
//                 (500,000 unless told) and concave stars of twenty corners (100,000 unless told);
//                 besides (a) and (c), the processor time of the split per face (each face's
//                 triangles and their inner edges, one face after the other as the conversion
//                 splits them), timed alone on the corners the conversion placed.
// With --force-triangulation, every import (b and c) has the import option Force Triangulation
// on, and the split timed for a face (or the small faces) is the scene platform's triangulation of
// the mesh as read.
// Each is run R times (3 unless told), taking turns; the shortest time and the largest peak
// memory count. A row gives (a), (b) and (c), the ratios b/a, c/a and (c - 1 s)/a (the import's
// own work against the read), c/a in processor time (which a loaded machine disturbs less, and
// which the pause does not use), the add-on's processor time and peak, the reader's peak, the
// add-on's peak against the reader's, and per item (triangle, object or texture) the time of (c)
// without the pause and the add-on's processor time, against the size before. A failed import is reported with how hostsim ended and the errors it showed. The
// machine's load averages are printed at the start and at the end. The folder for the scene files
// (--folder, the temporary folder unless told) is made when it does not exist.
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "BenchMeshes.hpp"
#include "BenchPolygons.hpp"
#include "BenchSmallPolygons.hpp"
#include "BenchScenes.hpp"
#include "ChildMeasurement.hpp"
#include "FbxScene.hpp"
#include "FbxMesh.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"
#include "scene/MeshConversion.hpp"
#include "scene/SceneItems.hpp"
#include "scene/SceneReading.hpp"

namespace {

namespace fs = std::filesystem;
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

// The child's measurement is made with the import option Force Triangulation on.
constexpr const char* forceTriangulationOption = "--force-triangulation";

bool load(importSession& session, const char* file)
{
    if (!loadScene(session, unicodeBuffer(GS::UniString(file)))) {
        std::fprintf(stderr, "loadScene failed\n");
        return false;
    }
    return true;
}

// Loads the scene as the import does and converts its meshes; false, with the reason on standard
// error, when nothing was converted.
bool loadAndConvert(importSession& session, const char* file, bool triangulated)
{
    session.prefs->set(prefKey::forceTriangulation, triangulated ? 1 : 0);
    if (!load(session, file)) {
        return false;
    }
    collectMeshNodes(session, nullptr);
    applyImportUnits(session, false);
    transform3D none;
    identity(none);
    convertMeshes(session, session.fbxScene->GetRootNode(), none);
    if (session.data.meshes.empty()) {
        std::fprintf(stderr, "nothing was converted\n");
        return false;
    }
    return true;
}

int measureScenova(const char* file, bool triangulated)
{
    importSession session;
    const auto start = benchClock::now();
    const double startCpu = processorSeconds();
    if (!loadAndConvert(session, file, triangulated)) {
        return 1;
    }
    std::printf("%.6f %.6f\n", secondsSince(start), processorSeconds() - startCpu);
    return 0;
}

FbxMesh* firstMesh(FbxNode* node)
{
    if (node == nullptr || node->GetMesh() != nullptr) {
        return node ? node->GetMesh() : nullptr;
    }
    for (int child = 0; child < node->GetChildCount(); ++child) {
        if (FbxMesh* mesh = firstMesh(node->GetChild(child))) {
            return mesh;
        }
    }
    return nullptr;
}

// With Force Triangulation, a scene of one face: the scene platform's triangulation of its mesh as
// read, as the conversion asks for it.
int measureTriangulation(const char* file)
{
    importSession session;
    if (!load(session, file)) {
        return 1;
    }
    FbxMesh* mesh = firstMesh(session.fbxScene->GetRootNode());
    if (mesh == nullptr) {
        std::fprintf(stderr, "the scene holds no mesh\n");
        return 1;
    }
    const auto start = benchClock::now();
    const double startCpu = processorSeconds();
    FbxGeometryConverter(session.fbxManager.get()).Triangulate(mesh, true, false);
    const double seconds = secondsSince(start), cpuSeconds = processorSeconds() - startCpu;
    if (mesh->GetPolygonCount() <= 1) {
        std::fprintf(stderr, "the face was not split\n");
        return 1;
    }
    std::printf("%.6f %.6f\n", seconds, cpuSeconds);
    return 0;
}

// For a scene of one face, which the conversion must have split (a split face gains inner edges
// beside its sides): the split alone, again, on the face's corners as the conversion placed them.
int measureSplit(const char* file, bool triangulated)
{
    if (triangulated) {
        return measureTriangulation(file);
    }
    importSession session;
    if (!loadAndConvert(session, file, false)) {
        return 1;
    }
    const meshRecord& face = session.data.meshes.front();
    if (face.edges.size() <= face.vertices.size()) {
        std::fprintf(stderr, "the face was not split\n");
        return 1;
    }
    faceToSplit again(face.vertices);
    const auto start = benchClock::now();
    const double startCpu = processorSeconds();
    again.split(session);
    std::printf("%.6f %.6f\n", secondsSince(start), processorSeconds() - startCpu);
    return 0;
}

// For a scene of small faces of that many corners each, which the conversion placed in one mesh
// with corners of their own: the split of each face alone, again, on its corners as the conversion
// placed them.
int measureSmallSplits(const char* file, int corners, bool triangulated)
{
    if (triangulated) {
        return measureTriangulation(file);
    }
    importSession session;
    if (!loadAndConvert(session, file, false)) {
        return 1;
    }
    const meshRecord& mesh = session.data.meshes.front();
    smallFacesToSplit again(mesh.vertices, corners);
    if (session.data.meshes.size() != 1 || again.count() * size_t(corners) * 3 != mesh.vertices.size()) {
        std::fprintf(stderr, "the faces are not in one mesh with corners of their own\n");
        return 1;
    }
    const auto start = benchClock::now();
    const double startCpu = processorSeconds();
    again.splitEach(session);
    std::printf("%.6f %.6f\n", secondsSince(start), processorSeconds() - startCpu);
    return 0;
}

template <class Item>
std::vector<Item> parseList(const std::string& text, Item (*parse)(const std::string&))
{
    std::vector<Item> items;
    std::stringstream list(text);
    for (std::string item; std::getline(list, item, ',');) {
        items.push_back(parse(item));
    }
    return items;
}

long parseSize(const std::string& text) { return std::stol(text); }
std::string parseName(const std::string& text) { return text; }

benchFormat parseFormat(const std::string& text)
{
    for (benchFormat format : {benchFormat::obj, benchFormat::fbx, benchFormat::dae, benchFormat::threeDs}) {
        if (text == formatName(format)) {
            return format;
        }
    }
    throw std::invalid_argument("no format " + text);
}

// The whole import, with the add-on's process and the reader program apart.
struct importMeasurement {
    childMeasurement whole;
    double addOnCpu = 0.0;
    long addOnKilobytes = 0;
    double readerCpu = 0.0;
    long readerKilobytes = 0;
};

// The best of several runs: the shortest time, the largest peak.
childMeasurement bestOf(const childMeasurement& a, const childMeasurement& b)
{
    if (!a.ok || !b.ok) {
        return a.ok ? a : b;
    }
    return childMeasurement{true, std::min(a.seconds, b.seconds), std::min(a.cpuSeconds, b.cpuSeconds),
                            std::max(a.peakKilobytes, b.peakKilobytes), ""};
}

importMeasurement bestOf(const importMeasurement& a, const importMeasurement& b)
{
    if (!a.whole.ok || !b.whole.ok) {
        return a.whole.ok ? a : b;
    }
    return importMeasurement{bestOf(a.whole, b.whole), std::min(a.addOnCpu, b.addOnCpu),
                             std::max(a.addOnKilobytes, b.addOnKilobytes), std::min(a.readerCpu, b.readerCpu),
                             std::max(a.readerKilobytes, b.readerKilobytes)};
}

bool holdsFile(const fs::path& folder, const std::string& name)
{
    std::error_code ec;
    for (auto entry = fs::recursive_directory_iterator(folder, ec); !ec && entry != fs::recursive_directory_iterator();
         entry.increment(ec)) {
        if (entry->path().filename() == name) {
            return true;
        }
    }
    return false;
}

// What hostsim showed of a failed import: its errors and alerts, the last few of them.
std::string importErrors(const fs::path& output)
{
    std::ifstream in(output);
    std::vector<std::string> shown;
    for (std::string line; std::getline(in, line);) {
        if (line.find("ERROR") != std::string::npos || line.rfind("[alert]", 0) == 0 || line.rfind("hostsim:", 0) == 0) {
            shown.push_back(line);
        }
    }
    std::string text;
    for (size_t index = shown.size() > 4 ? shown.size() - 4 : 0; index < shown.size(); ++index) {
        text += "\n             " + shown[index];
    }
    return text;
}

struct benchSetup {
    std::vector<std::string> cases = {"grid", "sphere"};
    std::vector<long> sizes;  // empty: each case's own
    std::vector<benchFormat> formats;  // empty: each case's own
    std::vector<textureNaming> namings = {textureNaming::distinct, textureNaming::shared};
    int repeats = 3;
    fs::path folder;
    std::string hostsim;
    bool forceTriangulation = false;
};

// One whole import by hostsim into folders of its own; it counts only when the part's 3D script
// was written. The add-on's process and the reader program are measured apart by the usage
// library loaded into hostsim.
importMeasurement measureWholeImport(const benchSetup& setup, const fs::path& scene)
{
    importMeasurement result;
    std::string pattern = (setup.folder / "scene_bench-import-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        result.whole.failure = "cannot make a folder in " + setup.folder.string();
        return result;
    }
    const fs::path work = pattern;
    const fs::path usage = work / "usage";
    std::vector<std::string> arguments = {"import", scene.string(), "--library", (work / "library").string(), "--prefs",
                                          (work / "prefs").string(), "--data", (work / "data").string()};
    if (setup.forceTriangulation) {
        // The dialog's Force Triangulation check box, off in fresh preferences, is clicked on.
        const fs::path script = work / "script.json";
        std::ofstream(script) << R"([{"do": "clickItem", "dialog": 3500, "item": 5}, {"do": "ok"}])";
        arguments.insert(arguments.end(), {"--script", script.string()});
    }
    result.whole = measureProgram(setup.hostsim, arguments,
                                  {"LD_PRELOAD=" QB_USAGE_LIBRARY, "SCENE_BENCH_USAGE=" + usage.string()},
                                  (work / "hostsim.out").string());
    if (result.whole.ok && !holdsFile(work / "library", "3d.gdl")) {
        result.whole.ok = false;
        result.whole.failure = "no 3D script was written";
    }
    if (!result.whole.ok) {
        result.whole.failure += importErrors(work / "hostsim.out");
    }
    std::ifstream usageIn(usage);
    if (result.whole.ok && !(usageIn >> result.addOnCpu >> result.addOnKilobytes >> result.readerCpu >> result.readerKilobytes)) {
        result.whole.ok = false;
        result.whole.failure = "hostsim did not leave its usage";
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    return result;
}

double megabytes(long kilobytes) { return double(kilobytes) / 1024.0; }

// " (x1.23)" against the figure before, when there is one.
std::string growthText(double perItem, double previous)
{
    char text[32] = "";
    if (previous > 0.0) {
        std::snprintf(text, sizeof text, " (x%.2f)", perItem / previous);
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

// One scene of a series: how to write it and what it is.
struct benchScene {
    std::string series;  // the row's name: "grid obj", "objects", "textures diffuse.png" ...
    long size;  // triangles, objects or textured materials
    bool converts;  // whether (b) is measured
    std::string fileName;
    // Writes the scene into the folder; answers the number of items written, 0 when it could not.
    long (*write)(const benchScene& scene, const fs::path& file);
    benchShape shape = benchShape::grid;
    benchFormat format = benchFormat::obj;
    textureNaming naming = textureNaming::none;
    polygonShape polygon = polygonShape::circle;
    smallPolygonShape smallPolygon = smallPolygonShape::quad;
    // The split alone: "split" for a scene of one face, "splits-4" or "splits-20" for small faces
    // of that many corners; null for none.
    const char* splitMeasure = nullptr;
};

long writeMeshScene(const benchScene& scene, const fs::path& file) { return writeBenchMesh(scene.shape, scene.format, scene.size, file); }
long writePolygon(const benchScene& scene, const fs::path& file) { return writeBenchPolygon(scene.polygon, scene.size, file); }
long writeSmallPolygons(const benchScene& scene, const fs::path& file)
{
    return writeBenchSmallPolygons(scene.smallPolygon, scene.size, file);
}
long writeObjects(const benchScene& scene, const fs::path& file)
{
    return writeObjectScene(scene.size, scene.naming, file) > 0 ? scene.size : 0;
}

void printHeader(const char* caseName, bool forceTriangulation)
{
    std::printf("\n%s: time in seconds, peak memory in MB; c: add-on is hostsim's own process, reader the reader program's\n",
                caseName);
    if (forceTriangulation) {
        std::printf("Force Triangulation on (b, c); a face's split is the scene platform's triangulation\n");
    }
    std::printf("%-26s %10s | %7s %6s | %7s %5s | %7s %5s %7s %5s | %7s %7s %7s %5s | %s\n", "scene", "items", "a: time",
                "a: MB", "b: time", "b/a", "c: time", "c/a", "(c-1)/a", "c/a", "add-on", "add-on", "reader", "peak",
                "us per item: c-1, add-on cpu");
    const bool splitTimed = std::strcmp(caseName, "polygon") == 0 || std::strcmp(caseName, "small") == 0;
    std::printf("%-26s %10s | %7s %6s | %7s %5s | %7s %5s %7s %5s | %7s %7s %7s %5s | %s\n", "", "", "", "", "", "", "", "", "",
                "cpu", "cpu s", "MB", "MB", "a-o/r", splitTimed ? "(vs previous); split cpu" : "(vs previous)");
}

// Per series, the figures per item of the size before.
struct previousFigures {
    double importPerItem = 0.0;
    double addOnCpuPerItem = 0.0;
    double splitCpuPerItem = 0.0;
};

void benchOne(const benchScene& scene, const benchSetup& setup, previousFigures& previous)
{
    const fs::path folder = setup.folder / ("scene_bench-" + std::to_string(getpid()) + "-" + std::to_string(scene.size));
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    const fs::path file = folder / scene.fileName;
    const long items = scene.write(scene, file);
    if (items == 0) {
        std::printf("%-26s %10ld | the scene could not be written\n", scene.series.c_str(), scene.size);
        fs::remove_all(folder, ec);
        return;
    }
    childMeasurement bare, scenova, split;
    importMeasurement whole;
    auto measured = [&](const char* what) {
        std::vector<std::string> arguments = {"--measure", what, file.string()};
        if (setup.forceTriangulation) {
            arguments.push_back(forceTriangulationOption);
        }
        return measureInChild(arguments);
    };
    for (int run = 0; run < setup.repeats; ++run) {
        bare = bestOf(bare, measureInChild({"--measure", "bare", file.string()}));
        if (scene.converts) {
            scenova = bestOf(scenova, measured("scenova"));
        }
        if (scene.splitMeasure != nullptr) {
            split = bestOf(split, measured(scene.splitMeasure));
        }
        whole = bestOf(whole, measureWholeImport(setup, file));
    }
    fs::remove_all(folder, ec);
    std::printf("%-26s %10ld | ", scene.series.c_str(), items);
    if (!bare.ok || (scene.converts && !scenova.ok) || (scene.splitMeasure != nullptr && !split.ok) || !whole.whole.ok) {
        std::printf("measurement failed:%s%s%s%s%s%s%s\n", bare.ok ? "" : " (a) ", bare.failure.c_str(),
                    !scene.converts || scenova.ok ? "" : " (b) ", scenova.failure.c_str(),
                    scene.splitMeasure == nullptr || split.ok ? "" : " (split) ", split.failure.c_str(),
                    whole.whole.ok ? "" : (" (c) import failed: " + whole.whole.failure).c_str());
        std::fflush(stdout);
        return;
    }
    char converted[32] = "      -     -";
    if (scene.converts) {
        std::snprintf(converted, sizeof converted, "%7.3f %5.2f", scenova.seconds, scenova.seconds / bare.seconds);
    }
    const double importWork = whole.whole.seconds - importPauseSeconds;
    const double importPerItem = importWork / double(items) * 1e6;
    const double addOnCpuPerItem = whole.addOnCpu / double(items) * 1e6;
    const double splitCpuPerItem = split.cpuSeconds / double(items) * 1e6;
    char splitText[48] = "";
    if (scene.splitMeasure != nullptr) {
        std::snprintf(splitText, sizeof splitText, "; %.3f%s", splitCpuPerItem,
                      growthText(splitCpuPerItem, previous.splitCpuPerItem).c_str());
    }
    std::printf("%7.3f %6.1f | %s | %7.3f %5.2f %7.2f %5.2f | %7.3f %7.1f %7.1f %5.2f | %.3f%s, %.3f%s%s\n", bare.seconds,
                megabytes(bare.peakKilobytes), converted, whole.whole.seconds, whole.whole.seconds / bare.seconds,
                importWork / bare.seconds, whole.whole.cpuSeconds / bare.cpuSeconds, whole.addOnCpu, megabytes(whole.addOnKilobytes), megabytes(whole.readerKilobytes),
                double(whole.addOnKilobytes) / double(std::max(1L, whole.readerKilobytes)), importPerItem,
                growthText(importPerItem, previous.importPerItem).c_str(), addOnCpuPerItem,
                growthText(addOnCpuPerItem, previous.addOnCpuPerItem).c_str(), splitText);
    std::fflush(stdout);
    previous = {importPerItem, addOnCpuPerItem, splitCpuPerItem};
}

// The scenes of one case, in the order they are measured: by variant, then by size.
std::vector<benchScene> scenesOf(const std::string& caseName, const benchSetup& setup)
{
    auto sizesOr = [&setup](std::vector<long> own) { return setup.sizes.empty() ? own : setup.sizes; };
    std::vector<benchScene> scenes;
    if (caseName == "grid" || caseName == "sphere" || caseName == "formats") {
        const benchShape shape = caseName == "sphere" ? benchShape::sphere : benchShape::grid;
        const bool all = caseName == "formats";
        const std::vector<benchFormat> formats =
            !setup.formats.empty() ? setup.formats
            : all ? std::vector{benchFormat::obj, benchFormat::fbx, benchFormat::dae, benchFormat::threeDs}
                  : std::vector{benchFormat::obj};
        for (benchFormat format : formats) {
            for (long size : sizesOr(all ? std::vector<long>{1000000} : std::vector<long>{10000, 100000, 1000000})) {
                benchScene scene{std::string(shapeName(shape)) + " " + formatName(format), size, true,
                                 std::string(shapeName(shape)) + "." + formatName(format), writeMeshScene};
                scene.shape = shape;
                scene.format = format;
                scenes.push_back(scene);
            }
        }
    } else if (caseName == "objects") {
        for (long size : sizesOr({100, 1000, 5000, 10000, 50000})) {
            scenes.push_back(benchScene{"objects", size, false, "objects.obj", writeObjects});
        }
    } else if (caseName == "polygon") {
        for (polygonShape shape :
             {polygonShape::circle, polygonShape::star, polygonShape::comb, polygonShape::line, polygonShape::zigzag}) {
            for (long size : sizesOr({10000, 100000, 1000000})) {
                benchScene scene{std::string("polygon, ") + polygonShapeName(shape), size, false, "polygon.obj", writePolygon};
                scene.polygon = shape;
                scene.splitMeasure = "split";
                scenes.push_back(scene);
            }
        }
    } else if (caseName == "small") {
        for (smallPolygonShape shape : {smallPolygonShape::quad, smallPolygonShape::star}) {
            for (long size : sizesOr({shape == smallPolygonShape::quad ? 500000L : 100000L})) {
                benchScene scene{std::string("small, ") + smallPolygonShapeName(shape), size, false, "small.obj",
                                 writeSmallPolygons};
                scene.smallPolygon = shape;
                scene.splitMeasure = shape == smallPolygonShape::quad ? "splits-4" : "splits-20";
                scenes.push_back(scene);
            }
        }
    } else if (caseName == "textures") {
        for (textureNaming naming : setup.namings) {
            for (long size : sizesOr({1000, 10000})) {
                benchScene scene{std::string("textures, ") + namingName(naming), size, false, "textured.obj", writeObjects};
                scene.naming = naming;
                scenes.push_back(scene);
            }
        }
    }
    return scenes;
}

const char* usage =
    "usage: scene_bench [--case grid,sphere,formats,objects,textures,polygon,small] [--sizes N,N,...]\n"
    "                   [--formats obj,fbx,dae,3ds] [--naming distinct|shared|both] [--repeat R] [--folder DIR]\n"
    "                   [--hostsim FILE] [--force-triangulation] [--help]\n";

// Reads the options into the setup; false when one is not known or its value does not fit.
bool readOptions(int argc, char** argv, benchSetup& setup)
{
    try {
        for (int index = 1; index < argc; index += 2) {
            const std::string option = argv[index];
            if (option == forceTriangulationOption) {
                setup.forceTriangulation = true;
                --index;  // a flag without a value
                continue;
            }
            if (index + 1 >= argc) {
                return false;
            }
            const std::string value = argv[index + 1];
            if (option == "--case") {
                setup.cases = parseList(value, parseName);
            } else if (option == "--sizes") {
                setup.sizes = parseList(value, parseSize);
            } else if (option == "--formats") {
                setup.formats = parseList(value, parseFormat);
            } else if (option == "--naming" && (value == "distinct" || value == "shared" || value == "both")) {
                setup.namings = value == "distinct" ? std::vector{textureNaming::distinct}
                                : value == "shared" ? std::vector{textureNaming::shared}
                                                    : std::vector{textureNaming::distinct, textureNaming::shared};
            } else if (option == "--repeat") {
                setup.repeats = std::max(1, std::stoi(value));
            } else if (option == "--folder") {
                setup.folder = value;
            } else if (option == "--hostsim") {
                setup.hostsim = value;
            } else {
                return false;
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    const char* cases[] = {"grid", "sphere", "formats", "objects", "textures", "polygon", "small"};
    return std::all_of(setup.cases.begin(), setup.cases.end(), [&cases](const std::string& name) {
        return std::find(std::begin(cases), std::end(cases), name) != std::end(cases);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--measure") == 0) {
        const bool triangulated = argc == 5 && std::strcmp(argv[4], forceTriangulationOption) == 0;
        return std::strcmp(argv[2], "bare") == 0        ? measureBareRead(argv[3])
               : std::strcmp(argv[2], "split") == 0     ? measureSplit(argv[3], triangulated)
               : std::strcmp(argv[2], "splits-4") == 0  ? measureSmallSplits(argv[3], 4, triangulated)
               : std::strcmp(argv[2], "splits-20") == 0 ? measureSmallSplits(argv[3], 20, triangulated)
                                                        : measureScenova(argv[3], triangulated);
    }
    // Asked for, the usage is the answer: on standard output, and the run ends well.
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--help") == 0 || std::strcmp(argv[index], "-h") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
    }
    benchSetup setup;
    setup.folder = fs::temp_directory_path();
    setup.hostsim = QB_HOSTSIM;
    if (!readOptions(argc, argv, setup)) {
        std::fputs(usage, stderr);
        return 2;
    }
    // The scene files go into the folder, which is made when it does not exist yet.
    std::error_code folderError;
    fs::create_directories(setup.folder, folderError);
    if (!fs::is_directory(setup.folder, folderError)) {
        std::fprintf(stderr, "scene_bench: %s: not a folder and cannot be made one%s%s\n", setup.folder.c_str(),
                     folderError ? ": " : "", folderError ? folderError.message().c_str() : "");
        return 2;
    }
    printLoad("at start");
    for (const std::string& caseName : setup.cases) {
        printHeader(caseName.c_str(), setup.forceTriangulation);
        std::map<std::string, previousFigures> previous;
        for (const benchScene& scene : scenesOf(caseName, setup)) {
            benchOne(scene, setup, previous[scene.series]);
        }
    }
    printLoad("at end");
    return 0;
}
