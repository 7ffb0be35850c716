// The mesh conversion on shapes built in memory: the cube, edge angles, the non-manifold fin,
// planar and split polygons, and the orientation of differently wound neighbours.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "CasePrinting.hpp"
#include "SceneTesting.hpp"
#include "prefs/ImporterPrefs.hpp"

namespace {

using qbtest::PrintTo;
using namespace scenetest;

// Converts one mesh node of that shape, with the given planarEdgesAre, and checks the invariants.
const meshRecord& convertOne(sessionRun& run, const meshShape& shape, Int32 planarEdgesAre = prefValue::planarHard)
{
    // The scene must exist while the file is read, so it lives for the whole call; the setting
    // goes in before the read.
    memoryScene scene([&shape](FbxScene& s) { addMeshNode(s, "shape", shape); });
    run.session.prefs->set(prefKey::planarEdgesAre, planarEdgesAre);
    EXPECT_TRUE(run.read("shape.fbx"));
    run.convert();
    // A run without records still hands back a reference, to an empty record that outlives the
    // call, after marking the test failed, so callers can go on reading sizes without crashing.
    if (run.session.data.meshes.empty()) {
        static const meshRecord none;
        ADD_FAILURE() << "no mesh record";
        return none;
    }
    // The reference points into the run's session, so the run must outlive every use of the
    // returned record.
    return run.session.data.meshes.front();
}

// The mesh edge that joins the two points (1-based vertex numbers of the record), as a reference.
Int32 edgeBetween(const meshRecord& record, Int32 a, Int32 b)
{
    // Edges are stored as triples of first vertex, second vertex and angle; the scan takes the
    // first match in either direction.
    for (size_t edge = 0; edge < record.edges.size() / 3; ++edge) {
        const Int32 first = record.edges[3 * edge], second = record.edges[3 * edge + 1];
        if ((first == a && second == b) || (first == b && second == a)) {
            return Int32(edge) + 1;
        }
    }
    // Zero means no edge joins the two points, since real references start at 1.
    return 0;
}

TEST(MeshShapes, ACubeHasEightVerticesTwelveEdgesAt90AndSixOutwardPolygons)
{
    sessionRun run;
    const meshRecord& cube = convertOne(run, cubeShape());
    // 24 coordinates are 8 vertices of three values each; 36 entries are 12 edges of three.
    EXPECT_EQ(cube.vertices.size(), 24u);
    ASSERT_EQ(cube.edges.size(), 36u);
    for (size_t edge = 0; edge < 12; ++edge) {
        EXPECT_EQ(cube.edges[3 * edge + 2], 90) << "edge " << edge;
    }
    const auto polygons = outputPolygons(cube);
    ASSERT_EQ(polygons.size(), 6u);
    for (size_t p = 0; p < 6; ++p) {
        EXPECT_EQ(polygons[p].number, Int32(p) + 1);
        EXPECT_EQ(polygons[p].refs.size(), 4u);
        // Outward: the normal points away from the cube's centre, through the polygon's centre.
        double outward = 0.0;
        for (int axis = 0; axis < 3; ++axis) {
            double centre = 0.0;
            for (Int32 ref : polygons[p].refs) {
                // Each side contributes the first end of its edge, so the four sides give the four
                // corners of the face and their mean is its centre.
                centre += cube.vertices[3 * size_t(cube.edges[3 * size_t(std::abs(ref) - 1)] - 1) + axis] / 4.0;
            }
            // For the unit cube the centre is 0.5 on every axis; a unit normal at a face half a
            // unit out gives exactly 0.5, for example (0, 0, 1) on the face z = 1.
            outward += cube.normals[3 * p + axis] * (centre - 0.5);
        }
        EXPECT_NEAR(outward, 0.5, 1e-12) << "polygon " << p;
    }
}

// Two quads on the edge (0,0,0)-(1,0,0): one in the plane z = 0, the other folded up by `fold`
// degrees from its flat continuation.
meshShape foldedQuads(double fold, bool sameWinding = false)
{
    // At 0 degrees the second quad reaches y = -1 in the plane; at 90 its far corners rise to z =
    // 1.
    const double radians = fold * std::numbers::pi / 180.0;
    meshShape shape;
    shape.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, -std::cos(radians), std::sin(radians)},
                    {1, -std::cos(radians), std::sin(radians)}};
    // The second quad runs the shared edge from 1 to 0, against the first, so both face the same
    // way; with sameWinding it runs 0 to 1 and faces the other way.
    shape.polygons = {{0, 1, 2, 3}, sameWinding ? std::vector<int>{0, 1, 5, 4} : std::vector<int>{1, 0, 4, 5}};
    return shape;
}

struct AngleCase {
    const char* name;
    double fold;
    Int32 planarEdgesAre;
    Int32 angle;
};

class EdgeAngles : public ::testing::TestWithParam<AngleCase> {};

TEST_P(EdgeAngles, AreWholeDegreesBetweenTheNormals)
{
    const AngleCase& c = GetParam();
    sessionRun run;
    const meshRecord& record = convertOne(run, foldedQuads(c.fold), c.planarEdgesAre);
    // The cases expect the fraction dropped: a fold of 59.5 gives 59 and 60.5 gives 60, while a
    // flat edge gives 180 or 0 by planarEdgesAre.
    EXPECT_EQ(edgeAngle(record, edgeBetween(record, 1, 2)), c.angle) << c.name;
    // Every other edge has one polygon only.
    for (size_t edge = 0; edge < record.edges.size() / 3; ++edge) {
        if (Int32(edge) + 1 != edgeBetween(record, 1, 2)) {
            // -99 marks an edge with only one polygon on it.
            EXPECT_EQ(record.edges[3 * edge + 2], -99);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Folds, EdgeAngles,
                         ::testing::Values(AngleCase{"coplanar hard", 0.0, prefValue::planarHard, 180},
                                           AngleCase{"coplanar soft", 0.0, prefValue::planarSoft, 0},
                                           AngleCase{"59.5 degrees", 59.5, prefValue::planarHard, 59},
                                           AngleCase{"60.5 degrees", 60.5, prefValue::planarHard, 60},
                                           AngleCase{"59 degrees", 59.0, prefValue::planarSoft, 59},
                                           AngleCase{"60 degrees", 60.0, prefValue::planarSoft, 60},
                                           AngleCase{"right angle", 90.0, prefValue::planarHard, 90},
                                           AngleCase{"almost folded back", 179.5, prefValue::planarHard, 179}));

// The second quad is wound against the first, so the conversion must turn one of them before the
// normals and the edge angle are taken.
TEST(MeshShapes, NeighboursWoundOppositeWaysAreTurnedToMatch)
{
    for (Int32 planar : {prefValue::planarHard, prefValue::planarSoft}) {
        sessionRun run;
        run.session.prefs->set(prefKey::checkEdgeColorNormChange, 1);
        const meshRecord& record = convertOne(run, foldedQuads(0.0, true), planar);
        // Both normals as written point up, so the shared edge is flat, not a seam.
        EXPECT_DOUBLE_EQ(record.normals[2], 1.0);
        EXPECT_DOUBLE_EQ(record.normals[5], 1.0);
        EXPECT_EQ(edgeAngle(record, edgeBetween(record, 1, 2)), planar == prefValue::planarSoft ? 0 : 180);
        // The switch is recorded on edge index 0, the shared edge; the debug line below needs
        // checkEdgeColorNormChange set.
        EXPECT_EQ(record.alignSwitchEdges, std::vector<Int32>{0});
        EXPECT_TRUE(contains(run.allReportLines(), "Scenova - DEBUG: !!!_checkEdgeWhereAlignSwitches: poly1:0,poly2:1"));
    }
}

TEST(MeshShapes, EveryPolygonOnAFinGetsAnEdgeOfItsOwn)
{
    meshShape fin;
    fin.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, -1, 0}, {1, -1, 0}, {1, 0, 1}, {0, 0, 1}};
    fin.polygons = {{0, 1, 2, 3}, {1, 0, 4, 5}, {0, 1, 6, 7}};
    sessionRun run;
    const meshRecord& record = convertOne(run, fin);
    const Int32 spine = edgeBetween(record, 1, 2);
    // The spine joins the first two points, vertices 1 and 2, and is the first mesh edge.
    ASSERT_EQ(spine, 1);
    EXPECT_EQ(edgeAngle(record, spine), -99);
    // The expected count is 10 mesh edges plus 2 and 3 more; 3 of them are the copies of the spine
    // found below.
    EXPECT_EQ(record.edges.size() / 3, 10u + 2u + 3u);
    std::set<Int32> spineCopies;
    for (const outputPolygon& polygon : outputPolygons(record)) {
        for (Int32 ref : polygon.refs) {
            const size_t edge = size_t(std::abs(ref)) - 1;
            const std::set<Int32> ends = {record.edges[3 * edge], record.edges[3 * edge + 1]};
            if (ends == std::set<Int32>{1, 2}) {
                // No polygon keeps the original spine; each side gets its own copy, hard at 180.
                EXPECT_NE(std::abs(ref), spine);
                EXPECT_EQ(record.edges[3 * edge + 2], 180);
                spineCopies.insert(std::abs(ref));
            }
        }
    }
    EXPECT_EQ(spineCopies.size(), 3u);
    EXPECT_TRUE(contains(run.allReportLines(), "Scenova - DEBUG: + NEW EDGE was added to avoid non-manifold geometry. We duplicate edge:1"));
}

// Only the corner (1, 1) is lifted, so the square's planarity depends on height alone.
meshShape raisedSquare(double height)
{
    return meshShape{{{0, 0, 0}, {1, 0, 0}, {1, 1, height}, {0, 1, 0}}, {{0, 1, 2, 3}}};
}

TEST(MeshShapes, ASquareStaysOneUntilItsRaisedCornerIsTooHigh)
{
    sessionRun flat;
    // A lift of 0.001 still counts as flat; 0.002 below does not.
    const auto kept = outputPolygons(convertOne(flat, raisedSquare(0.001)));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].refs.size(), 4u);

    sessionRun raised;
    const meshRecord& record = convertOne(raised, raisedSquare(0.002));
    const auto split = outputPolygons(record);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0].refs.size(), 3u);
    // Both triangles keep the number of the square they came from.
    EXPECT_EQ(split[0].number, split[1].number);
    ASSERT_EQ(record.edges.size() / 3, 5u);
    EXPECT_EQ(record.edges[14], 0);  // the inner edge is soft: the square is not flat
}

struct LShapeCase {
    Int32 planarEdgesAre;
    Int32 innerAngle;
    friend void PrintTo(const LShapeCase& c, std::ostream* os)
    {
        *os << (c.planarEdgesAre == prefValue::planarHard ? "planarHard" : "planarSoft");
    }
};

class LShape : public ::testing::TestWithParam<LShapeCase> {};

TEST_P(LShape, IsSplitIntoFourTrianglesWithFlatInnerEdges)
{
    meshShape shape;
    // A square, the L beside it and a square below it, all in the plane z = 0.
    shape.points = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {3, 0, 0}, {3, 1, 0}, {0, -1, 0}, {2, -1, 0}};
    // The hexagon shares edge 1-2 with the first square and edge 0-1 with the square below; 4 + 5
    // + 3 gives the 12 mesh edges.
    shape.polygons = {{1, 6, 7, 2}, {0, 1, 2, 3, 4, 5}, {8, 9, 1, 0}};
    sessionRun run;
    const meshRecord& record = convertOne(run, shape, GetParam().planarEdgesAre);
    const auto polygons = outputPolygons(record);
    // A six-sided polygon splits into 6 - 2 = 4 triangles between the two squares.
    ASSERT_EQ(polygons.size(), 1u + 4u + 1u);
    EXPECT_EQ(polygons[0].number, 1);
    for (size_t triangle = 1; triangle <= 4; ++triangle) {
        EXPECT_EQ(polygons[triangle].refs.size(), 3u);
        EXPECT_EQ(polygons[triangle].number, 2);  // the number of the next n-gon
    }
    EXPECT_EQ(polygons[5].number, 2);
    const size_t meshEdges = 12;
    // The split adds 3 inner diagonals after the mesh edges; all lie in z = 0, so they follow
    // planarEdgesAre.
    ASSERT_EQ(record.edges.size() / 3, meshEdges + 3);
    for (size_t inner = meshEdges; inner < meshEdges + 3; ++inner) {
        EXPECT_EQ(record.edges[3 * inner + 2], GetParam().innerAngle);
    }
}

INSTANTIATE_TEST_SUITE_P(Planar, LShape,
                         ::testing::Values(LShapeCase{prefValue::planarHard, 180}, LShapeCase{prefValue::planarSoft, 0}));

TEST(MeshShapes, ForcedTriangulationKeepsTheCubeClosed)
{
    sessionRun run;
    run.session.prefs->set(prefKey::forceTriangulation, 1);
    const meshRecord& record = convertOne(run, cubeShape());
    // Each of the six faces becomes two triangles.
    EXPECT_EQ(outputPolygons(record).size(), 12u);
    // The 12 cube edges gain one diagonal per face, 6 in all.
    EXPECT_EQ(record.edges.size() / 3, 18u);
    EXPECT_TRUE(contains(run.allReportLines(), "Scenova - Info: Mesh was TRIANGULATED"));
}

}  // namespace
