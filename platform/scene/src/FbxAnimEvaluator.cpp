/*
 * Works out node world matrices. checkpoints caches the world matrix of nodes at every
 * checkpointSpacing-th depth, and each lookup multiplies locals up to the nearest such node. The
 * cache is cleared whenever the scene's tree version changes. Nodes too close to the root are
 * computed directly and never cached.
 */
#include <vector>

#include "FbxScene.hpp"

namespace {

// The node's local matrix times those of the nodes above it, multiplied from the node up, as far
// as `above` (without it); null: as far as the root.
FbxAMatrix productUpTo(const FbxNode* node, const FbxNode* above)
{
    FbxAMatrix world;
    for (; node != above; node = node->GetParent()) {
        // Multiplying upward applies the node's local first and each parent's after it, for row
        // vectors.
        world = world * node->GetLocalTransform();
    }
    return world;
}

}  // namespace

FbxAMatrix FbxAnimEvaluator::GetNodeGlobalTransform(const FbxNode* node) const
{
    const FbxNode* above = node;
    for (int level = 0; level < checkpointSpacing && above; ++level) {
        above = above->GetParent();
    }
    // A node within checkpointSpacing levels of the root is computed straight up to the root.
    if (!above) {
        return productUpTo(node, nullptr);
    }
    if (scene.GetTreeVersion() != treeVersionKept) {
        checkpoints.clear();
        treeVersionKept = scene.GetTreeVersion();
    }
    const auto* kept = nearestCheckpoint(node);
    // The second lookup finds one: this node lies at least checkpointSpacing levels down, so one
    // of it and the next checkpointSpacing - 1 levels above sits at a non-zero depth that is a
    // multiple of the spacing.
    if (!kept) {
        keepCheckpointsAbove(node);
        kept = nearestCheckpoint(node);
    }
    if (kept->first == node) {
        return kept->second.world;
    }
    return productUpTo(node, kept->first) * kept->second.world;
}

const std::pair<const FbxNode* const, FbxAnimEvaluator::checkpoint>* FbxAnimEvaluator::nearestCheckpoint(
    const FbxNode* node) const
{
    // Of any `checkpointSpacing` levels in a row, one is a checkpoint's.
    for (int level = 0; level < checkpointSpacing && node; ++level, node = node->GetParent()) {
        const auto kept = checkpoints.find(node);
        if (kept != checkpoints.end()) {
            return &*kept;
        }
    }
    return nullptr;
}

// Collects the nodes from this one up to the first cached checkpoint, or up to the root, and then
// caches every node on that path whose depth is a positive multiple of the spacing. With a spacing
// of 4, those are the nodes at depths 4, 8 and so on.
void FbxAnimEvaluator::keepCheckpointsAbove(const FbxNode* node) const
{
    std::vector<const FbxNode*> path;
    const std::pair<const FbxNode* const, checkpoint>* top = nullptr;
    for (; node; node = node->GetParent()) {
        const auto kept = checkpoints.find(node);
        if (kept != checkpoints.end()) {
            top = &*kept;
            break;
        }
        path.push_back(node);
    }
    // The root is level 0.
    std::uint64_t depth = top ? top->second.depth : ~std::uint64_t(0);
    const FbxNode* last = top ? top->first : nullptr;
    const FbxAMatrix* lastWorld = top ? &top->second.world : nullptr;
    for (auto below = path.rbegin(); below != path.rend(); ++below) {
        ++depth;
        if (depth == 0 || depth % checkpointSpacing != 0) {
            continue;
        }
        // Each new checkpoint is built from the one just above it, so each local matrix is
        // multiplied only once.
        const FbxAMatrix world = lastWorld ? productUpTo(*below, last) * *lastWorld : productUpTo(*below, nullptr);
        const auto made = checkpoints.emplace(*below, checkpoint{depth, world}).first;
        last = made->first;
        lastWorld = &made->second.world;
    }
}
