/*
 * Keeps a scene node's links: its parent and child lists, the two-way tie between the node and its
 * attribute, and its material list. It also computes the world-space box of a mesh node's control
 * points. Nodes are made through Create, which hands ownership to the scene and sets the scene
 * pointer that AddChild, SetLocalTransform and the box evaluation use. Changes to the tree or to a
 * local transform are reported to the scene.
 */
#include <algorithm>

#include "FbxMaterial.hpp"
#include "FbxMesh.hpp"

FbxNode* FbxNode::Create(FbxScene* scene, const char* name)
{
    FbxNode* node = scene->Adopt(std::unique_ptr<FbxNode>(new FbxNode(*scene->GetFbxManager(), name)));
    node->scene = scene;
    return node;
}

bool FbxNode::AddChild(FbxNode* child)
{
    // Refuses a node that already has a parent instead of moving it, so detaching comes before
    // re-adding.
    if (!child || child == this || child->parent) {
        return false;
    }
    child->parent = this;
    children.push_back(child);
    scene->NoteTreeChange();
    return true;
}

void FbxNode::SetLocalTransform(const FbxAMatrix& matrix)
{
    local = matrix;
    scene->NoteTreeChange();
}

const char* FbxNode::GetTypeName() const { return attribute ? attribute->GetTypeName() : "Null"; }

void FbxNode::SetNodeAttribute(FbxNodeAttribute* newAttribute)
{
    // The old attribute's back-list drops this node first, so passing the current attribute again
    // still leaves exactly one entry for this node.
    if (attribute) {
        auto& carriers = attribute->nodes;
        carriers.erase(std::remove(carriers.begin(), carriers.end(), this), carriers.end());
    }
    attribute = newAttribute;
    if (attribute) {
        attribute->nodes.push_back(this);
    }
}

FbxMesh* FbxNode::GetMesh() const { return dynamic_cast<FbxMesh*>(attribute); }

FbxSurfaceMaterial* FbxNode::GetMaterial(int index) const
{
    // Any index outside 0 .. count-1 gives null instead of reading past the list.
    return index >= 0 && index < GetMaterialCount() ? materials[index] : nullptr;
}

int FbxNode::AddMaterial(FbxSurfaceMaterial* material)
{
    materials.push_back(material);
    return GetMaterialCount() - 1;
}

bool FbxNode::EvaluateGlobalBoundingBoxMinMaxCenter(FbxVector4& min, FbxVector4& max, FbxVector4& center) const
{
    min = max = center = FbxVector4(0.0, 0.0, 0.0);
    const FbxMesh* mesh = GetMesh();
    if (!mesh || mesh->GetControlPointsCount() == 0) {
        return false;
    }
    // The node's geometric matrix is combined with the global transform the scene's evaluator
    // gives for this node.
    const FbxAMatrix placement = geometric * scene->GetAnimationEvaluator()->GetNodeGlobalTransform(this);
    const FbxVector4* points = mesh->GetControlPoints();
    for (int index = 0; index < mesh->GetControlPointsCount(); ++index) {
        const FbxVector4 p = placement.MultT(points[index]);
        for (int axis = 0; axis < 3; ++axis) {
            // Point 0 seeds min and max on each axis; x values 3, -1, 2 give min -1, max 3 and a
            // center of 1.
            if (index == 0 || p[axis] < min[axis]) {
                min[axis] = p[axis];
            }
            if (index == 0 || p[axis] > max[axis]) {
                max[axis] = p[axis];
            }
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        center[axis] = (min[axis] + max[axis]) / 2.0;
    }
    return true;
}
