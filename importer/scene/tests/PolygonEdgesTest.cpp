// Signed edge references: direction on an edge, duplication on edges of three or more sides, and
// the inner edges of a split polygon.
#include <gtest/gtest.h>

#include <random>

#include "SceneTesting.hpp"
#include "scene/PolygonEdges.hpp"

namespace {

using namespace scenetest;

meshRecord recordWithEdges(std::vector<Int32> edges)
{
    meshRecord record;
    record.edges = std::move(edges);
    return record;
}

TEST(PolygonEdges, SidesOnEdgesOfTwoPolygonsKeepTheirEdge)
{
    sessionRun run;
    meshRecord record = recordWithEdges({1, 2, 180, 2, 3, 180});
    edgePolygonLists sides;
    sides.build({0, 3}, {0, 1, 1}, 2);  // edge 0 has one side, edge 1 two
    edgeUseList uses(2);
    EXPECT_EQ(addPolygonEdge(run.session, record, 1, -2, sides, uses), -2);
    EXPECT_EQ(addPolygonEdge(run.session, record, 1, 1, sides, uses), 1);
    EXPECT_EQ(addPolygonEdge(run.session, record, 1, 7, sides, uses), 7);  // not a mesh edge
    EXPECT_EQ(record.edges.size(), 6u);
    EXPECT_TRUE(uses.entries.empty());
}

TEST(PolygonEdges, OnAnEdgeOfThreeSidesOnlyTheFirstUseKeepsIt)
{
    sessionRun run;
    meshRecord record = recordWithEdges({4, 5, 180});
    edgePolygonLists sides;
    sides.build({0, 1, 2, 3}, {0, 0, 0}, 1);
    edgeUseList uses(1);
    EXPECT_EQ(addPolygonEdge(run.session, record, 1, 1, sides, uses), 1);
    EXPECT_EQ(addPolygonEdge(run.session, record, 2, -1, sides, uses), -2);
    EXPECT_EQ(addPolygonEdge(run.session, record, 3, 1, sides, uses), 3);
    EXPECT_EQ(record.edges, (std::vector<Int32>{4, 5, 180, 4, 5, 180, 4, 5, 180}));
    ASSERT_EQ(uses.entries.size(), 3u);
    EXPECT_EQ(uses.entries[1].group, 2);
    EXPECT_EQ(uses.entries[1].target, 1);
    const auto lines = run.newReportLines();
    EXPECT_EQ(countOf(lines, "Scenova - DEBUG: + NEW EDGE was added to avoid non-manifold geometry. We duplicate edge:-1"), 1);
    EXPECT_EQ(countOf(lines, "Scenova - DEBUG: + NEW EDGE was added to avoid non-manifold geometry. We duplicate edge:1"), 1);
}

TEST(PolygonEdges, InnerEdgesOfASplitQuadAreFoundAgainReversed)
{
    sessionRun run;
    meshRecord record = recordWithEdges({1, 2, 180, 2, 3, 180, 3, 4, 180, 4, 1, 180});
    const std::vector<Int32> sideRefs = {1, 2, 3, 4};
    const std::vector<Int32> corners = {1, 2, 3, 4};
    const std::vector<unsigned> triples = {0, 1, 2, 2, 3, 0};
    innerEdgeIndex inner(12, 1);
    EXPECT_EQ(findOrAddEdge(run.session, record, triples, 0, 1, inner, sideRefs, corners, true), 1);
    EXPECT_EQ(findOrAddEdge(run.session, record, triples, 3, 4, inner, sideRefs, corners, true), 3);
    EXPECT_EQ(findOrAddEdge(run.session, record, triples, 4, 5, inner, sideRefs, corners, true), 4);  // last corner to the first
    EXPECT_EQ(findOrAddEdge(run.session, record, triples, 2, 0, inner, sideRefs, corners, true), 5);   // diagonal (2, 0) is added
    EXPECT_EQ(record.edges.size(), 15u);
    EXPECT_EQ(record.edges[14], 0);
    EXPECT_EQ(findOrAddEdge(run.session, record, triples, 5, 3, inner, sideRefs, corners, true), -5);  // (0, 2) finds it
    // A search that starts after it adds a new one, hard this time.
    innerEdgeIndex later(15, 1);
    EXPECT_EQ(findOrAddEdge(run.session, record, triples, 5, 3, later, sideRefs, corners, false), 6);
    EXPECT_EQ(record.edges[17], 180);
}

// The search the index stands for: the record's edges in order from the start.
Int32 firstEdgeFrom(const meshRecord& record, size_t searchStart, Int32 va, Int32 vb)
{
    for (size_t at = searchStart; at + 2 < record.edges.size(); at += 3) {
        if (record.edges[at] == va && record.edges[at + 1] == vb) {
            return Int32(at / 3) + 1;
        }
        if (record.edges[at] == vb && record.edges[at + 1] == va) {
            return -(Int32(at / 3) + 1);
        }
    }
    return 0;
}

// Inner edges are looked up and added while other edges join the record between the searches
// (the copies of edges of three or more sides): some of them with the vertices of an inner edge,
// some ending where they start, as a corner met twice gives; by a new index, and by one restarted
// as for one polygon after another.
TEST(PolygonEdges, TheInnerEdgeIndexFindsWhatASearchInOrderFinds)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<Int32> vertex(1, 12);
    std::uniform_int_distribution<int> die(0, 3);
    innerEdgeIndex restarted;  // for each round again, its table sometimes large, sometimes small
    for (int round = 0; round < 20; ++round) {
        meshRecord record = recordWithEdges({1, 2, 180, 5, 6, 180, 2, 1, 180});
        const size_t searchStart = round % 2 == 0 ? 0 : 6;
        innerEdgeIndex inner(searchStart, 4);
        restarted.restart(searchStart, round % 3 == 0 ? 500 : 4);
        for (int step = 0; step < 300; ++step) {
            const Int32 va = vertex(random), vb = die(random) == 0 ? va : vertex(random);
            if (die(random) == 0) {
                record.edges.insert(record.edges.end(), {va, vb, 180});
                continue;
            }
            const Int32 expected = firstEdgeFrom(record, searchStart, va, vb);
            ASSERT_EQ(inner.find(record, va, vb), expected) << "round " << round << ", step " << step << ": " << va << "-" << vb;
            ASSERT_EQ(restarted.find(record, va, vb), expected) << "round " << round << ", step " << step << ", restarted";
            if (expected == 0) {
                record.edges.insert(record.edges.end(), {va, vb, 0});
            }
        }
    }
}

TEST(PolygonEdges, DirectionOnAMeshEdgeAndItsInconsistencies)
{
    sessionRun run;
    FbxManager* manager = FbxManager::Create();
    FbxScene* scene = FbxScene::Create(manager, "");
    FbxNode* node = addMeshNode(*scene, "quads", meshShape{std::vector<FbxVector4>(6), {{0, 1, 2, 3}, {1, 0, 4, 5}}});
    FbxMesh* mesh = node->GetMesh();
    mesh->BuildMeshEdgeArray();
    const int* vertices = mesh->GetPolygonVertices();
    EXPECT_EQ(edgeDirectionInPolygon(run.session, mesh, 0, 0, vertices), 1);
    EXPECT_EQ(edgeDirectionInPolygon(run.session, mesh, 1, 0, vertices), -1);
    EXPECT_TRUE(run.newReportLines().empty());
    EXPECT_EQ(edgeDirectionInPolygon(run.session, mesh, 0, 4, vertices), 1);  // polygon 0 has no side on edge 4
    EXPECT_EQ(run.newReportLines(), std::vector<std::string>{"Scenova - ERROR: INTERNAL ERROR: wrong edgeId"});
    EXPECT_EQ(directionOnEdge(run.session, 9, 0, 1), -1);
    EXPECT_EQ(run.newReportLines(), std::vector<std::string>{"Scenova - ERROR: INTERNAL ERROR: wrong vertex-edge pair"});
    manager->Destroy();
}

}  // namespace
