// No scene reader is built into Scenova yet, so a session never holds a scene: there are no
// items to list and nothing to measure. This file goes when the scene items arrive.
#include "scene/SceneItems.hpp"

void collectMeshNodes(importSession&, FbxNode*) {}

void sceneBoundingBox(importSession&) {}
