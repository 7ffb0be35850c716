// Scenes written as OBJ files, read and converted as an import does, then written as the 3D script
// and read back: every converted mesh, material and texture comes back as it was.
#include <cmath>

#include <gtest/gtest.h>

#include "FbxScene.hpp"
#include "GdlEvaluator.hpp"
#include "GdlReader.hpp"
#include "GdlScript.hpp"
#include "MeshGeometry.hpp"
#include "Placement.hpp"
#include "RoundTripChecks.hpp"
#include "SceneFixtures.hpp"
#include "SceneTesting.hpp"
#include "TextSections.hpp"
#include "Script3DHead.hpp"
#include "WriterSettings.hpp"
#include "prefs/ImporterPrefs.hpp"

namespace {

using namespace gdltest;

// One scene with the totals its converted meshes must give once written and read back.
struct convertedCase {
    const char* name;
    fixtures::Scene scene;
    double area;     // of all meshes
    double volume;   // enclosed by the closed ones; 0 when none is closed
    size_t records;  // polygon lines of all meshes
    bool textured;   // written with PGON{2}
};

std::vector<convertedCase> convertedCases()
{
    using fixtures::meshOf;
    std::vector<convertedCase> cases;
    // A cube of edge 2: six faces of 4 give area 24, volume 2³ = 8, and one record per face.
    cases.push_back({"cube", fixtures::singleModel(fixtures::cube(2.0)), 24.0, 8.0, 6, false});
    // Two unit quads in one plane and mesh are expected to stay two records: area 2, no volume.
    cases.push_back({"coplanar quads",
                     fixtures::singleModel(meshOf("Quads", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}},
                                                  {{0, 1, 4, 3}, {1, 2, 5, 4}})),
                     2.0, 0.0, 2, false});
    // Lifting one corner of a unit square: at 0.001 it is expected to stay one record, at 0.002 to
    // be written as two. Area stays 1 within the 1e-4 tolerance of the check.
    for (const double raise : {0.001, 0.002})
        cases.push_back({raise < 0.0015 ? "corner raised 0.001" : "corner raised 0.002",
                         fixtures::singleModel(meshOf("Square", {{0, 0, 0}, {1, 0, 0}, {1, 1, raise}, {0, 1, 0}},
                                                      {{0, 1, 2, 3}})),
                         1.0, 0.0, raise < 0.0015 ? 1u : 2u, false});
    // The L hexagon has area 2·1 + 1·1 = 3 and is expected to come back as 4 polygon lines.
    cases.push_back({"L-shaped n-gon",
                     fixtures::singleModel(meshOf("L", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}},
                                                  {{0, 1, 2, 3, 4, 5}})),
                     3.0, 0.0, 4, false});
    // Three unit quads share the edge from point 0 to point 1, so the mesh is not closed. Area is
    // 3 and no volume is checked.
    cases.push_back({"edge of three faces",
                     fixtures::singleModel(meshOf("Fin",
                                                  {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 1}, {0, 0, 1},
                                                   {1, -1, 0}, {0, -1, 0}},
                                                  {{0, 1, 2, 3}, {1, 0, 5, 4}, {0, 1, 6, 7}})),
                     3.0, 0.0, 3, false});

    // A 2 by 1 quad with corner UVs and a textured material: the one record is expected to be
    // written with PGON{2}.
    fixtures::Mesh quad = meshOf("Quad", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 3}});
    quad.cornerUvs = {{0, 0}, {1, 0}, {1, 0.5}, {0, 0.5}};
    fixtures::Material wood{"Wood"};
    wood.texture = "wood.png";
    cases.push_back({"textured quad", fixtures::singleModel(quad, {wood}), 2.0, 0.0, 1, true});

    // A unit cube whose six faces use three materials: area 6 and volume 1, each face its own
    // record.
    fixtures::Mesh cube = fixtures::cube(1.0, "Striped");
    cube.polygonMaterials = {0, 1, 0, 2, 1, 0};
    fixtures::Material red{"Red"}, green{"Green"}, blue{"Blue"};
    red.diffuse = {1, 0, 0};
    green.diffuse = {0, 1, 0};
    blue.diffuse = {0, 0, 1};
    cases.push_back({"several materials", fixtures::singleModel(cube, {red, green, blue}), 6.0, 1.0, 6, false});
    return cases;
}

TEST(ConvertedScenes, EveryConvertedMeshComesBackFromTheScript)
{
    for (const convertedCase& c : convertedCases()) {
        scenetest::sessionRun run(1);
        const auto folder = run.attached.temp.Path();
        // The MTL file is written first so that reading the OBJ, which names it, finds its
        // materials.
        fixtures::write(folder, "scene.mtl", fixtures::mtl(c.scene));
        ASSERT_TRUE(run.read(fixtures::write(folder, "scene.obj", fixtures::obj(c.scene, "scene.mtl")))) << c.name;
        run.convert();
        sceneData& data = run.session.data;
        ASSERT_FALSE(data.meshes.empty()) << c.name;

        writerSettings settings;
        // The same angle is given to expectBodyMatches, so the check expects the smoothing the
        // writer applied.
        settings.smoothingAngle = 60;
        gdlScript script;
        // Head, placement and geometry are written in the order an import writes them, then the
        // text is parsed back.
        write3DScriptHead(script, run.session, data, settings, nameTexture);
        writePlacement(script, run.session, data);
        writeMeshGeometry(script, run.session, data, settings);
        const readScript read = readGdl3D(script.text());

        // Materials (after the rotation tool's three) and textures.
        ASSERT_EQ(read.materials.size(), 3 + data.materials.size()) << c.name;
        ASSERT_EQ(read.textures.size(), data.textures.size()) << c.name;
        for (size_t i = 0; i < data.materials.size(); ++i) {
            const Int32 t = data.materials[i].textureIndex;
            // An untextured material (index below 0) has no texture name; a textured one is named
            // "text_" followed by its texture index, e.g. "text_0".
            EXPECT_EQ(read.materials[3 + i].texture, t < 0 ? "" : "text_" + std::to_string(t)) << c.name;
        }
        for (const readTextureDefinition& texture : read.textures)
            EXPECT_EQ(texture.file, "wood.png") << c.name;

        // Meshes, with their area and, closed, their volume facing outward.
        ASSERT_EQ(read.bodies.size(), data.meshes.size()) << c.name;
        double area = 0, volume = 0;
        size_t records = 0;
        for (size_t m = 0; m < data.meshes.size(); ++m) {
            const meshRecord& mesh = data.meshes[m];
            const std::string what = std::string(c.name) + " / mesh " + std::to_string(m);
            // Returns the body's polygons as loops of points, after checking them against the
            // converted mesh.
            const auto loops = expectBodyMatches(read.bodies[m], mesh, settings.smoothingAngle, what);
            EXPECT_NEAR(totalArea(loops), totalArea(recordLoops(mesh)), 1e-5) << what;
            area += totalArea(loops);
            records += read.bodies[m].polygons.size();
            // Volumes are summed with sign, so an inward-facing cube gives a negative total. They
            // are compared only for cases with a nonzero expected volume.
            volume += signedVolume(loops);
            // Every mesh is expected to be headed in the script by a comment line carrying its
            // node name.
            EXPECT_NE(script.text().find(std::string("\n!!! Mesh Name: ") + mesh.fbxNode->GetName() + "\n"),
                      std::string::npos)
                << what;
            for (const readPolygon& polygon : read.bodies[m].polygons) {
                EXPECT_EQ(polygon.textured, c.textured) << what;
                // Each polygon's material index must lie between 1 and the number of converted
                // materials.
                EXPECT_GE(polygon.material, 1) << what;
                EXPECT_LE(size_t(polygon.material), data.materials.size()) << what;
            }
        }
        EXPECT_NEAR(area, c.area, 1e-4) << c.name;
        EXPECT_EQ(records, c.records) << c.name;
        if (c.volume > 0) {
            EXPECT_NEAR(volume, c.volume, 1e-5) << c.name;
        }
    }
}

// A 1 m box at site coordinates: the master script's box, the hotspots and the body all keep its
// true size, to the micrometre.
TEST(ConvertedScenes, ABoxAtSiteCoordinatesKeepsItsSize)
{
    scenetest::sessionRun run(1);
    fixtures::Scene scene = fixtures::singleModel(fixtures::cube(1.0, "Site"));
    // Converted to Z up, a point (x, y, z) becomes (x, -z, y). The cube's z from -5400001 to
    // -5400000 thus turns into y from 5400000 to 5400001, which gives the minimum expected below.
    scene.models[0].translation = {5400000, 100, -5400001};  // Y up: at (5400000, 5400000, 100) once Z is up
    const auto folder = run.attached.temp.Path();
    ASSERT_TRUE(run.read(fixtures::write(folder, "site.obj", fixtures::obj(scene))));
    // Set before convert so that the converted data carries the hotspot setting.
    run.session.prefs->set(prefKey::libAdd3DHotspots, 1);
    run.convert();
    const sceneData& data = run.session.data;
    ASSERT_EQ(data.meshes.size(), 1u);
    const double expectedMin[3] = {5400000, 5400000, 100};
    for (int k = 0; k < 3; ++k) {
        // bounds holds the minimum in [0..2] and the maximum in [3..5].
        ASSERT_DOUBLE_EQ(data.bounds[k], expectedMin[k]) << k;
        ASSERT_DOUBLE_EQ(data.bounds[k + 3] - data.bounds[k], 1.0) << k;
    }

    gdlScript master;
    buildMasterScript(master, data);
    gdlScript script;
    writePlacement(script, run.session, data);
    writeMeshGeometry(script, run.session, data, writerSettings{});

    evaluator placed;
    // Unit scales and Z up, so the master script's box should be the converted bounds unchanged.
    placed.variables = {{"_s", 1.0}, {"_sX", 1.0}, {"_sY", 1.0}, {"_sZ", 1.0}, {"_upA", std::string("Z")},
                        {"_sToC", 0.0}, {"_onG", 0.0}};
    placed.run(master.text());
    for (int k = 0; k < 3; ++k) {
        // The evaluator's bb is indexed from 1: bb[1..3] is the minimum and bb[4..6] the maximum.
        EXPECT_NEAR(placed.bb[k + 1], expectedMin[k], 1e-6) << k;
        EXPECT_NEAR(placed.bb[k + 4] - placed.bb[k + 1], 1.0, 1e-6) << k;
    }
    // Only the text before the first mesh-name line is run: the placement and hotspots, not the
    // bodies.
    placed.run(script.text().substr(0, script.text().find("\n!!! Mesh Name")));
    std::vector<point3> hotspots;
    for (const drawnCommand& command : placed.drawn())
        if (command.word == "HOTSPOT")
            hotspots.push_back(command.points.at(0));
    ASSERT_EQ(hotspots.size(), 9u);
    // Hotspots 0 and 7 are expected to be opposite corners, 1 m apart on each axis.
    EXPECT_NEAR(hotspots[7].x - hotspots[0].x, 1.0, 1e-6);
    EXPECT_NEAR(hotspots[7].y - hotspots[0].y, 1.0, 1e-6);
    EXPECT_NEAR(hotspots[7].z - hotspots[0].z, 1.0, 1e-6);

    const readScript read = readGdl3D(script.text());
    ASSERT_EQ(read.bodies.size(), 1u);
    point min{1e300, 1e300, 1e300}, max{-1e300, -1e300, -1e300};
    for (const point& vertex : read.bodies[0].vertices)
        for (int k = 0; k < 3; ++k) {
            min[k] = std::min(min[k], vertex[k]);
            max[k] = std::max(max[k], vertex[k]);
        }
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(min[k], expectedMin[k], 1e-6) << k;
        EXPECT_NEAR(max[k] - min[k], 1.0, 1e-6) << k;
    }
    // The box must be written as whole numbers: bb[2] is the minimum y, 5400000, and bb[5] the
    // maximum y, 5400001. A micrometre-level rounding would show in this text.
    EXPECT_NE(master.text().find("bb[2]=5400000\n"), std::string::npos);
    EXPECT_NE(master.text().find("bb[5]=5400001\n"), std::string::npos);
    // Smoothing angle 0, as writerSettings{} used above.
    expectBodyMatches(read.bodies[0], data.meshes[0], 0, "site box");
}

}  // namespace
