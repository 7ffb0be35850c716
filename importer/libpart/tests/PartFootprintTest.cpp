// What an import will take, worked out before the conversion from the counts of the chosen items,
// against what the conversion and the writer then take: for polygons written whole the estimate
// is never short of either, and not far above.
#include <gtest/gtest.h>

#include "CasePrinting.hpp"
#include "GdlScript.hpp"
#include "MeshGeometry.hpp"
#include "PartFootprint.hpp"
#include "SceneFixtures.hpp"
#include "SceneTesting.hpp"
#include "WriterSettings.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/MeshConversionSteps.hpp"
#include "scene/MeshFootprint.hpp"

namespace {

using qbtest::PrintTo;

template <typename T>
std::uint64_t capacityBytes(const std::vector<T>& list)
{
    return list.capacity() * sizeof(T);
}

// What the converted records hold: each record and the room of its lists.
std::uint64_t recordBytes(const sceneData& data)
{
    std::uint64_t bytes = 0;
    for (const meshRecord& m : data.meshes)
        bytes += sizeof(meshRecord) + capacityBytes(m.vertices) + capacityBytes(m.uvs) + capacityBytes(m.edges) +
                 capacityBytes(m.polygons) + capacityBytes(m.polygonStart) + capacityBytes(m.uvStart) +
                 capacityBytes(m.materialLists) + capacityBytes(m.nextInMaterial) + capacityBytes(m.normals) +
                 capacityBytes(m.debugNormals) + capacityBytes(m.alignSwitchEdges);
    return bytes;
}

// A grid of n x n quads in the XY plane, each corner with its UV when `textured`.
fixtures::Mesh quadGrid(int n, bool textured)
{
    fixtures::Mesh grid;
    grid.name = "Grid";
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x)
            grid.points.push_back({0.25 * x, 0.25 * y, 0.0});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int corner = y * (n + 1) + x;
            grid.polygons.push_back({corner, corner + 1, corner + n + 2, corner + n + 1});
            if (textured)
                for (const auto& uv : {std::array<double, 2>{0, 0}, {1, 0}, {1, 1}, {0, 1}})
                    grid.cornerUvs.push_back(uv);
        }
    return grid;
}

struct FootprintCase {
    const char* name;
    fixtures::Scene scene;
    const char* file;  // its type decides the format
    bool forceTriangulation;
};

std::vector<FootprintCase> footprintCases()
{
    fixtures::Material wood{"Wood"};
    wood.texture = "wood.png";
    const fixtures::Mesh hexagons = fixtures::meshOf("Hexagons", {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {2, 2, 0}, {0, 2, 0}, {-1, 1, 0},
                                                        {0, 0, 1}, {2, 0, 1}, {3, 1, 1}, {2, 2, 1}, {0, 2, 1}, {-1, 1, 1}},
                                           {{0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}});
    return {
        {"InstancedTriangles", fixtures::instancedTriangles(50, 20), "scene.dae", false},
        {"Cube", fixtures::singleModel(fixtures::cube(2.0)), "scene.obj", false},
        {"QuadGrid", fixtures::singleModel(quadGrid(12, false)), "scene.obj", false},
        {"TexturedQuadGrid", fixtures::singleModel(quadGrid(12, true), {wood}), "scene.obj", false},
        {"HexagonsWhole", fixtures::singleModel(hexagons), "scene.obj", false},
        {"HexagonsTriangulated", fixtures::singleModel(hexagons), "scene.obj", true},
    };
}

class PartFootprint : public ::testing::TestWithParam<FootprintCase> {};

TEST_P(PartFootprint, IsNeverShortOfTheConversionNorOfTheScriptAndNotFarAbove)
{
    const FootprintCase& c = GetParam();
    scenetest::sessionRun run(1);
    const auto folder = run.attached.temp.Path();
    fixtures::write(folder, "scene.mtl", fixtures::mtl(c.scene));
    const std::string file = c.file;
    const std::string content =
        file.ends_with(".dae") ? fixtures::dae(c.scene) : fixtures::obj(c.scene, "scene.mtl");
    ASSERT_TRUE(run.read(fixtures::write(folder, file, content)));
    run.session.prefs->set(prefKey::forceTriangulation, c.forceTriangulation ? 1 : 0);

    const importFootprint estimate = estimateImportFootprint(run.session);
    run.convert();
    const sceneData& data = run.session.data;
    ASSERT_EQ(estimate.meshCount, data.meshes.size());

    const std::uint64_t records = recordBytes(data);
    EXPECT_GE(estimate.meshRecords, records);
    EXPECT_LE(estimate.meshRecords, 2 * records);

    gdlScript script;
    writeMeshGeometry(script, run.session, data, writerSettings{});
    const std::uint64_t reserved = meshGeometrySizeEstimate(data);
    EXPECT_GE(reserved, script.text().size());
    EXPECT_GE(estimate.scriptText, reserved);
    EXPECT_LE(estimate.scriptText, 2 * reserved + 64 * 1024);  // the head's allowance besides the meshes
}

INSTANTIATE_TEST_SUITE_P(Scenes, PartFootprint, ::testing::ValuesIn(footprintCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Each instance of a mesh counts on its own: a mesh on twice the nodes takes twice the records and
// about twice the script.
TEST(PartFootprint, GrowsWithTheInstancesOfAMesh)
{
    auto estimateOf = [](int nodes) {
        scenetest::sessionRun run(1);
        EXPECT_TRUE(run.read(fixtures::write(run.attached.temp.Path(), "scene.dae", fixtures::dae(fixtures::instancedTriangles(40, nodes)))));
        return estimateImportFootprint(run.session);
    };
    const importFootprint ten = estimateOf(10);
    const importFootprint twenty = estimateOf(20);
    EXPECT_EQ(twenty.meshCount, 2 * ten.meshCount);
    EXPECT_EQ(twenty.meshRecords, 2 * ten.meshRecords);
    EXPECT_GT(twenty.scriptText, 19 * ten.scriptText / 10);
    EXPECT_GT(twenty.peak(), ten.peak());
}

}  // namespace
