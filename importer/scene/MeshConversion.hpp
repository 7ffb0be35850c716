// Turning the chosen mesh nodes of the scene into mesh records.
#pragma once
#include "scene/ImportSession.hpp"

// Converts the chosen mesh nodes below the node, depth first (each node before its children).
// The scale transform is applied last to every vertex.
void convertMeshes(importSession& session, FbxNode* node, const transform3D& scale);
// Where the conversion places the mesh the node carries: its geometric transform, then the node's
// world matrix, then the scale.
transform3D meshPlacement(const importSession& session, FbxNode* node, const transform3D& scale);
// Lets go of the geometry of the scene items' meshes once they are converted: what is written
// after stands on the mesh records, the nodes' names and the materials alone.
void releaseSceneGeometry(importSession& session);
