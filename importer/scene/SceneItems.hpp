// The scene's mesh nodes as scene items, and the extents of the chosen ones.
#pragma once
#include "scene/ImportSession.hpp"

// Appends one scene item per mesh node below the node (null: the scene's root).
void collectMeshNodes(importSession& session, FbxNode* node);
// Recomputes the totals and the bounding box of the chosen scene items.
void sceneBoundingBox(importSession& session);
