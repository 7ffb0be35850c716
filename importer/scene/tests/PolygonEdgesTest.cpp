// Signed edge references: direction on an edge, duplication on edges of three or more sides, and
// the inner edges of a split polygon.
#include <gtest/gtest.h>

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
    EXPECT_EQ(findOrAddEdge(run.session, record, triples, 0, 1, 12, sideRefs, corners, true), 1);
    EXPECT_EQ(findOrAddEdge(run.session, record, triples, 3, 4, 12, sideRefs, corners, true), 3);
    EXPECT_EQ(findOrAddEdge(run.session, record, triples, 4, 5, 12, sideRefs, corners, true), 4);  // last corner to the first
    EXPECT_EQ(findOrAddEdge(run.session, record, triples, 2, 0, 12, sideRefs, corners, true), 5);   // diagonal (2, 0) is added
    EXPECT_EQ(record.edges.size(), 15u);
    EXPECT_EQ(record.edges[14], 0);
    EXPECT_EQ(findOrAddEdge(run.session, record, triples, 5, 3, 12, sideRefs, corners, true), -5);  // (0, 2) finds it
    // A search that starts after it adds a new one, hard this time.
    EXPECT_EQ(findOrAddEdge(run.session, record, triples, 5, 3, 15, sideRefs, corners, false), 6);
    EXPECT_EQ(record.edges[17], 180);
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
