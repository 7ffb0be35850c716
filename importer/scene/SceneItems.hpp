// The scene's mesh nodes as scene items, and the extents of the chosen ones.
#pragma once
#include <array>
#include <unordered_map>

#include "scene/ImportSession.hpp"

// Appends one scene item per mesh node below the node (null: the scene's root), depth first,
// children in order.
void collectMeshNodes(importSession& session, FbxNode* node);
// Whether the conversion takes the item: it is chosen, and its mesh becomes a record unless no
// polygon of it survives the cleaning.
inline bool isConvertedItem(const sceneItem& item) { return item.import != 0 && item.node != nullptr; }
// How many items the conversion takes: the most records it holds at one time.
size_t convertedItemCount(const importSession& session);
// The position of the first item of each node that has one, made once for many look-ups.
std::unordered_map<const FbxNode*, Int32> sceneItemsByNode(const importSession& session);
// Recomputes the totals and the bounding box of the chosen scene items with polygons.
void sceneBoundingBox(importSession& session);
// The box's sizes in the order the dialog shows them: along Z, along X, along Y.
std::array<double, 3> sceneExtents(const importSession& session);
