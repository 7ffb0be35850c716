// The geometry debug drawing of one mesh: which groups are written, in which pens, and which items
// the range sampler lets through.
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "GdlScript.hpp"
#include "GdlText.hpp"
#include "MeshDebugDrawing.hpp"
#include "MeshFixtures.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"

namespace {

using namespace gdltest;

// The values of the TEXT lines, in order.
std::vector<std::string> texts(const std::string& script)
{
    // Keeps only lines that begin with the exact TEXT head and strips that head and the closing
    // quote, so `TEXT 0.0005, 0, "90"` yields 90. Lines of any other form, such as ADD or PEN, are
    // skipped.
    std::vector<std::string> values;
    const std::string head = "TEXT 0.0005, 0, \"";
    for (const std::string& line : linesOf(script))
        if (line.rfind(head, 0) == 0)
            values.push_back(line.substr(head.size(), line.size() - head.size() - 1));
    return values;
}

// Writes the debug lines of one mesh into a fresh script and returns its whole text. The threshold
// of 60 is the smoothing angle that sorts edges into the hard and smooth pens; only the class test
// passes another.
std::string draw(const debugDrawingOptions& options, const meshRecord& mesh, Int32 threshold = 60)
{
    gdlScript script;
    writeMeshDebugLines(script, options, mesh, threshold);
    return script.text();
}

// A row of n vertices along x.
meshRecord vertexRow(int n)
{
    // Vertices are stored flat as x, y, z triples, so vertex i (number i + 1) sits at (i, 0, 0).
    // The mesh has no edges, polygons or debug normals.
    meshRecord mesh;
    for (int i = 0; i < n; ++i)
        mesh.vertices.insert(mesh.vertices.end(), {double(i), 0, 0});
    return mesh;
}

// Four edges of the angles 90, 10, -99 and 0 between five vertices along x.
meshRecord edgeRow()
{
    // Edges are flat triples of two 1-based vertex numbers and an angle. Edge 1 runs from (0,0,0)
    // to (1,0,0) with angle 90, and edge 4 from (3,0,0) to (4,0,0) with angle 0.
    meshRecord mesh = vertexRow(5);
    mesh.edges = {1, 2, 90, 2, 3, 10, 3, 4, -99, 4, 5, 0};
    return mesh;
}

TEST(MeshDebugDrawing, NothingWhenEveryCheckIsOff)
{
    // The cube is built with its debug normals, so the empty result comes from the switches alone
    // and not from missing data.
    const meshRecord mesh = buildMeshRecord(cubeFixture(), true);
    EXPECT_EQ(draw(debugDrawingOptions(), mesh), "");
}

TEST(MeshDebugDrawing, WholeDrawingOfATriangle)
{
    meshRecord mesh;
    mesh.vertices = {0, 0, 0, 2, 0, 0, 0, 2, 0};
    mesh.edges = {1, 2, 90, 2, 3, 10, 3, 1, -99};
    mesh.debugNormals = {7, 3, 1, 0.5, 0.5, 0, 0.5, 0.5, 0.1};
    mesh.alignSwitchEdges = {1};
    // Groups come out in a fixed order: polygon normals and their texts, then the edges by class
    // with their texts, then the pen 75 group, then the vertex numbers. Here the 90 edge is hard
    // (pen 5), the 10 edge smooth (pen 20) and the -99 edge goes to pen 15. Edge texts sit at the
    // midpoints, e.g. (1,1,0) between (2,0,0) and (0,2,0). The switch entry 1 is a 0-based edge
    // index, so pen 75 redraws edge 2.
    debugDrawingOptions options;
    options.vertices = true;
    options.edges = true;
    options.edgeText = 3;
    options.edgeColorSmoothness = true;
    options.edgeColorNew = true;
    options.polygons = true;
    options.polygonText = 2;
    options.polygonNormals = true;
    EXPECT_EQ(draw(options, mesh), "PEN 5\n"
                                   "LIN_ 0.5,0.5,0,0.5,0.5,0.1\n"
                                   "PEN 20\n"
                                   "PEN 1\n"
                                   "ADD 0.5,0.5,0.1\n"
                                   "TEXT 0.0005, 0, \"7\"\n"
                                   "DEL 1\n"
                                   "PEN 5\n"
                                   "LIN_ 0,0,0,2,0,0\n"
                                   "PEN 20\n"
                                   "LIN_ 2,0,0,0,2,0\n"
                                   "PEN 15\n"
                                   "LIN_ 0,2,0,0,0,0\n"
                                   "PEN 1\n"
                                   "ADD 1,0,0\n"
                                   "TEXT 0.0005, 0, \"90\"\n"
                                   "DEL 1\n"
                                   "ADD 1,1,0\n"
                                   "TEXT 0.0005, 0, \"10\"\n"
                                   "DEL 1\n"
                                   "ADD 0,1,0\n"
                                   "TEXT 0.0005, 0, \"-99\"\n"
                                   "DEL 1\n"
                                   "PEN 5\n"
                                   "PEN 1\n"
                                   "PEN 75\n"
                                   "LIN_ 2,0,0,0,2,0\n"
                                   "PEN 1\n"
                                   "ADD 0,0,0\n"
                                   "TEXT 0.0005, 0, \"1\"\n"
                                   "DEL 1\n"
                                   "ADD 2,0,0\n"
                                   "TEXT 0.0005, 0, \"2\"\n"
                                   "DEL 1\n"
                                   "ADD 0,2,0\n"
                                   "TEXT 0.0005, 0, \"3\"\n"
                                   "DEL 1\n");
}

TEST(MeshDebugDrawing, NormalsWithoutDebugDataWriteOnlyThePens)
{
    // Without debug normals the normal pens 5 and 20 and the closing pen 1 are still written, with
    // no lines in them; polygon text mode 1 adds no text.
    debugDrawingOptions options;
    options.polygons = true;
    options.polygonNormals = true;
    options.polygonText = 1;
    EXPECT_EQ(draw(options, vertexRow(3)), "PEN 5\nPEN 20\nPEN 1\n");
}

struct samplingCase {
    // A range holds rangeMin, rangeMax and amount, all in percent of the item count.
    debugItemRange range;
    std::vector<int> drawn;  // vertex numbers (index + 1) expected, or every n-th from a start
};

std::vector<int> numbers(int from, int to, int step)
{
    std::vector<int> result;
    for (int i = from; i <= to; i += step)
        result.push_back(i);
    return result;
}

TEST(MeshDebugDrawing, SamplingPicksTheRangeAndShareOfItems)
{
    // Over 100 vertices, amount 50 draws every second vertex from the first (1, 3, ..., 99) and 25
    // every fourth (1, 5, ..., 97). rangeMin 20 skips the first 20 vertices. rangeMax 50 stops at
    // index 50, so the upper bound is inclusive and vertex 51 is still drawn. An amount of zero,
    // below zero or NaN draws nothing.
    const samplingCase cases[] = {
        {{0, 100, 100}, numbers(1, 100, 1)},
        {{0, 100, 50}, numbers(1, 99, 2)},
        {{20, 100, 100}, numbers(21, 100, 1)},
        {{0, 50, 100}, numbers(1, 51, 1)},
        {{0, 100, 25}, numbers(1, 97, 4)},
        {{0, 100, 0}, {}},
        {{0, 100, -5}, {}},
        {{0, 100, std::numeric_limits<double>::quiet_NaN()}, {}},
    };
    const meshRecord mesh = vertexRow(100);
    for (const samplingCase& c : cases) {
        debugDrawingOptions options;
        options.vertices = true;
        options.vertexRange = c.range;
        std::vector<int> drawn;
        // Each drawn vertex comes back as one TEXT value holding its number, in drawing order.
        for (const std::string& value : texts(draw(options, mesh)))
            drawn.push_back(std::stoi(value));
        // The message names the range and amount, so a failing case can be told apart from the
        // others.
        EXPECT_EQ(drawn, c.drawn) << c.range.rangeMin << "-" << c.range.rangeMax << " at " << c.range.amount;
    }
}

TEST(MeshDebugDrawing, AShareOfZeroAfterAnotherPassDrawsNothing)
{
    // A pass with an amount of 0 must not go on with the sampler state of the pass before it.
    debugDrawingOptions options;
    options.edges = true;
    options.edgeText = 2;
    options.vertices = true;
    options.vertexRange = {0, 100, 0};
    const std::string script = draw(options, edgeRow());
    // Edge mode 2 writes the numbers 1 to 4; any vertex text would add further values after them.
    EXPECT_EQ(texts(script), (std::vector<std::string>{"1", "2", "3", "4"}));
}

struct classCase {
    Int32 threshold;
    std::vector<std::string> lines;
};

TEST(MeshDebugDrawing, EdgesAreColouredBySmoothingClass)
{
    // At 60 the 90 edge is hard, while the 10 and 0 edges are smooth because they are at least 0
    // and below the threshold. The -99 edge, which does not join two polygons, goes to pen 15 at
    // every threshold. Edge text mode 1 writes no texts, so the passes end with only the closing
    // pen 1.
    const classCase cases[] = {
        {60,
         {"PEN 5", "LIN_ 0,0,0,1,0,0", "PEN 20", "LIN_ 1,0,0,2,0,0", "LIN_ 3,0,0,4,0,0", "PEN 15",
          "LIN_ 2,0,0,3,0,0", "PEN 1"}},
        // Without smoothing the smooth pass draws nothing and the hard pass every edge of 0 or more.
        {0,
         {"PEN 5", "LIN_ 0,0,0,1,0,0", "LIN_ 1,0,0,2,0,0", "LIN_ 3,0,0,4,0,0", "PEN 20", "PEN 15",
          "LIN_ 2,0,0,3,0,0", "PEN 1"}},
    };
    for (const classCase& c : cases) {
        debugDrawingOptions options;
        options.edges = true;
        options.edgeText = 1;
        options.edgeColorSmoothness = true;
        EXPECT_EQ(linesOf(draw(options, edgeRow(), c.threshold)), c.lines) << c.threshold;
    }
}

TEST(MeshDebugDrawing, ColouredPassesSampleOnlyTheEdgesOfTheirClass)
{
    // Four hard edges, then six smooth ones; half of each class is asked for. The sampler counts
    // only the edges of the pass's own class, so the smooth pass starts afresh at edge 4.
    meshRecord mesh = vertexRow(11);
    // Edges 0 to 3 take angle 90 and are hard at the threshold of 60; edges 4 to 9 take 10 and are
    // smooth.
    for (int e = 0; e < 10; ++e)
        mesh.edges.insert(mesh.edges.end(), {e + 1, e + 2, e < 4 ? 90 : 10});
    debugDrawingOptions options;
    options.edges = true;
    options.edgeText = 1;
    options.edgeColorSmoothness = true;
    options.edgeRange = {0, 100, 50};
    // In the hard pass, half of four edges draws the first and the third: (0,0,0)-(1,0,0) and
    // (2,0,0)-(3,0,0).
    EXPECT_EQ(linesOf(draw(options, mesh)),
              (std::vector<std::string>{"PEN 5", "LIN_ 0,0,0,1,0,0", "LIN_ 2,0,0,3,0,0", "PEN 20",
                                        "LIN_ 4,0,0,5,0,0", "LIN_ 5,0,0,6,0,0", "LIN_ 6,0,0,7,0,0",
                                        "LIN_ 7,0,0,8,0,0", "LIN_ 8,0,0,9,0,0", "PEN 15", "PEN 1"}));
}

struct EdgeTextCase {
    Int32 mode;
    std::vector<std::string> values;
};

TEST(MeshDebugDrawing, EdgeTextsAreNumbersOrAngles)
{
    // Mode 1 writes no edge texts, mode 2 writes the 1-based edge numbers, and mode 3 writes the
    // stored angles, -99 included.
    const EdgeTextCase cases[] = {
        {1, {}},
        {2, {"1", "2", "3", "4"}},
        {3, {"90", "10", "-99", "0"}},
    };
    for (const EdgeTextCase& c : cases) {
        debugDrawingOptions options;
        options.edges = true;
        options.edgeText = c.mode;
        EXPECT_EQ(texts(draw(options, edgeRow())), c.values) << c.mode;
    }
}

TEST(MeshDebugDrawing, PolygonTextsAtTheCentroidOrTheNormalsTip)
{
    meshRecord mesh;
    // Nine values per polygon: its number, its corner count, a sign, the centroid and the tip of
    // the normal. The number 1000000 shows that large values are printed whole.
    mesh.debugNormals = {1000000, 4, 1, 1, 2, 3, 1, 2, 4,  //
                         12, 3, -1, 5, 6, 7, 5, 6, 6};
    // Mode 2 writes the first value, mode 3 the 1-based position of the record in the list, and
    // mode 4 the second value. The order of the records is kept.
    const EdgeTextCase cases[] = {
        {1, {}},
        {2, {"1000000", "12"}},
        {3, {"1", "2"}},
        {4, {"4", "3"}},
    };
    for (const EdgeTextCase& c : cases)
        for (const bool normals : {false, true}) {
            debugDrawingOptions options;
            options.polygons = true;
            options.polygonText = c.mode;
            options.polygonNormals = normals;
            const std::string script = draw(options, mesh);
            EXPECT_EQ(texts(script), c.values) << c.mode;
            // Text goes to the centroid (1,2,3) when normals are off and to the tip (1,2,4) when
            // they are on; mode 1 writes no ADD to look for.
            if (c.mode != 1) {
                EXPECT_NE(script.find(normals ? "ADD 1,2,4\n" : "ADD 1,2,3\n"), std::string::npos) << c.mode;
            }
        }
    // The normals: the positive polygon in pen 5, the negative one in pen 20.
    debugDrawingOptions options;
    options.polygons = true;
    options.polygonNormals = true;
    // The third value picks the pen: the first record's 1 puts its normal in pen 5 and the
    // second's -1 in pen 20, each drawn as a line from centroid to tip.
    EXPECT_EQ(draw(options, mesh), "PEN 5\nLIN_ 1,2,3,1,2,4\nPEN 20\nLIN_ 5,6,7,5,6,6\nPEN 1\n");
}

TEST(MeshDebugDrawing, OrientationSwitchesAndDividers)
{
    meshRecord mesh = edgeRow();
    // Switch entries are 0-based edge indices, drawn in list order in pen 75: 3 is the fourth
    // edge, (3,0,0)-(4,0,0), and 0 is the first.
    mesh.alignSwitchEdges = {3, 0, 17, -1};  // the last two name no edge and are passed over
    debugDrawingOptions options;
    options.edges = true;
    options.edgeText = 1;
    options.edgeColorNew = true;
    // The PEN 5 and PEN 1 ahead of pen 75 enclose no lines here, as in the whole triangle drawing.
    EXPECT_EQ(draw(options, mesh), "PEN 5\nPEN 1\nPEN 75\nLIN_ 3,0,0,4,0,0\nLIN_ 0,0,0,1,0,0\nPEN 1\n");
}

TEST(MeshDebugDrawing, EdgesWithVerticesOutsideTheMeshAreNotDrawn)
{
    meshRecord mesh = vertexRow(2);
    // Edge 2 names vertex 9 of a two-vertex mesh and edge 3 names vertex 0, which no 1-based
    // number can be. Only edge 1 has both ends in the mesh.
    mesh.edges = {1, 2, 90, 1, 9, 90, 0, 2, 90};
    debugDrawingOptions options;
    options.edges = true;
    options.edgeText = 2;
    options.edgeColorSmoothness = true;
    const std::string script = draw(options, mesh);
    EXPECT_EQ(texts(script), (std::vector<std::string>{"1"}));
    // The first and last LIN_ sit at the same offset, so at most one line is drawn; the single
    // text "1" shows it is edge 1.
    EXPECT_EQ(script.find("LIN_"), script.rfind("LIN_"));
}

TEST(MeshDebugDrawing, SwitchesComeFromThePreferences)
{
    importSession session;
    // A fresh session's preferences give all three groups off and text mode 2 for both edges and
    // polygons.
    plugin::prefsClass& prefs = *session.prefs;
    debugDrawingOptions fresh = readDebugDrawingOptions(prefs);
    EXPECT_FALSE(fresh.vertices || fresh.edges || fresh.polygons);
    EXPECT_EQ(fresh.edgeText, 2);
    EXPECT_EQ(fresh.polygonText, 2);

    // Each switch is set away from its default, so reading back shows which key reaches which
    // field.
    prefs.set(prefKey::checkVertices, 1);
    prefs.set(prefKey::checkVertRangeMin, 10.0);
    prefs.set(prefKey::checkVertRangeMax, 90.0);
    prefs.set(prefKey::checkVertAmount, 30.0);
    prefs.set(prefKey::checkEdges, 1);
    prefs.set(prefKey::checkEdgeAmount, 40.0);
    prefs.set(prefKey::checkEdgeText, 3);
    prefs.set(prefKey::checkEdgeColorSmoothness, 1);
    prefs.set(prefKey::checkEdgeColorNew, 1);
    prefs.set(prefKey::checkPolygons, 1);
    prefs.set(prefKey::checkPolyRangeMin, 5.0);
    prefs.set(prefKey::checkPolyText, 4);
    prefs.set(prefKey::checkPolyShowNormals, 1);
    const debugDrawingOptions options = readDebugDrawingOptions(prefs);
    EXPECT_TRUE(options.vertices && options.edges && options.polygons);
    EXPECT_EQ(options.vertexRange.rangeMin, 10.0);
    EXPECT_EQ(options.vertexRange.rangeMax, 90.0);
    EXPECT_EQ(options.vertexRange.amount, 30.0);
    EXPECT_EQ(options.edgeRange.amount, 40.0);
    EXPECT_EQ(options.edgeText, 3);
    EXPECT_TRUE(options.edgeColorSmoothness && options.edgeColorNew && options.polygonNormals);
    EXPECT_EQ(options.polygonRange.rangeMin, 5.0);
    EXPECT_EQ(options.polygonText, 4);

    const meshRecord mesh = edgeRow();
    gdlScript fromPrefs, fromOptions;
    // The preferences entry point must draw exactly what the option entry point draws from the
    // options read out of the same preferences.
    writeMeshDebugDrawing(fromPrefs, prefs, mesh, 60);
    writeMeshDebugLines(fromOptions, options, mesh, 60);
    EXPECT_EQ(fromPrefs.text(), fromOptions.text());
}

}  // namespace
