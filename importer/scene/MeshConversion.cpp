#include "scene/MeshConversion.hpp"

#include <cstring>
#include <unordered_map>

#include "FbxMesh.hpp"
#include "FbxScene.hpp"
#include "scene/MeshConversionSteps.hpp"
#include "scene/SceneItems.hpp"

namespace {

struct conversionWalk {
    importSession& session;
    meshConversionSettings settings;
    const transform3D& scale;
    std::unordered_map<const FbxNode*, Int32> itemOfNode;  // the first item of each node
};

void convertChildren(conversionWalk& walk, FbxNode* node)
{
    FbxAnimEvaluator* evaluator = walk.session.fbxScene->GetAnimationEvaluator();
    for (int index = 0; index < node->GetChildCount(); ++index) {
        FbxNode* child = node->GetChild(index);
        evaluator->Flush(child);
        const transform3D world = transformFromFbxMatrix(evaluator->GetNodeGlobalTransform(child).mData);
        const transform3D placement = compose(walk.scale, compose(world, nodeGeometricTransform(child)));
        const auto item = walk.itemOfNode.find(child);
        if (item != walk.itemOfNode.end() && walk.session.sceneItems[item->second].import &&
            std::strcmp(child->GetTypeName(), "Mesh") == 0) {
            convertMeshNode(walk.session, walk.settings, child, item->second, placement);
        }
        convertChildren(walk, child);
    }
}

}  // namespace

void convertMeshes(importSession& session, FbxNode* node, const transform3D& scale)
{
    if (!node || !session.fbxScene) {
        return;
    }
    conversionWalk walk{session, meshConversionSettings::from(*session.prefs), scale, sceneItemsByNode(session)};
    convertChildren(walk, node);
}

void releaseSceneGeometry(importSession& session)
{
    for (const sceneItem& item : session.sceneItems) {
        if (FbxMesh* mesh = item.node->GetMesh()) {
            mesh->Reset();
        }
    }
}
