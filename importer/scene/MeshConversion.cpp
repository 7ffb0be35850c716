#include "scene/MeshConversion.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "FbxMesh.hpp"
#include "FbxScene.hpp"
#include "scene/MeshConversionSteps.hpp"
#include "scene/NodeWalk.hpp"
#include "scene/SceneItems.hpp"

namespace {

struct conversionWalk {
    importSession& session;
    meshConversionSettings settings;
    const transform3D& scale;
    std::unordered_map<const FbxNode*, Int32> itemOfNode;  // the first item of each node
};

// Converts the node when it is a chosen mesh node; its world matrix is worked out for such nodes
// only.
void convertNode(conversionWalk& walk, FbxNode* node)
{
    FbxAnimEvaluator* evaluator = walk.session.fbxScene->GetAnimationEvaluator();
    evaluator->Flush(node);
    const auto item = walk.itemOfNode.find(node);
    if (item != walk.itemOfNode.end() && walk.session.sceneItems[item->second].import &&
        std::strcmp(node->GetTypeName(), "Mesh") == 0) {
        const transform3D world = transformFromFbxMatrix(evaluator->GetNodeGlobalTransform(node).mData);
        const transform3D placement = compose(walk.scale, compose(world, nodeGeometricTransform(node)));
        convertMeshNode(walk.session, walk.settings, node, item->second, placement);
    }
}

}  // namespace

void convertMeshes(importSession& session, FbxNode* node, const transform3D& scale)
{
    if (!node || !session.fbxScene) {
        return;
    }
    // A record for each chosen item with polygons at most, made in place: a list grown step by
    // step would hold the old records beside the new ones at each step.
    session.data.meshes.reserve(session.data.meshes.size() + size_t(std::max(session.meshItemCount, 0)));
    conversionWalk walk{session, meshConversionSettings::from(*session.prefs), scale, sceneItemsByNode(session)};
    forEachNodeBelow(*node, [&](FbxNode& below) { convertNode(walk, &below); });
}

void releaseSceneGeometry(importSession& session)
{
    for (const sceneItem& item : session.sceneItems) {
        if (FbxMesh* mesh = item.node->GetMesh()) {
            mesh->Reset();
        }
    }
}
