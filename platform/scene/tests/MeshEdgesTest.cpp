// The edge array: unordered vertex pairs numbered by first appearance over (polygon, side),
// ends taken from the first side that runs the edge.
#include <gtest/gtest.h>

#include <set>

#include "PlatformTesting.hpp"

namespace {

// Members compare one by one through the defaulted equality, which lets EXPECT_EQ compare whole
// lists of edges and print which entries differ.
struct Edge {
    int start, end;
    bool operator==(const Edge&) const = default;
};

// Reads each edge's two ends in edge-number order. The list has one entry per edge of the array
// last built, so it is empty when the count is zero.
std::vector<Edge> edgesOf(FbxMesh* mesh)
{
    std::vector<Edge> edges;
    for (int edge = 0; edge < mesh->GetMeshEdgeCount(); ++edge) {
        Edge e{};
        mesh->GetMeshEdgeVertices(edge, e.start, e.end);
        edges.push_back(e);
    }
    return edges;
}

TEST(MeshEdges, CubeEdgesComeInOrderOfFirstSide)
{
    TestScene t;
    FbxMesh* mesh = t.mesh(cubePoints(), {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}});
    mesh->BuildMeshEdgeArray();
    // Polygon 0 gives edges 0 to 3 and polygon 1 gives 4 to 7. In polygon 2 (0, 1, 5, 4), side 0→1
    // reuses edge 3, which keeps its ends {1, 0}. Side 1→5 is new as 8, 5→4 reuses 4, and 4→0 is
    // new as 9.
    const std::vector<Edge> expected = {{0, 3}, {3, 2}, {2, 1}, {1, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4},
                                        {1, 5}, {4, 0}, {2, 6}, {3, 7}};
    EXPECT_EQ(edgesOf(mesh), expected);
    // Side k runs from corner k to corner k + 1; later sides take the first side's number.
    const std::vector<std::vector<int>> sides = {{0, 1, 2, 3}, {4, 5, 6, 7}, {3, 8, 4, 9},
                                                 {2, 10, 5, 8}, {1, 11, 6, 10}, {0, 9, 7, 11}};
    for (int polygon = 0; polygon < 6; ++polygon) {
        for (int side = 0; side < 4; ++side) {
            EXPECT_EQ(mesh->GetMeshEdgeIndexForPolygon(polygon, side), sides[polygon][side]) << polygon << "/" << side;
        }
    }
}

TEST(MeshEdges, SidesOfAFinShareOneEdgeAndEveryEdgeIsAPairOfCorners)
{
    TestScene t;
    // Three quads on the edge (0, 1), and a fan of many triangles around point 0.
    std::vector<FbxVector4> points(8);
    FbxMesh* fin = t.mesh(points, {{0, 1, 2, 3}, {1, 0, 4, 5}, {0, 1, 6, 7}});
    fin->BuildMeshEdgeArray();
    // All three quads share edge (0, 1), and each adds three edges of its own: 1 + 3 × 3 = 10.
    EXPECT_EQ(fin->GetMeshEdgeCount(), 10);
    EXPECT_EQ(fin->GetMeshEdgeIndexForPolygon(0, 0), 0);
    // Polygon 1 runs the shared edge as 1→0, yet it gets the same number as polygon 0's 0→1.
    EXPECT_EQ(fin->GetMeshEdgeIndexForPolygon(1, 0), 0);
    EXPECT_EQ(fin->GetMeshEdgeIndexForPolygon(2, 0), 0);

    FbxMesh* fan = FbxMesh::Create(t.scene, "fan");
    // Point 0 has 2000 spokes and the rim has 2000 sides, so the fan expects 4000 edges.
    const int spokes = 2000;
    fan->InitControlPoints(spokes + 1);
    for (int k = 0; k < spokes; ++k) {
        // The modulo closes the rim: the last triangle is (0, 2000, 1).
        const int corners[3] = {0, 1 + k, 1 + (k + 1) % spokes};
        fan->AppendPolygon(corners, 3);
    }
    fan->BuildMeshEdgeArray();
    ASSERT_EQ(fan->GetMeshEdgeCount(), 2 * spokes);
    std::set<std::pair<int, int>> pairs;
    for (int polygon = 0; polygon < spokes; ++polygon) {
        for (int side = 0; side < 3; ++side) {
            int a = 0, b = 0;
            fan->GetMeshEdgeVertices(fan->GetMeshEdgeIndexForPolygon(polygon, side), a, b);
            const int from = fan->GetPolygonVertex(polygon, side);
            const int to = fan->GetPolygonVertex(polygon, (side + 1) % 3);
            // Either order is accepted because a shared edge keeps the ends of the side that first
            // ran it.
            EXPECT_TRUE((a == from && b == to) || (a == to && b == from));
            pairs.insert({std::min(a, b), std::max(a, b)});
        }
    }
    // As many distinct pairs as edges means no two edge numbers name the same pair of points.
    EXPECT_EQ(int(pairs.size()), 2 * spokes);
}

TEST(MeshEdges, EditingTheMeshDropsTheEdgeArray)
{
    TestScene t;
    FbxMesh* mesh = t.mesh(cubePoints(), {{0, 1, 2}, {0, 2, 3}});
    mesh->BuildMeshEdgeArray();
    // The two triangles share the diagonal 0–2, giving 3 + 3 − 1 = 5 edges. The single triangle
    // left after the removal gives 3.
    EXPECT_EQ(mesh->GetMeshEdgeCount(), 5);
    mesh->RemovePolygon(1);
    EXPECT_EQ(mesh->GetMeshEdgeCount(), 0);
    EXPECT_EQ(mesh->GetMeshEdgeIndexForPolygon(0, 0), -1);
    mesh->BuildMeshEdgeArray();
    EXPECT_EQ(mesh->GetMeshEdgeCount(), 3);
}

}  // namespace
