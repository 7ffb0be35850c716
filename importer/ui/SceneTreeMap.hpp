// Which scene item each tree item of the Scene Item View shows. Tree items are numbered in the
// order they are inserted, so an item's entry is its number minus the first one's.
#pragma once
#include <vector>

#include "GSRoot/GSTypes.hpp"

class sceneTreeMap {
public:
    void clear();
    // The next inserted tree item and its scene item's index (-1 for a node that is no scene item).
    void append(Int32 treeItem, Int32 sceneIndex);
    // The scene item's index of a tree item; -1 for a node that is no scene item and for a tree
    // item the map does not know.
    Int32 sceneIndexOf(Int32 treeItem) const;
    size_t size() const { return entries.size(); }

private:
    Int32 firstTreeItem = 0;
    std::vector<Int32> entries;
};
