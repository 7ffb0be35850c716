// Faces that come back to a position: faces with holes written as one outline that runs out to
// each hole and back along a bridge edge, corners repeated in a row and faces that enclose
// nothing. Each is written as an OBJ, a DAE and an FBX file, read and converted as an import does, with
// and without Force Triangulation, written as the 3D script and read back: the read polygons
// cover the face exactly, holes left open, and the degenerate faces are counted on the report.
#include <gtest/gtest.h>

#include "FaceCoverage.hpp"
#include "RoundTripChecks.hpp"
#include "SceneFixtures.hpp"
#include "SceneTesting.hpp"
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

std::string daeText(const fixtures::Scene& scene) { return fixtures::dae(scene); }

TEST(KeyholeFaces, CoverTheFaceExactlyAndDegenerateFacesAreCounted)
{
    const sceneFileKind kinds[] = {{"scene.obj", objText}, {"scene.dae", daeText}, {"scene.fbx", fbxInMetres}};
    for (const faceCase& c : faceCases())
        for (const sceneFileKind& kind : kinds)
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

                const auto loops = writtenLoops(run.session, what);
                EXPECT_NEAR(totalArea(loops), c.area, 1e-9 * c.area) << what;

                // Every point of the face is covered once, every point of a hole or outside not at
                // all. Converted with Z up, the file's plane z = 0 is the plane y = 0: file (x, y)
                // is (x, z).
                std::vector<flatPoint> outlinePoints;
                for (const fixtures::Point& p : c.points)
                    outlinePoints.push_back({p[0], p[1]});
                const auto fileXY = [](const point& p) { return flatPoint{p[0], p[2]}; };
                const int wrong = wronglyCoveredSamples(flattened(loops, fileXY), outlinePoints, c.faces[0], {0, 8.5, 0, 4.5});
                EXPECT_EQ(wrong, 0) << what;
            }
}

}  // namespace
