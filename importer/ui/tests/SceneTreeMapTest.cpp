// The map from the Scene Item View's tree items to scene items answers -1 for every tree item it
// does not know.
#include <gtest/gtest.h>

#include "ui/SceneTreeMap.hpp"

namespace {

TEST(SceneTreeMap, MapsInsertedTreeItemsAndNothingElse)
{
    sceneTreeMap map;
    EXPECT_EQ(map.sceneIndexOf(1), -1) << "an empty map";
    // Tree items 7, 8, 9: a group node, then scene items 0 and 1.
    map.append(7, -1);
    map.append(8, 0);
    map.append(9, 1);
    const struct {
        Int32 treeItem;
        Int32 sceneIndex;
    } cases[] = {{7, -1}, {8, 0}, {9, 1}, {6, -1}, {10, -1}, {0, -1}, {-5, -1}, {0x7fffffff, -1}, {-0x7fffffff - 1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(map.sceneIndexOf(c.treeItem), c.sceneIndex) << "tree item " << c.treeItem;

    map.clear();
    EXPECT_EQ(map.sceneIndexOf(8), -1);
    map.append(12, 2);
    EXPECT_EQ(map.sceneIndexOf(12), 2) << "the first item after clearing starts the map anew";
    EXPECT_EQ(map.sceneIndexOf(8), -1);
}

}  // namespace
