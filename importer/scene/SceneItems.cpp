/*
 * Lists the scene's mesh nodes as items in session.sceneItems, then answers questions over that
 * list: how many are converted, each node's item position, and the totals and bounding box of
 * converted items with polygons. collectMeshNodes fills the list the other functions read.
 */
#include "scene/SceneItems.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ScenePlatform.hpp"
#include "scene/NodeWalk.hpp"

void collectMeshNodes(importSession& session, FbxNode* node)
{
    // With no node given and no loaded scene, nothing is added.
    if (!node) {
        if (!session.fbxScene) {
            return;
        }
        node = session.fbxScene->GetRootNode();
    }
    forEachNodeBelow(*node, [&](FbxNode& child) {
        // Nodes are matched by type name, so a mesh node whose mesh object is missing still gets
        // an item, with zero counts.
        if (std::strcmp(child.GetTypeName(), "Mesh") == 0) {
            const FbxMesh* mesh = child.GetMesh();
            sceneItem item;
            item.node = &child;
            item.vertexCount = mesh ? mesh->GetControlPointsCount() : 0;
            item.polygonCount = mesh ? mesh->GetPolygonCount() : 0;
            item.visible = child.GetVisibility() ? 1 : 0;
            item.import = 1;
            session.sceneItems.push_back(item);
        }
    });
}

size_t convertedItemCount(const importSession& session)
{
    return size_t(std::count_if(session.sceneItems.begin(), session.sceneItems.end(), isConvertedItem));
}

std::unordered_map<const FbxNode*, Int32> sceneItemsByNode(const importSession& session)
{
    std::unordered_map<const FbxNode*, Int32> itemOfNode;
    itemOfNode.reserve(session.sceneItems.size());
    for (size_t index = 0; index < session.sceneItems.size(); ++index) {
        // emplace leaves an existing key alone, so a node listed twice keeps its first position.
        itemOfNode.emplace(session.sceneItems[index].node, Int32(index));
    }
    return itemOfNode;
}

void sceneBoundingBox(importSession& session)
{
    session.vertexTotal = 0;
    session.polygonTotal = 0;
    session.meshItemCount = 0;
    session.sceneMin.set(0, 0, 0);
    session.sceneMax.set(0, 0, 0);
    for (const sceneItem& item : session.sceneItems) {
        // Items without polygons add nothing, not even to the box, so the box stays at zero when
        // no converted item has a polygon.
        if (!isConvertedItem(item) || item.polygonCount == 0) {
            continue;
        }
        session.polygonTotal += item.polygonCount;
        session.vertexTotal += item.vertexCount;
        ++session.meshItemCount;
        FbxVector4 min, max, center;
        item.node->EvaluateGlobalBoundingBoxMinMaxCenter(min, max, center);
        for (int axis = 0; axis < 3; ++axis) {
            double& low = session.sceneMin.element(axis);
            double& high = session.sceneMax.element(axis);
            // The first counted item sets both corners outright. Otherwise the zero reset values
            // would stay in the box whenever the meshes lie away from the origin.
            if (session.meshItemCount == 1 || min[axis] < low) {
                low = min[axis];
            }
            if (session.meshItemCount == 1 || max[axis] > high) {
                high = max[axis];
            }
        }
    }
}

std::array<double, 3> sceneExtents(const importSession& session)
{
    return {std::fabs(session.sceneMax.z - session.sceneMin.z), std::fabs(session.sceneMax.x - session.sceneMin.x),
            std::fabs(session.sceneMax.y - session.sceneMin.y)};
}
