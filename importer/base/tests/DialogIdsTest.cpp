// The table of Scenova's dialog resources and the ids they are shown under.
#include <gtest/gtest.h>

#include "base/DialogIds.hpp"

namespace {

TEST(DialogIdTable, HoldsEveryResourceAndStartsAtItsResourceId)
{
    // Each test calls initDialogIdTable first, so ids set by another test do not carry over.
    initDialogIdTable();
    for (Int16 resource : {3500, 3501, 3502, 3503, 3505, 3506}) {
        dialogIdHolder* holder = dialogHolder(resource);
        ASSERT_NE(holder, nullptr) << resource;
        EXPECT_EQ(holder->resourceId, resource);
        EXPECT_EQ(dialogId(*holder), resource);
    }
    // 3504 has no entry and 32500 is outside the listed resources, so both must answer null.
    EXPECT_EQ(dialogHolder(3504), nullptr);
    EXPECT_EQ(dialogHolder(32500), nullptr);
}

TEST(DialogIdTable, KeepsTheIdAPageWasShownUnderUntilReset)
{
    initDialogIdTable();
    // Writing dialogId directly sets the id under which a page was shown. From then on, dialogId
    // answers that id instead of the resource id.
    dialogHolder(3501)->dialogId = 12;
    EXPECT_EQ(dialogId(*dialogHolder(3501)), 12);
    EXPECT_EQ(dialogId(*dialogHolder(3500)), 3500);
    initDialogIdTable();
    EXPECT_EQ(dialogId(*dialogHolder(3501)), 3501);
}

}  // namespace
