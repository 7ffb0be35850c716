/*
 * Maps Dialog Manager tree item numbers to scene item indices by their offset from the first
 * appended tree item. This works only while append is called in insertion order with consecutive
 * numbers.
 */
#include "ui/SceneTreeMap.hpp"

void sceneTreeMap::clear()
{
    entries.clear();
    firstTreeItem = 0;
}

void sceneTreeMap::append(Int32 treeItem, Int32 sceneIndex)
{
    if (entries.empty())
        firstTreeItem = treeItem;
    entries.push_back(sceneIndex);
}

Int32 sceneTreeMap::sceneIndexOf(Int32 treeItem) const
{
    if (entries.empty() || treeItem < firstTreeItem)
        return -1;
    // The subtraction is done in 64 bits so it cannot overflow. Example: first item 5 with three
    // entries maps item 7 to entries[2] and item 8 to -1.
    const Int64 position = Int64(treeItem) - firstTreeItem;
    return position < Int64(entries.size()) ? entries[size_t(position)] : -1;
}
