// The scene items: mesh nodes in depth-first order, their counts and visibility, and the box and
// extents of the chosen ones.
#include <gtest/gtest.h>

#include "SceneTesting.hpp"
#include "scene/SceneItems.hpp"

namespace {

using namespace scenetest;

// root
//   group (no mesh)
//     deep group
//       Far (cube of 2 at (10, 0, 0), hidden)
//   Near (cube of 1)
//     Child (cube of 1 at (0, 0, -4))
//   Empty (a mesh without polygons)
void buildTree(FbxScene& scene)
{
    // The meshless group and deep group put Far two levels below the root, so the walk has to pass
    // through nodes that carry no mesh before it reaches any item.
    FbxNode* group = FbxNode::Create(&scene, "group");
    scene.GetRootNode()->AddChild(group);
    FbxNode* deep = FbxNode::Create(&scene, "deep group");
    group->AddChild(deep);
    FbxNode* far = addMeshNode(scene, "Far", cubeShape(2.0), deep);
    // Moved 10 along x, Far's cube of 2 gives the box its largest x, 10 + 2 = 12; being hidden
    // does not keep it out of the box.
    far->SetLocalTransform(FbxAMatrix::Translation(10, 0, 0));
    far->SetVisibility(false);
    FbxNode* near = addMeshNode(scene, "Near", cubeShape());
    FbxNode* child = addMeshNode(scene, "Child", cubeShape(), near);
    child->SetLocalTransform(FbxAMatrix::Translation(0, 0, -4));
    // Points without polygons still make an item, one of 0 polygons, which the counts and the box
    // leave out.
    addMeshNode(scene, "Empty", meshShape{cubeShape().points, {}});
}

// The nodes' names in the order of session.sceneItems, so whole orders can be compared at once.
std::vector<std::string> itemNames(const importSession& session)
{
    std::vector<std::string> names;
    for (const sceneItem& item : session.sceneItems) {
        names.push_back(item.node->GetName());
    }
    return names;
}

TEST(SceneItems, ComeInDepthFirstOrderWithTheirCountsAndVisibility)
{
    memoryScene scene(buildTree);
    sessionRun run;
    ASSERT_TRUE(run.read("tree.fbx"));
    // Far comes first although it is deepest: each node is followed by everything below it before
    // its next sibling, so Child follows Near and Empty comes last.
    EXPECT_EQ(itemNames(run.session), (std::vector<std::string>{"Far", "Near", "Child", "Empty"}));
    const sceneItem& far = run.session.sceneItems[0];
    EXPECT_EQ(far.vertexCount, 8);
    EXPECT_EQ(far.polygonCount, 6);
    // Hiding a node clears only visible; import stays 1, so hidden items are still chosen.
    EXPECT_EQ(far.visible, 0);
    EXPECT_EQ(far.import, 1);
    EXPECT_EQ(run.session.sceneItems[1].visible, 1);
    EXPECT_EQ(run.session.sceneItems[3].polygonCount, 0);
    // The map from node to item index holds the four mesh nodes only; the root, which has no mesh,
    // has no entry.
    const auto itemOfNode = sceneItemsByNode(run.session);
    EXPECT_EQ(itemOfNode.size(), 4u);
    EXPECT_EQ(itemOfNode.at(run.session.sceneItems[2].node), 2);
    EXPECT_FALSE(itemOfNode.contains(run.session.fbxScene->GetRootNode()));
}

// Siblings under nested groups, for the order of the walks:
// root
//   A
//     group B
//       C
//       D
//     E
//   group F
//     G
//   H
TEST(SceneItems, TheItemsAndTheConvertedMeshesFollowEachNodeWithThoseBelowItInTurn)
{
    memoryScene scene([](FbxScene& s) {
        FbxNode* a = addMeshNode(s, "A", cubeShape());
        FbxNode* b = FbxNode::Create(&s, "B");
        a->AddChild(b);
        addMeshNode(s, "C", cubeShape(), b);
        addMeshNode(s, "D", cubeShape(), b);
        addMeshNode(s, "E", cubeShape(), a);
        FbxNode* f = FbxNode::Create(&s, "F");
        s.GetRootNode()->AddChild(f);
        addMeshNode(s, "G", cubeShape(), f);
        addMeshNode(s, "H", cubeShape());
    });
    sessionRun run;
    ASSERT_TRUE(run.read("groups.fbx"));
    // Groups B and F give no items, yet their children take their place: C and D come between A
    // and A's other child E, and G before H.
    const std::vector<std::string> order = {"A", "C", "D", "E", "G", "H"};
    EXPECT_EQ(itemNames(run.session), order);
    run.convert();
    std::vector<std::string> converted;
    // Conversion walks the nodes in the same order, so the converted meshes line up one to one
    // with the items.
    for (const auto& mesh : run.session.data.meshes) {
        converted.push_back(mesh.fbxNode->GetName());
    }
    EXPECT_EQ(converted, order);
}

TEST(SceneItems, TheBoxUnitesTheChosenItemsWithPolygons)
{
    memoryScene scene(buildTree);
    sessionRun run;
    ASSERT_TRUE(run.read("tree.fbx"));
    // Far, Near and Child count; Empty has no polygons. Their cubes give 3 × 8 = 24 vertices and 3
    // × 6 = 18 polygons.
    EXPECT_EQ(run.session.meshItemCount, 3);
    EXPECT_EQ(run.session.vertexTotal, 24);
    EXPECT_EQ(run.session.polygonTotal, 18);
    EXPECT_DOUBLE_EQ(run.session.sceneMin.z, -4.0);
    EXPECT_DOUBLE_EQ(run.session.sceneMax.x, 12.0);
    // The box runs x 0 to 12, y 0 to 2 and z -4 to 2; the expected array lists those spans as 6,
    // 12, 2, z first.
    EXPECT_EQ(sceneExtents(run.session), (std::array<double, 3>{6.0, 12.0, 2.0}));

    // Changing import has no effect until sceneBoundingBox runs again; without Far the box is Near
    // and Child, 1 × 1 × 5, listed as 5, 1, 1.
    run.session.sceneItems[0].import = 0;
    sceneBoundingBox(run.session);
    EXPECT_EQ(run.session.meshItemCount, 2);
    EXPECT_EQ(sceneExtents(run.session), (std::array<double, 3>{5.0, 1.0, 1.0}));

    // With nothing chosen the counts and the extents all drop to zero rather than keeping the last
    // box.
    for (sceneItem& item : run.session.sceneItems) {
        item.import = 0;
    }
    sceneBoundingBox(run.session);
    EXPECT_EQ(run.session.meshItemCount, 0);
    EXPECT_EQ(run.session.polygonTotal, 0);
    EXPECT_EQ(sceneExtents(run.session), (std::array<double, 3>{0.0, 0.0, 0.0}));
}

TEST(SceneItems, ASceneWithoutMeshesHasNone)
{
    // One node without a mesh: no items, zero totals, and after convert no meshes, boundsValid 0
    // and zero bounds.
    memoryScene scene([](FbxScene& s) { s.GetRootNode()->AddChild(FbxNode::Create(&s, "lonely")); });
    sessionRun run;
    ASSERT_TRUE(run.read("nothing.fbx"));
    EXPECT_TRUE(run.session.sceneItems.empty());
    EXPECT_EQ(run.session.vertexTotal, 0);
    EXPECT_DOUBLE_EQ(run.session.sceneMax.x, 0.0);
    run.convert();
    EXPECT_TRUE(run.session.data.meshes.empty());
    EXPECT_EQ(run.session.data.boundsValid, 0);
    EXPECT_EQ(run.session.data.bounds[3], 0.0);
}

TEST(SceneItems, AnInstancedMeshGivesOneItemPerNode)
{
    memoryScene scene([](FbxScene& s) {
        FbxNode* first = addMeshNode(s, "First", cubeShape());
        FbxNode* second = FbxNode::Create(&s, "Second");
        s.GetRootNode()->AddChild(second);
        // Second takes First's mesh itself, so one mesh sits under two nodes; each node is its own
        // item with 6 polygons, 12 in all.
        second->SetNodeAttribute(first->GetNodeAttribute());
    });
    sessionRun run;
    ASSERT_TRUE(run.read("twins.fbx"));
    EXPECT_EQ(itemNames(run.session), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(run.session.polygonTotal, 12);
}

}  // namespace
