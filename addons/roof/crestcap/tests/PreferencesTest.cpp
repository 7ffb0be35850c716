// Crestcap's 40-byte preference record and the ridge info's do-not-show flag.
#include "CrestcapFixture.hpp"

namespace cresttest {
namespace {

class Preferences : public CrestTest {};

TEST_F(Preferences, TheDefaultsAreStoredAndOkStoresTheDialogsValues)
{
    Open(StoryProject({sim::parts::RidgeTileInt}, {}));
    // Even with the settings cancelled, a record is stored, because constructing the record stores
    // the defaults when no usable one exists.
    Run({Menu(), Cancel(SettingsDialog)});
    std::vector<char> block = StoredBlock();
    ASSERT_EQ(block.size(), 40u);
    // The first 8 bytes are the record's head; the later offsets are the ones the header's
    // static_asserts pin for each field.
    EXPECT_EQ(ValueAt<Int32>(block, 0), 6400);
    EXPECT_EQ(ValueAt<Int32>(block, 4), 0);
    EXPECT_EQ(ValueAt<double>(block, 8), 0.4);
    EXPECT_EQ(ValueAt<Int16>(block, 16), 0);
    EXPECT_EQ(ValueAt<Int16>(block, 18), 1);
    EXPECT_EQ(ValueAt<double>(block, 24), 0.01);
    EXPECT_EQ(ValueAt<Int16>(block, 32), 0);

    // Item 10 fills the ridge distance (offset 24) and item 12 the tile length (offset 8). Nothing
    // is selected, so the info dialog follows the settings and Escape ends the command.
    Run({Menu(), SetItem(SettingsDialog, 10, 0.05), SetItem(SettingsDialog, 12, 0.5), Ok(SettingsDialog),
         Ok(InfoDialog), Escape()});
    block = StoredBlock();
    ASSERT_EQ(block.size(), 40u);
    EXPECT_EQ(ValueAt<double>(block, 8), 0.5);
    EXPECT_EQ(ValueAt<double>(block, 24), 0.05);
}

TEST_F(Preferences, TheRidgeInfoCanBeSuppressed)
{
    Open(StoryProject({sim::parts::RidgeTileInt}, {}));
    // Item 3 of the info dialog sets the do-not-show flag, stored as 1 at offset 32.
    Run({Menu(), Ok(SettingsDialog), ClickItem(InfoDialog, 3), Ok(InfoDialog), Escape()});
    EXPECT_EQ(ValueAt<Int16>(StoredBlock(), 32), 1);
    EXPECT_EQ(Shown(InfoDialog), 1);
    // This run has no step for the info dialog; the count staying at 1 shows that the stored flag
    // kept it from opening.
    Run({Menu(), Ok(SettingsDialog), Escape()});
    EXPECT_EQ(Shown(InfoDialog), 1);
}

}  // namespace
}  // namespace cresttest
