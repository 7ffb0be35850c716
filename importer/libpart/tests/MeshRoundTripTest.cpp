// Every scene written as GDL bodies is read back and rebuilt, and compared with the mesh it came
// from: vertices to the digits written, closed polygon loops, area and volume, UVs, materials and
// the smoothing status of edges and polygons.
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "GdlReader.hpp"
#include "GdlScript.hpp"
#include "MeshFixtures.hpp"
#include "MeshGeometry.hpp"

namespace {

using namespace gdltest;

// The records of a mesh in the order the bodies carry them: material by material, each along its
// chain. One entry per record: its material, corner references and UVs.
struct expectedRecord {
    int material;
    std::vector<int> references;
    std::vector<double> uvs;
};

std::vector<expectedRecord> recordsInWrittenOrder(const meshRecord& mesh)
{
    std::vector<expectedRecord> records;
    for (const materialListEntry& entry : mesh.materialLists)
        for (Int32 p = entry.firstPolygon; p != -1; p = mesh.nextInMaterial[p]) {
            const size_t end = size_t(p) + 1 < mesh.polygonStart.size() ? size_t(mesh.polygonStart[p + 1])
                                                                         : mesh.polygons.size();
            size_t uv = mesh.uvs.empty() ? 0 : size_t(mesh.uvStart[p]);
            for (size_t r = size_t(mesh.polygonStart[p]); r < end;) {
                const int n = mesh.polygons[r + 2];
                expectedRecord record{mesh.polygons[r], {}, {}};
                record.references.assign(mesh.polygons.begin() + long(r) + 3, mesh.polygons.begin() + long(r) + 3 + n);
                if (!mesh.uvs.empty()) {
                    record.uvs.assign(mesh.uvs.begin() + long(uv), mesh.uvs.begin() + long(uv) + 2 * n);
                    uv += 2 * size_t(n);
                }
                records.push_back(record);
                r += 3 + size_t(n);
            }
        }
    return records;
}

// Six significant digits: the written value is within half a unit of the sixth digit.
void expectWrittenValue(double read, double original, const std::string& what)
{
    EXPECT_NEAR(read, original, 5e-6 * std::max(std::abs(original), 1e-300) + 1e-300) << what;
}

// The corner loop of a read polygon, following its signed edges; checks that each edge starts where
// the previous one ended and the last one ends where the first one started.
std::vector<point> followLoop(const readBody& body, const readPolygon& polygon, const std::string& what)
{
    std::vector<point> loop;
    int previousEnd = 0, firstStart = 0;
    for (size_t j = 0; j < polygon.references.size(); ++j) {
        const int reference = polygon.references[j];
        const size_t edge = size_t(std::abs(reference));
        EXPECT_TRUE(edge >= 1 && edge <= body.edges.size()) << what << ": edge " << reference;
        if (edge < 1 || edge > body.edges.size())
            return loop;
        const readEdge& e = body.edges[edge - 1];
        const int start = reference > 0 ? e.first : e.second;
        const int end = reference > 0 ? e.second : e.first;
        if (j == 0)
            firstStart = start;
        else
            EXPECT_EQ(start, previousEnd) << what << ": corner " << j << " does not join";
        previousEnd = end;
        EXPECT_TRUE(start >= 1 && size_t(start) <= body.vertices.size()) << what;
        if (start >= 1 && size_t(start) <= body.vertices.size())
            loop.push_back(body.vertices[size_t(start) - 1]);
    }
    EXPECT_EQ(previousEnd, firstStart) << what << ": the loop does not close";
    return loop;
}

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

// The area is compared within areaTolerance (relative to the area, at least 1): coordinates far
// from the origin keep fewer digits of the model's own size.
void checkBody(const readBody& body, const meshRecord& mesh, const meshFixture& fixture, Int32 threshold,
               const std::string& what, double areaTolerance = 1e-5)
{
    // Vertices.
    ASSERT_EQ(body.vertices.size() * 3, mesh.vertices.size()) << what;
    for (size_t v = 0; v < body.vertices.size(); ++v)
        for (int k = 0; k < 3; ++k)
            expectWrittenValue(body.vertices[v][k], mesh.vertices[3 * v + k], what + ": vertex");

    // Edges with their status against the threshold: smooth (2) when 0 <= angle < threshold.
    ASSERT_EQ(body.edges.size() * 3, mesh.edges.size()) << what;
    for (size_t e = 0; e < body.edges.size(); ++e) {
        EXPECT_EQ(body.edges[e].first, mesh.edges[3 * e]) << what;
        EXPECT_EQ(body.edges[e].second, mesh.edges[3 * e + 1]) << what;
        const Int32 angle = mesh.edges[3 * e + 2];
        EXPECT_EQ(body.edges[e].status, angle >= 0 && angle < threshold ? 2 : 0) << what << ": edge angle " << angle;
    }

    // Polygons: order, material, references, UVs, status, closed loops.
    const std::vector<expectedRecord> expected = recordsInWrittenOrder(mesh);
    ASSERT_EQ(body.polygons.size(), expected.size()) << what;
    std::vector<std::vector<point>> readLoops;
    double readArea = 0;
    for (size_t p = 0; p < expected.size(); ++p) {
        const readPolygon& polygon = body.polygons[p];
        EXPECT_EQ(polygon.material, expected[p].material) << what;
        EXPECT_EQ(polygon.references, expected[p].references) << what;
        EXPECT_EQ(polygon.textured, !mesh.uvs.empty()) << what;
        ASSERT_EQ(polygon.uvs.size(), expected[p].uvs.size()) << what;
        for (size_t i = 0; i < polygon.uvs.size(); ++i)
            expectWrittenValue(polygon.uvs[i], expected[p].uvs[i], what + ": uv");
        bool smooth = false;
        for (int reference : polygon.references) {
            const Int32 angle = mesh.edges[3 * (size_t(std::abs(reference)) - 1) + 2];
            smooth = smooth || (angle >= 0 && angle < threshold);
        }
        EXPECT_EQ(polygon.status, smooth ? 50 : 48) << what;
        readLoops.push_back(followLoop(body, polygon, what));
        readArea += loopArea(readLoops.back());
    }

    // Area, and the volume with its sign for closed meshes.
    double area = 0;
    for (const auto& loop : fixtureLoops(fixture))
        area += loopArea(loop);
    EXPECT_NEAR(readArea, area, areaTolerance * std::max(area, 1.0)) << what << ": area";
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

TEST(MeshRoundTrip, PositionsKeepSixSignificantDigits)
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
    checkBody(read.bodies[0], mesh, far, 60, "far quad", 0.05);
    EXPECT_NE(script.text().find("VERT 1234.57,-0.000123457,98765.4\n"), std::string::npos);
}

}  // namespace
