// The records of the scene model.
#include "scene/ImportSession.hpp"

meshRecord& appendMeshRecord(sceneData& data, FbxMesh* mesh, FbxNode* node)
{
    meshRecord& record = data.meshes.emplace_back();
    record.fbxMesh = mesh;
    record.fbxNode = node;
    return record;
}

materialRecord materialDefaults() { return materialRecord(); }
