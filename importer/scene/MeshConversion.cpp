#include "scene/MeshConversion.hpp"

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
    walk.session.fbxScene->GetAnimationEvaluator()->Flush(node);
    const auto item = walk.itemOfNode.find(node);
    if (item != walk.itemOfNode.end() && isConvertedItem(walk.session.sceneItems[item->second]) &&
        std::strcmp(node->GetTypeName(), "Mesh") == 0) {
        convertMeshNode(walk.session, walk.settings, node, item->second, meshPlacement(walk.session, node, walk.scale));
    }
}

}  // namespace

void convertMeshes(importSession& session, FbxNode* node, const transform3D& scale)
{
    if (!node || !session.fbxScene) {
        return;
    }
    // A record for each chosen item at most, made in place: a list grown step by step would hold
    // the old records beside the new ones at each step. An item whose polygons the cleaning all
    // removes has its record for a moment too.
    session.data.meshes.reserve(session.data.meshes.size() + convertedItemCount(session));
    conversionWalk walk{session, meshConversionSettings::from(*session.prefs), scale, sceneItemsByNode(session)};
    forEachNodeBelow(*node, [&](FbxNode& below) { convertNode(walk, &below); });
}

transform3D meshPlacement(const importSession& session, FbxNode* node, const transform3D& scale)
{
    const transform3D world =
        transformFromFbxMatrix(session.fbxScene->GetAnimationEvaluator()->GetNodeGlobalTransform(node).mData);
    return compose(scale, compose(world, nodeGeometricTransform(node)));
}

void releaseSceneGeometry(importSession& session)
{
    for (const sceneItem& item : session.sceneItems) {
        if (FbxMesh* mesh = item.node->GetMesh()) {
            mesh->Reset();
        }
    }
}
