// What an import will take, worked out after the dialog from the meshes as read, against what the
// conversion and the writer then take: never short, whatever the numbers and the polygons, and not
// far above.
#include <gtest/gtest.h>

#include <cmath>

#include "CasePrinting.hpp"
#include "GdlScript.hpp"
#include "ImportMeasurement.hpp"
#include "MeshDebugDrawing.hpp"
#include "MeshGeometry.hpp"
#include "PartFootprint.hpp"
#include "SceneFixtures.hpp"
#include "SceneTesting.hpp"
#include "base/ReportLog.hpp"
#include "WriterSettings.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/MeshConversionSteps.hpp"
#include "scene/MeshFootprint.hpp"

namespace {

namespace fs = std::filesystem;
using qbtest::PrintTo;


// Stars of `corners` corners (every other one at the inner radius), 50 to a row 3 m apart; with
// `holeCorners`, each outline runs out from its first corner to a hole of that many corners and
// back; every other corner raised by `oddZ`, and all by a wave of `wave` metres.
struct starShape {
    int count = 1;
    int corners = 16;
    double inner = 0.5;
    int holeCorners = 0;
    double oddZ = 0.0;
    double wave = 0.0;
    bool uvs = false;
};

fixtures::Mesh stars(const std::string& name, const starShape& shape)
{
    fixtures::Mesh mesh;
    mesh.name = name;
    for (int s = 0; s < shape.count; ++s) {
        const double cx = 3.0 * (s % 50), cy = 3.0 * (s / 50);
        const int first = int(mesh.points.size());
        std::vector<int> outline;
        for (int k = 0; k < shape.corners; ++k) {
            const double angle = 2 * M_PI * k / shape.corners;
            const double radius = k % 2 == 0 ? 1.0 : shape.inner;
            const double z = (k % 2 == 1 ? shape.oddZ : 0.0) + shape.wave * std::sin(3 * angle);
            mesh.points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle), z});
            outline.push_back(first + k);
        }
        if (shape.holeCorners > 0) {
            const int hole = int(mesh.points.size());
            for (int k = 0; k < shape.holeCorners; ++k) {
                const double angle = -2 * M_PI * k / shape.holeCorners;
                mesh.points.push_back({cx + 0.1 * std::cos(angle), cy + 0.1 * std::sin(angle), 0.0});
            }
            std::vector<int> bridged{first};
            for (int k = 0; k <= shape.holeCorners; ++k)
                bridged.push_back(hole + k % shape.holeCorners);
            bridged.insert(bridged.end(), outline.begin(), outline.end());
            outline = bridged;
        }
        mesh.polygons.push_back(outline);
        if (shape.uvs)
            for (size_t k = 0; k < outline.size(); ++k)
                mesh.cornerUvs.push_back({0.5 + 0.4 * std::cos(double(k)), 0.5 + 0.4 * std::sin(double(k))});
    }
    return mesh;
}

// A grid of n x n quads (or two triangles each) in the XY plane, each corner with its UV when
// `textured`.
fixtures::Mesh grid(int n, bool textured, bool triangles)
{
    fixtures::Mesh mesh;
    mesh.name = "Grid";
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x)
            mesh.points.push_back({0.25 * x, 0.25 * y, 0.0});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int corner = y * (n + 1) + x;
            if (triangles) {
                mesh.polygons.push_back({corner, corner + 1, corner + n + 2});
                mesh.polygons.push_back({corner, corner + n + 2, corner + n + 1});
            } else {
                mesh.polygons.push_back({corner, corner + 1, corner + n + 2, corner + n + 1});
            }
            if (textured)
                for (size_t k = 0; k < (triangles ? 6u : 4u); ++k)
                    mesh.cornerUvs.push_back({double(k % 2), double(k / 2 % 2)});
        }
    return mesh;
}

// One mesh carried by `nodes` models, model i moved 2i along x.
fixtures::Scene instanced(const fixtures::Mesh& mesh, int nodes)
{
    fixtures::Scene scene;
    scene.meshes.push_back(mesh);
    for (int n = 0; n < nodes; ++n) {
        fixtures::Model model;
        model.name = "n" + std::to_string(n);
        model.mesh = 0;
        model.translation = {2.0 * n, 0.0, 0.0};
        scene.models.push_back(model);
    }
    return scene;
}

fixtures::Material wood()
{
    fixtures::Material material{"Wood"};
    material.texture = "wood.png";
    return material;
}

struct FamilyCase {
    const char* name;
    fixtures::Scene scene;
    const char* file;  // its type decides the format
    bool forceTriangulation = false;
    Int16 reportThreshold = msgWarning;
};

fs::path writeScene(const fs::path& folder, const FamilyCase& c)
{
    fixtures::write(folder, "scene.mtl", fixtures::mtl(c.scene));
    const std::string file = c.file;
    return fixtures::write(folder, file,
                           file.ends_with(".dae") ? fixtures::dae(c.scene) : fixtures::obj(c.scene, "scene.mtl"));
}

std::function<void(importSession&)> settingsOf(const FamilyCase& c)
{
    return [c](importSession& session) {
        session.prefs->set(prefKey::forceTriangulation, c.forceTriangulation ? 1 : 0);
        session.reportThreshold = c.reportThreshold;
    };
}

// Scenes of a few megabytes in their part, one of each kind of thing that makes a part larger
// than its counts: numbers written long, polygons split (concave, with holes, not flat), UVs,
// Force Triangulation, many nodes, and the report lines of the info level.
std::vector<FamilyCase> familyCases()
{
    return {
        {"TinyNumbersInstanced", instanced(stars("Tiny", {.count = 40, .corners = 64, .inner = 0.4, .oddZ = 1.5e-38}), 50),
         "scene.dae"},
        {"ConcaveStarsWithUvs", fixtures::singleModel(stars("Stars", {.count = 200, .corners = 200, .uvs = true}), {wood()}),
         "scene.obj"},
        {"StarsWithHoles", fixtures::singleModel(stars("Holed", {.count = 200, .corners = 200, .holeCorners = 20})), "scene.obj"},
        {"WavyPolygons", fixtures::singleModel(stars("Wavy", {.count = 200, .corners = 200, .inner = 1.0, .wave = 0.01})),
         "scene.obj"},
        {"ConvexPolygons", fixtures::singleModel(stars("Convex", {.count = 400, .corners = 200, .inner = 1.0})), "scene.obj"},
        {"ConvexPolygonsWithUvs",
         fixtures::singleModel(stars("ConvexUv", {.count = 400, .corners = 200, .inner = 1.0, .uvs = true}), {wood()}),
         "scene.obj"},
        {"TexturedQuads", fixtures::singleModel(grid(200, true, false), {wood()}), "scene.obj"},
        {"TexturedQuadsForceTriangulated", fixtures::singleModel(grid(200, true, false), {wood()}), "scene.obj", true},
        {"Triangles", fixtures::singleModel(grid(200, false, true)), "scene.obj"},
        {"WideTreeReportingInfo", fixtures::instancedTriangles(1, 20000), "scene.dae", false, msgInfo},
        {"InstancedTriangles", fixtures::instancedTriangles(200, 200), "scene.dae"},
    };
}

class ImportFootprint : public ::testing::TestWithParam<FamilyCase> {
protected:
    void SetUp() override
    {
        if (qbtest::UnderAddressSanitizer)
            GTEST_SKIP() << "the address sanitizer's own memory and its shadow of all memory are no import's";
    }
};

// The estimate is at least the address space the import takes from the check to its height, and
// at most twice it.
TEST_P(ImportFootprint, IsNeverShortAndAtMostTwiceWhatTheImportTakes)
{
    const FamilyCase& c = GetParam();
    qbtest::TempFolder temp;
    const footprinttest::measuredImport run = footprinttest::measureImport(writeScene(temp.Path(), c), settingsOf(c), {});
    ASSERT_TRUE(run.saved);
    ASSERT_TRUE(run.estimate.complete);
    EXPECT_GT(run.scriptBytes, 3u << 20) << "a scene of a few megabytes";
    EXPECT_GE(run.estimate.peak(), run.importTaken);
    EXPECT_LE(run.estimate.peak(), 2 * run.importTaken) << "script " << run.scriptBytes;
}

// The conversion on its own stays within what the estimate counts for it: the scene's growth, the
// records and the working memory of the largest mesh.
TEST_P(ImportFootprint, CountsWhatTheConversionTakes)
{
    const FamilyCase& c = GetParam();
    qbtest::TempFolder temp;
    const footprinttest::measuredImport run =
        footprinttest::measureImport(writeScene(temp.Path(), c), settingsOf(c), {.conversionOnly = true});
    EXPECT_GE(run.estimate.conversionPeak(), run.conversionTaken);
}

// Under an address-space limit just above its estimate, the check lets the import go on and the
// part is made.
TEST_P(ImportFootprint, MakesItsPartUnderALimitJustAboveItsEstimate)
{
    const FamilyCase& c = GetParam();
    qbtest::TempFolder temp;
    const footprinttest::measuredImport run =
        footprinttest::measureImport(writeScene(temp.Path(), c), settingsOf(c), {.limitedToTheEstimate = true});
    EXPECT_TRUE(run.fitted);
    EXPECT_TRUE(run.saved);
}

INSTANTIATE_TEST_SUITE_P(Families, ImportFootprint, ::testing::ValuesIn(familyCases()),
                         [](const auto& info) { return std::string(info.param.name); });

template <typename T>
std::uint64_t capacityBytes(const std::vector<T>& list)
{
    return list.capacity() * sizeof(T);
}

// What the converted records hold: the room of their lists.
std::uint64_t recordListBytes(const sceneData& data)
{
    std::uint64_t bytes = 0;
    for (const meshRecord& m : data.meshes)
        bytes += capacityBytes(m.vertices) + capacityBytes(m.uvs) + capacityBytes(m.edges) + capacityBytes(m.polygons) +
                 capacityBytes(m.polygonStart) + capacityBytes(m.uvStart) + capacityBytes(m.materialLists) +
                 capacityBytes(m.nextInMaterial) + capacityBytes(m.normals) + capacityBytes(m.debugNormals) +
                 capacityBytes(m.alignSwitchEdges);
    return bytes;
}

struct SmallSceneCase {
    const char* name;
    fixtures::Scene scene;
    const char* file;
    bool forceTriangulation;
};

std::vector<SmallSceneCase> smallSceneCases()
{
    const fixtures::Mesh hexagons =
        fixtures::meshOf("Hexagons",
                         {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {2, 2, 0}, {0, 2, 0}, {-1, 1, 0}, {0, 0, 1}, {2, 0, 1}, {3, 1, 1},
                          {2, 2, 1}, {0, 2, 1}, {-1, 1, 1}},
                         {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}});
    // Three quads on one edge, and a quad that names a corner twice in a row.
    const fixtures::Mesh fins = fixtures::meshOf(
        "Fins", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, -1, 0}, {1, -1, 0}, {3, 3, 3}, {4, 3, 3}},
        {{0, 1, 3, 2}, {1, 0, 4, 5}, {0, 1, 7, 6}, {8, 9, 9, 3}});
    return {
        {"InstancedTriangles", fixtures::instancedTriangles(50, 20), "scene.dae", false},
        {"TinyNumbers", instanced(stars("Tiny", {.count = 4, .corners = 64, .inner = 0.4, .oddZ = 1.5e-38}), 5), "scene.dae", false},
        {"Cube", fixtures::singleModel(fixtures::cube(2.0)), "scene.obj", false},
        {"TexturedQuads", fixtures::singleModel(grid(12, true, false), {wood()}), "scene.obj", false},
        {"TexturedQuadsForceTriangulated", fixtures::singleModel(grid(12, true, false), {wood()}), "scene.obj", true},
        {"HexagonsWhole", fixtures::singleModel(hexagons), "scene.obj", false},
        {"HexagonsTriangulated", fixtures::singleModel(hexagons), "scene.obj", true},
        {"StarsWithHoles", fixtures::singleModel(stars("Holed", {.count = 3, .corners = 40, .holeCorners = 6})), "scene.obj", false},
        {"StarsWithHolesForceTriangulated", fixtures::singleModel(stars("Holed", {.count = 3, .corners = 40, .holeCorners = 6})),
         "scene.obj", true},
        {"SharedEdges", fixtures::singleModel(fins), "scene.obj", false},
        {"SharedEdgesForceTriangulated", fixtures::singleModel(fins), "scene.obj", true},
    };
}

class PartFootprint : public ::testing::TestWithParam<SmallSceneCase> {};

// Count by count, the records the conversion makes and the script the writer reserves for them are
// within the estimate, and the script written within its room.
TEST_P(PartFootprint, IsNeverShortOfTheRecordsNorOfTheScript)
{
    const SmallSceneCase& c = GetParam();
    scenetest::sessionRun run(1);
    fixtures::write(run.attached.temp.Path(), "scene.mtl", fixtures::mtl(c.scene));
    const std::string file = c.file;
    const std::string content = file.ends_with(".dae") ? fixtures::dae(c.scene) : fixtures::obj(c.scene, "scene.mtl");
    ASSERT_TRUE(run.read(fixtures::write(run.attached.temp.Path(), file, content)));
    run.session.prefs->set(prefKey::forceTriangulation, c.forceTriangulation ? 1 : 0);
    transform3D none;
    identity(none);
    const importFootprint estimate = estimateImportFootprint(run.session, none);
    run.convert();
    const sceneData& data = run.session.data;
    ASSERT_LE(data.meshes.size(), estimate.meshCount);

    const allocatorBytes records = estimate.meshRecords;
    EXPECT_GE(std::max(records.inHeap, records.mapped), recordListBytes(data));
    gdlScript script;
    writeMeshGeometry(script, run.session, data, writerSettings{});
    const std::uint64_t reserved = meshGeometrySizeEstimate(data, debugDrawingOptions{});
    EXPECT_GE(reserved, script.text().size());
    EXPECT_GE(estimate.scriptText, reserved);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PartFootprint, ::testing::ValuesIn(smallSceneCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Each instance of a mesh counts on its own: ten more nodes of a mesh add ten records of the same
// size each time, and ten more bodies whose coordinates (moved further along x) are no shorter.
TEST(PartFootprint, GrowsWithTheInstancesOfAMesh)
{
    auto estimateOf = [](int nodes) {
        scenetest::sessionRun run(1);
        EXPECT_TRUE(run.read(fixtures::write(run.attached.temp.Path(), "scene.dae",
                                             fixtures::dae(fixtures::instancedTriangles(40, nodes)))));
        transform3D none;
        identity(none);
        return estimateImportFootprint(run.session, none);
    };
    const importFootprint ten = estimateOf(10), twenty = estimateOf(20), thirty = estimateOf(30);
    EXPECT_EQ(twenty.meshCount, 2 * ten.meshCount);
    EXPECT_EQ(thirty.meshRecords.inHeap - twenty.meshRecords.inHeap, twenty.meshRecords.inHeap - ten.meshRecords.inHeap);
    EXPECT_GT(twenty.scriptText, ten.scriptText);
    EXPECT_GE(thirty.scriptText - twenty.scriptText, twenty.scriptText - ten.scriptText);
    EXPECT_GT(thirty.peak(), twenty.peak());
}

// With a bound, a scene far above it is not counted to its end: the count stops once it passes.
TEST(PartFootprint, StopsOnceItPassesTheBound)
{
    scenetest::sessionRun run(1);
    ASSERT_TRUE(run.read(fixtures::write(run.attached.temp.Path(), "scene.dae", fixtures::dae(fixtures::instancedTriangles(40, 200)))));
    transform3D none;
    identity(none);
    const importFootprint whole = estimateImportFootprint(run.session, none);
    EXPECT_TRUE(whole.complete);
    const importFootprint stopped = estimateImportFootprint(run.session, none, whole.peak() / 2);
    EXPECT_FALSE(stopped.complete);
    EXPECT_GT(stopped.peak(), whole.peak() / 2);
    EXPECT_LT(stopped.scriptText, whole.scriptText);
    EXPECT_TRUE(estimateImportFootprint(run.session, none, whole.peak()).complete);
}

}  // namespace
