// Every scene written as GDL bodies is read back and rebuilt, and compared with the mesh it came
// from: vertices to the digits written, closed polygon loops, area and volume, UVs, materials and
// the smoothing status of edges and polygons.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "GdlReader.hpp"
#include "GdlScript.hpp"
#include "MeshFixtures.hpp"
#include "MeshGeometry.hpp"
#include "RoundTripChecks.hpp"

namespace {

using namespace gdltest;

struct sceneCase {
    const char* name;
    std::vector<meshFixture> meshes;
};

std::vector<sceneCase> scenes()
{
    meshFixture severalMaterials = cubeFixture({1, 2, 1, 3, 2, 1});
    severalMaterials.name = "Cube of three materials";
    return {
        {"cube", {cubeFixture()}},
        {"coplanar quads", {coplanarQuadsFixture()}},
        {"raised corner", {raisedCornerFixture(0.001, false), raisedCornerFixture(0.002, true)}},
        {"L-shaped n-gon", {lShapedFixture()}},
        {"edge of three faces", {threeFaceEdgeFixture()}},
        {"textured quad", {texturedQuadFixture()}},
        {"several materials", {severalMaterials, cubeFixture()}},
    };
}

// The area is compared within areaTolerance (relative to the area, at least 1).
void checkBody(const readBody& body, const meshRecord& mesh, const meshFixture& fixture, Int32 threshold,
               const std::string& what, double areaTolerance = 1e-5)
{
    const std::vector<std::vector<point>> readLoops = expectBodyMatches(body, mesh, threshold, what);
    const double area = totalArea(fixtureLoops(fixture));
    EXPECT_NEAR(totalArea(readLoops), area, areaTolerance * std::max(area, 1.0)) << what << ": area";
    if (fixture.closed) {
        const double volume = signedVolume(fixtureLoops(fixture));
        EXPECT_GT(volume, 0) << what << ": the fixture faces outward";
        EXPECT_NEAR(signedVolume(readLoops), volume, 1e-4 * std::abs(volume)) << what << ": volume";
    }
}

TEST(MeshRoundTrip, EveryScenesMeshesComeBackAsTheyWere)
{
    for (const sceneCase& scene : scenes())
        for (const Int32 threshold : {0, 60, 91}) {
            gdlScript script;
            std::vector<meshRecord> meshes;
            for (const meshFixture& fixture : scene.meshes)
                meshes.push_back(buildMeshRecord(fixture));
            for (size_t m = 0; m < meshes.size(); ++m)
                writeMeshBody(script, meshes[m], Int32(m + 1), scene.meshes[m].name, {threshold, true, false});

            const readScript read = readGdl3D(script.text());
            const std::string what = std::string(scene.name) + " at " + std::to_string(threshold);
            ASSERT_EQ(read.bodies.size(), meshes.size()) << what;
            for (size_t m = 0; m < meshes.size(); ++m)
                checkBody(read.bodies[m], meshes[m], scene.meshes[m], threshold, what + " / " + scene.meshes[m].name);
        }
}

// Far from the origin the positions keep their micrometres, small values six significant digits.
TEST(MeshRoundTrip, PositionsKeepMicrometresAndSixSignificantDigits)
{
    meshFixture far = texturedQuadFixture();
    far.vertices = {{1234.5678, -0.000123456789, 98765.4321},
                    {1236.5678, 1e-7, 98765.4321},
                    {1236.5678, 1.5, 98766.0},
                    {1234.5678, 1.5, 98766.0}};
    far.faces[0].uvs = {0.123456789, 1.0 / 3.0, 12.3456789, 0, 1, 1e-9, 0, 2.0 / 3.0};
    const meshRecord mesh = buildMeshRecord(far);
    gdlScript script;
    writeMeshBody(script, mesh, 1, far.name, {60, false, false});
    const readScript read = readGdl3D(script.text());
    ASSERT_EQ(read.bodies.size(), 1u);
    checkBody(read.bodies[0], mesh, far, 60, "far quad", 1e-6);
    EXPECT_NE(script.text().find("VERT 1234.5678,-0.000123457,98765.4321\n"), std::string::npos);
}

}  // namespace
