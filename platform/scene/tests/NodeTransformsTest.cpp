// The world matrices of a scene's nodes: near the root the product of the local matrices from the
// node up, as always; in a tree nested far deeper, the same to the last few roundings, worked out
// in a number of products that does not grow with the depth, and never out of date.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "PlatformTesting.hpp"

namespace {

constexpr int spacing = FbxAnimEvaluator::checkpointSpacing;

// The product from the node up, each local matrix in turn.
FbxAMatrix productFromTheNodeUp(const FbxNode* node)
{
    FbxAMatrix world;
    for (; node; node = node->GetParent()) {
        world = world * node->GetLocalTransform();
    }
    return world;
}

bool sameBits(const FbxAMatrix& a, const FbxAMatrix& b) { return std::memcmp(a.mData, b.mData, sizeof a.mData) == 0; }

double largestDifference(const FbxAMatrix& a, const FbxAMatrix& b)
{
    double largest = 0.0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            largest = std::max(largest, std::fabs(a.mData[row][column] - b.mData[row][column]));
        }
    }
    return largest;
}

// A chain of nodes below the root, each turned a little about a tilted axis and moved, so that no
// product is exact and every rounding shows.
std::vector<FbxNode*> chain(TestScene& t, int depth, FbxMesh* mesh = nullptr)
{
    std::vector<FbxNode*> nodes;
    FbxNode* above = nullptr;
    for (int level = 1; level <= depth; ++level) {
        FbxNode* node = t.node("level", mesh, above);
        node->SetLocalTransform(FbxAMatrix(FbxVector4(0.1 * level, 1.0 / 3.0, -0.7),
                                           FbxVector4(0.37 * level, 1.1, 0.3), FbxVector4(1, 1, 1)));
        nodes.push_back(node);
        above = node;
    }
    return nodes;
}

TEST(WorldMatrices, AreTheProductFromTheNodeUpNearTheRootAndToTheRoundingBelow)
{
    TestScene t;
    const std::vector<FbxNode*> nodes = chain(t, 5 * spacing + 7);
    FbxAnimEvaluator* evaluator = t.scene->GetAnimationEvaluator();
    // From the deepest up, so that the deep nodes are worked out before those above them.
    for (int index = int(nodes.size()) - 1; index >= 0; --index) {
        const FbxAMatrix world = evaluator->GetNodeGlobalTransform(nodes[size_t(index)]);
        const FbxAMatrix expected = productFromTheNodeUp(nodes[size_t(index)]);
        const int depth = index + 1;
        if (depth < spacing) {
            EXPECT_TRUE(sameBits(world, expected)) << "level " << depth;
        } else {
            EXPECT_LT(largestDifference(world, expected), 1e-9) << "level " << depth;
        }
    }
    EXPECT_TRUE(sameBits(evaluator->GetNodeGlobalTransform(t.scene->GetRootNode()),
                         productFromTheNodeUp(t.scene->GetRootNode())));
}

TEST(WorldMatrices, AreTheSameInWhateverOrderTheNodesAreAskedFor)
{
    TestScene t;
    const std::vector<FbxNode*> nodes = chain(t, 4 * spacing);
    std::vector<FbxAMatrix> downwards;
    for (FbxNode* node : nodes) {
        downwards.push_back(t.scene->GetAnimationEvaluator()->GetNodeGlobalTransform(node));
    }
    // Another scene's evaluator, asked from the deepest up, and a new evaluator of that scene for
    // each node.
    TestScene other;
    const std::vector<FbxNode*> others = chain(other, 4 * spacing);
    for (size_t index = others.size(); index-- > 0;) {
        EXPECT_TRUE(sameBits(other.scene->GetAnimationEvaluator()->GetNodeGlobalTransform(others[index]),
                             downwards[index]))
            << "level " << index + 1;
        EXPECT_TRUE(sameBits(FbxAnimEvaluator(*other.scene).GetNodeGlobalTransform(others[index]), downwards[index]))
            << "level " << index + 1;
    }
}

TEST(WorldMatrices, FollowAChangedMatrixOrANewNode)
{
    TestScene t;
    const std::vector<FbxNode*> nodes = chain(t, 3 * spacing);
    FbxAnimEvaluator* evaluator = t.scene->GetAnimationEvaluator();
    FbxNode* deepest = nodes.back();
    evaluator->GetNodeGlobalTransform(deepest);

    nodes[size_t(spacing + 3)]->SetLocalTransform(FbxAMatrix::Translation(1000, 0, 0));
    t.scene->GetRootNode()->SetLocalTransform(FbxAMatrix::Scaling(2, 2, 2));
    EXPECT_LT(largestDifference(evaluator->GetNodeGlobalTransform(deepest), productFromTheNodeUp(deepest)), 1e-9);

    FbxNode* below = t.node("below", nullptr, deepest);
    below->SetLocalTransform(FbxAMatrix::Translation(0, 0, 5));
    EXPECT_LT(largestDifference(evaluator->GetNodeGlobalTransform(below), productFromTheNodeUp(below)), 1e-9);
}

// A chain of nodes each moved by 1 along x, below `parent` (null: none, the chain stands apart from
// the scene's tree); answers its deepest node.
FbxNode* chainMovedByOne(TestScene& t, int depth, FbxNode* parent)
{
    FbxNode* above = parent;
    for (int level = 1; level <= depth; ++level) {
        FbxNode* node = FbxNode::Create(t.scene, "level");
        node->SetLocalTransform(FbxAMatrix::Translation(1, 0, 0));
        if (above) {
            above->AddChild(node);
        }
        above = node;
    }
    return above;
}

FbxNode* topOf(FbxNode* node)
{
    while (node->GetParent()) {
        node = node->GetParent();
    }
    return node;
}

double worldX(const FbxAnimEvaluator& evaluator, const FbxNode* node) { return evaluator.GetNodeGlobalTransform(node).mData[3][0]; }

// The scene's own evaluator and one made for the scene both follow a change of the scene made after
// they were asked: the matrices they kept for the deep nodes are dropped.
TEST(WorldMatrices, OfEitherEvaluatorOfTheSceneFollowTheRootMoved)
{
    TestScene t;
    FbxNode* deepest = chainMovedByOne(t, 200, t.scene->GetRootNode());
    const FbxAnimEvaluator& scenes = *t.scene->GetAnimationEvaluator();
    const FbxAnimEvaluator madeForIt(*t.scene);
    EXPECT_EQ(worldX(scenes, deepest), 200.0);
    EXPECT_EQ(worldX(madeForIt, deepest), 200.0);
    t.scene->GetRootNode()->SetLocalTransform(FbxAMatrix::Translation(1000, 0, 0));
    EXPECT_EQ(worldX(scenes, deepest), 1200.0);
    EXPECT_EQ(worldX(madeForIt, deepest), 1200.0);
}

// A chain apart from the tree, its deepest node asked for (which keeps matrices of the chain's
// levels), then attached below a node moved by 100: the deepest node is 100 further.
TEST(WorldMatrices, FollowAChainAttachedBelowAMovedNode)
{
    TestScene t;
    FbxNode* moved = t.node("moved");
    moved->SetLocalTransform(FbxAMatrix::Translation(100, 0, 0));
    FbxNode* deepest = chainMovedByOne(t, 70, nullptr);
    const FbxAnimEvaluator& evaluator = *t.scene->GetAnimationEvaluator();
    EXPECT_EQ(worldX(evaluator, deepest), 70.0);
    ASSERT_TRUE(moved->AddChild(topOf(deepest)));
    EXPECT_EQ(worldX(evaluator, deepest), 170.0);
}

TEST(WorldMatrices, PlaceTheBoundingBoxOfADeepNode)
{
    TestScene t;
    FbxMesh* mesh = t.mesh({FbxVector4(0, 0, 0), FbxVector4(1, 0, 0), FbxVector4(0, 1, 0)}, {{0, 1, 2}});
    const std::vector<FbxNode*> nodes = chain(t, 2 * spacing + 5, mesh);
    FbxNode* deepest = nodes.back();
    FbxVector4 min, max, center;
    ASSERT_TRUE(deepest->EvaluateGlobalBoundingBoxMinMaxCenter(min, max, center));
    const FbxAMatrix world = t.scene->GetAnimationEvaluator()->GetNodeGlobalTransform(deepest);
    for (const FbxVector4& point : {FbxVector4(0, 0, 0), FbxVector4(1, 0, 0), FbxVector4(0, 1, 0)}) {
        const FbxVector4 placed = world.MultT(point);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_LE(min[axis], placed[axis]);
            EXPECT_GE(max[axis], placed[axis]);
        }
    }
}

}  // namespace
