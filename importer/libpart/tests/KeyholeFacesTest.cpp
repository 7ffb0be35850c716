// Faces that come back to a position: faces with holes written as one outline that runs out to
// each hole and back along a bridge edge, corners repeated in a row and faces that enclose
// nothing. Each is written as an OBJ, a DAE and an FBX file, read and converted as an import does, with
// and without Force Triangulation, written as the 3D script and read back: the read polygons
// cover the face exactly, holes left open, and the degenerate faces are counted on the report.
#include <cmath>

#include <gtest/gtest.h>

#include "GdlReader.hpp"
#include "GdlScript.hpp"
#include "MeshGeometry.hpp"
#include "RoundTripChecks.hpp"
#include "SceneFixtures.hpp"
#include "SceneTesting.hpp"
#include "WriterSettings.hpp"
#include "prefs/ImporterPrefs.hpp"

namespace {

using namespace gdltest;

struct faceCase {
    const char* name;
    std::vector<fixtures::Point> points;  // in the file's plane z = 0
    std::vector<std::vector<int>> faces;  // the first is the face; the others enclose nothing
    double area;
    int dropped;  // degenerate faces the report counts
};

// A square with corners 0 to 3 (counter-clockwise) and a hole whose corners 4 to 7 run clockwise
// from (1, 1).
std::vector<fixtures::Point> squareWithHole(double side, double holeWidth, double holeHeight)
{
    return {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0},
            {1, 1, 0}, {1, 1 + holeHeight, 0}, {1 + holeWidth, 1 + holeHeight, 0}, {1 + holeWidth, 1, 0}};
}

std::vector<faceCase> faceCases()
{
    const std::vector<int> keyhole = {0, 1, 2, 3, 0, 4, 5, 6, 7, 4};
    std::vector<faceCase> cases;
    cases.push_back({"keyhole square with a centred square hole", squareWithHole(3, 1, 1), {keyhole}, 8, 0});
    cases.push_back({"keyhole square with a square hole", squareWithHole(4, 1, 2), {keyhole}, 14, 0});
    cases.push_back({"keyhole entered from the hole", squareWithHole(4, 1, 2), {{4, 5, 6, 7, 4, 0, 1, 2, 3, 0}}, 14, 0});
    cases.push_back({"keyhole wound the other way", squareWithHole(4, 1, 2), {{4, 7, 6, 5, 4, 0, 3, 2, 1, 0}}, 14, 0});
    // The bridge from (0, 0) to (1, 1) lies on the diagonal through (3, 3) and (4, 4).
    cases.push_back({"keyhole with its bridge on the diagonal", squareWithHole(4, 2, 2), {keyhole}, 12, 0});
    cases.push_back({"two holes",
                     {{0, 0, 0}, {6, 0, 0}, {6, 4, 0}, {0, 4, 0},
                      {1, 1, 0}, {1, 3, 0}, {2, 3, 0}, {2, 1, 0},
                      {4, 1, 0}, {4, 2, 0}, {5, 2, 0}, {5, 1, 0}},
                     {{0, 1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 8, 7, 4}},
                     24 - 2 - 1,
                     0});
    // A wall with a window, the bridge running up from a corner on the wall's foot in line with
    // the window's side.
    cases.push_back({"wall with a window, bridge in line with its side",
                     {{0, 0, 0}, {2, 0, 0}, {6, 0, 0}, {6, 3, 0}, {0, 3, 0}, {2, 1, 0}, {2, 2, 0}, {4, 2, 0}, {4, 1, 0}},
                     {{0, 1, 5, 6, 7, 8, 5, 1, 2, 3, 4}},
                     18 - 2,
                     0});
    // An L-shaped face with a hole in its long leg.
    cases.push_back({"L-shaped face with a hole",
                     {{0, 0, 0}, {6, 0, 0}, {6, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0},
                      {3, 0.5, 0}, {3, 1.5, 0}, {5, 1.5, 0}, {5, 0.5, 0}},
                     {{0, 1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 6}},
                     16 - 2,
                     0});
    cases.push_back({"quad with a repeated corner", {{0, 0, 0}, {3, 0, 0}, {0, 2, 0}}, {{0, 1, 1, 2}}, 3, 0});
    cases.push_back({"pentagon with a zero-length edge",
                     {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 1, 0}, {0, 1, 0}},
                     {{0, 1, 2, 3, 4}},
                     2,
                     0});
    cases.push_back({"closing corner at the first", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 3, 0}}, 2, 0});
    std::vector<fixtures::Point> withLine = squareWithHole(4, 1, 2);
    withLine.push_back({8, 0, 0});  // on the line through corners 0 and 1
    cases.push_back({"keyhole beside faces that enclose nothing",
                     withLine,
                     {keyhole, {0, 1, 0}, {0, 1, 8}, {4, 5, 6, 5}},
                     14,
                     3});
    return cases;
}

// Whether the point (x, y) lies inside the outline, by the crossings of a ray to +x: the two runs
// along a bridge edge cancel.
bool insideOutline(const std::vector<fixtures::Point>& points, const std::vector<int>& outline, double x, double y)
{
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const fixtures::Point& a = points[size_t(outline[i])];
        const fixtures::Point& b = points[size_t(outline[(i + 1) % outline.size()])];
        if ((a[1] > y) != (b[1] > y) && x < a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]))
            inside = !inside;
    }
    return inside;
}

// Whether a read loop, in the file's plane, winds around the point.
bool loopCovers(const std::vector<point>& loop, double x, double y)
{
    int winding = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        // Converted with Z up, the file's plane z = 0 is the plane y = 0: file (x, y) is (x, z).
        const double ax = loop[i][0], ay = loop[i][2];
        const double bx = loop[(i + 1) % loop.size()][0], by = loop[(i + 1) % loop.size()][2];
        const double side = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
        if (ay <= y && by > y && side > 0)
            ++winding;
        else if (ay > y && by <= y && side < 0)
            --winding;
    }
    return winding != 0;
}

struct fileKind {
    const char* name;
    std::string (*write)(const fixtures::Scene&);
};

std::string asObj(const fixtures::Scene& scene) { return fixtures::obj(scene); }
std::string asDae(const fixtures::Scene& scene) { return fixtures::dae(scene); }
std::string asFbx(const fixtures::Scene& scene)
{
    fixtures::Scene inMetres = scene;
    inMetres.fbx.unitScaleFactor = 100.0;
    return fixtures::fbxAscii(inMetres);
}

TEST(KeyholeFaces, CoverTheFaceExactlyAndDegenerateFacesAreCounted)
{
    const fileKind kinds[] = {{"scene.obj", asObj}, {"scene.dae", asDae}, {"scene.fbx", asFbx}};
    for (const faceCase& c : faceCases())
        for (const fileKind& kind : kinds)
            for (const bool triangulate : {false, true}) {
                const std::string what = std::string(c.name) + " in " + kind.name + (triangulate ? ", triangulated" : "");
                fixtures::Mesh mesh;
                mesh.name = "Face";
                mesh.points = c.points;
                mesh.polygons = c.faces;
                scenetest::sessionRun run(1);
                const auto file = fixtures::write(run.attached.temp.Path(), kind.name, kind.write(fixtures::singleModel(mesh)));
                ASSERT_TRUE(run.read(file)) << what;
                run.session.prefs->set(prefKey::forceTriangulation, triangulate ? 1 : 0);
                run.convert();
                const sceneData& data = run.session.data;
                ASSERT_EQ(data.meshes.size(), 1u) << what;

                // The report counts the faces that enclose nothing, and only those.
                const std::string droppedLine = "Scenova - Warning: " + std::to_string(c.dropped) +
                                                " degenerate polygons (fewer than 3 distinct corners or no area) were dropped!";
                int droppedLines = 0;
                for (const std::string& line : run.allReportLines())
                    droppedLines += line.find("degenerate polygons") != std::string::npos ? 1 : 0;
                EXPECT_EQ(droppedLines, c.dropped > 0 ? 1 : 0) << what;
                if (c.dropped > 0) {
                    EXPECT_TRUE(scenetest::contains(run.allReportLines(), droppedLine)) << what;
                }

                writerSettings settings;
                settings.smoothingAngle = 60;
                gdlScript script;
                writeMeshGeometry(script, run.session, data, settings);
                const readScript read = readGdl3D(script.text());
                ASSERT_EQ(read.bodies.size(), 1u) << what;
                const auto loops = expectBodyMatches(read.bodies[0], data.meshes[0], settings.smoothingAngle, what);
                EXPECT_NEAR(totalArea(loops), c.area, 1e-9 * c.area) << what;

                // Every point of the face is covered once, every point of a hole or outside not at
                // all (the samples avoid the lines the corners lie on).
                int wrong = 0;
                for (double x = -0.4371; x < 8.5; x += 0.25)
                    for (double y = -0.3917; y < 4.5; y += 0.25) {
                        int covered = 0;
                        for (const auto& loop : loops)
                            covered += loopCovers(loop, x, y) ? 1 : 0;
                        wrong += covered != (insideOutline(c.points, c.faces[0], x, y) ? 1 : 0) ? 1 : 0;
                    }
                EXPECT_EQ(wrong, 0) << what;
            }
}

}  // namespace
