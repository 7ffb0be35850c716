// Eavesline's 160-byte preference record in the host's add-on preferences, and the info dialogs'
// "Do not show this message again.".
#include "EaveslineFixture.hpp"
#include "dialogs/DialogRecords.hpp"

namespace eavestest {
namespace {

// Checks how Eavesline keeps its 160-byte preference record, version 6400, in the host's add-on
// preferences. The record is written with defaults on first open and replaced when it is stored
// under another version. Cancel leaves it alone, OK rewrites it from the dialog, and it holds the
// flags that keep info dialog 32547 from showing again. Tests drive menu commands through scripted
// dialog steps, read fields at fixed byte offsets and count closed dialogs by resource id across
// all runs so far.
class Preferences : public EavesTest {
protected:
    int Shown(short resourceId)
    {
        int count = 0;
        for (const DG::DialogState& dialog : host->Get<sim::DialogRecords>().Closed())
            count += dialog.resourceId == resourceId ? 1 : 0;
        return count;
    }
    Int32 StoredVersion() const { return host->Preferences().Read(addOn->StorageKey())->version; }
};

TEST_F(Preferences, TheFirstRunStoresTheDefaults)
{
    Open(StoryProject(International, {}));
    const std::vector<char> block = StoredBlock();
    // The offsets are fixed: 0 repeats the version, 8 and 12 hold the gutter and hanger profiles,
    // 16 holds the gutter's A, and 154 and 156 hold the two do-not-show flags, both off by
    // default.
    ASSERT_EQ(block.size(), 160u);
    EXPECT_EQ(StoredVersion(), 6400);
    EXPECT_EQ(ValueAt<Int32>(block, 0), 6400);
    EXPECT_EQ(ValueAt<Int16>(block, 8), 1);
    EXPECT_EQ(ValueAt<Int16>(block, 10), 1);
    EXPECT_EQ(ValueAt<Int16>(block, 12), 1);
    EXPECT_EQ(ValueAt<double>(block, 16), 0.0);
    EXPECT_EQ(ValueAt<double>(block, 24), 0.0);
    EXPECT_EQ(ValueAt<double>(block, 32), 0.07);
    EXPECT_EQ(ValueAt<double>(block, 40), 0.07);
    EXPECT_EQ(ValueAt<double>(block, 48), 0.07);
    EXPECT_EQ(ValueAt<double>(block, 56), 0.9);
    EXPECT_EQ(ValueAt<double>(block, 64), 0.3);
    EXPECT_EQ(ValueAt<Int16>(block, 72), 40);
    EXPECT_EQ(ValueAt<Int16>(block, 74), 1);
    EXPECT_EQ(ValueAt<Int16>(block, 76), 41);
    EXPECT_EQ(ValueAt<Int16>(block, 78), 1);
    EXPECT_EQ(ValueAt<Int16>(block, 80), 1);
    EXPECT_EQ(ValueAt<double>(block, 88), 0.1);
    EXPECT_EQ(ValueAt<double>(block, 96), 0.1);
    EXPECT_EQ(ValueAt<double>(block, 104), 0.1);
    EXPECT_EQ(ValueAt<double>(block, 112), 0.0);
    EXPECT_EQ(ValueAt<double>(block, 120), 0.05);
    EXPECT_EQ(ValueAt<Int16>(block, 128), 1);
    EXPECT_EQ(ValueAt<Int16>(block, 130), 41);
    EXPECT_EQ(ValueAt<Int16>(block, 132), 1);
    EXPECT_EQ(ValueAt<double>(block, 136), 0.9);
    EXPECT_EQ(ValueAt<double>(block, 144), 0.3);
    EXPECT_EQ(ValueAt<Int16>(block, 152), 40);
    EXPECT_EQ(ValueAt<Int16>(block, 154), 0);
    EXPECT_EQ(ValueAt<Int16>(block, 156), 0);
}

// The block with the gutter's horizontal position A changed.
std::vector<char> WithA(std::vector<char> block, double a)
{
    std::memcpy(block.data() + 16, &a, sizeof a);
    return block;
}

TEST_F(Preferences, ARecordOfAnotherVersionIsReplacedByTheDefaults)
{
    Open(StoryProject(International, {}));
    // A record stored under 6300 is dropped at the next command and the defaults are written back,
    // so A goes from 0.25 to 0.
    StorePreferences(WithA(StoredBlock(), 0.25), 6300);
    Run({Menu(1), Cancel(32545)});
    EXPECT_EQ(StoredVersion(), 6400);
    EXPECT_EQ(ValueAt<double>(StoredBlock(), 16), 0.0);
    EXPECT_EQ(ValueAt<Int16>(StoredBlock(), 8), 1);
}

TEST_F(Preferences, CancelLeavesTheStoredRecordAndOkStoresTheDialogsValues)
{
    Open(StoryProject(International, {}));
    const std::vector<char> stored = WithA(StoredBlock(), 0.25);
    StorePreferences(stored, 6400);
    Run({Menu(1), SetItem(32545, 7, 0.5), Cancel(32545)});
    // Cancel leaves the stored bytes identical.
    EXPECT_EQ(StoredBlock(), stored);
    const DG::DialogState* dialog = host->Get<sim::DialogRecords>().LastClosed(32545);
    ASSERT_NE(dialog, nullptr);

    // Item 7 sets A, item 19 picks profile 3 and item 15 clears the flag at offset 78. The info
    // dialog 32547 follows the gutter dialog, and Escape then ends the selection.
    Run({Menu(1), SetItem(32545, 7, 0.5), ClickItem(32545, 19), ClickItem(32545, 15), Ok(32545), Ok(32547), Escape()});
    const std::vector<char> block = StoredBlock();
    EXPECT_EQ(ValueAt<double>(block, 16), 0.5);
    EXPECT_EQ(ValueAt<Int16>(block, 8), 3);
    EXPECT_EQ(ValueAt<Int16>(block, 78), 0);

    // In the downspout dialog, item 9 writes offset 112 and item 26 clears the flag at offset 132.
    Run({Menu(2), SetItem(32546, 9, 0.02), ClickItem(32546, 26), Ok(32546), Ok(32547), Escape()});
    EXPECT_EQ(ValueAt<double>(StoredBlock(), 112), 0.02);
    EXPECT_EQ(ValueAt<Int16>(StoredBlock(), 132), 0);
}

struct InfoCase {
    const char* name;
    int menuItem;
    int dialog;
    size_t flagOffset;
    const char* message;
};

TEST_F(Preferences, DoNotShowThisMessageAgainIsStoredAndHonoured)
{
    const InfoCase cases[] = {
        {"roof info", 1, 32545, 154, "Please select horizontal roof edges! /[ESC]=Cancel/"},
        {"gutter and point info", 2, 32546, 156,
         "Select a gutter and click where you want to place the downspout! Repeat these steps to create more "
         "downspout. /[ESC]=Cancel/"},
    };
    for (const InfoCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Open(StoryProject(International, {}));
        // Ticking item 3 of the info dialog before OK stores 1 at that command's flag offset.
        Run({Menu(c.menuItem), Ok(c.dialog), ClickItem(32547, 3), Ok(32547), Escape()});
        EXPECT_EQ(ValueAt<Int16>(StoredBlock(), c.flagOffset), 1);
        const DG::DialogState* info = host->Get<sim::DialogRecords>().LastClosed(32547);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->FindItem(2)->text.ToUtf8(), c.message);

        // The second run skips the info dialog, so it has closed only once in all.
        Run({Menu(c.menuItem), Ok(c.dialog), Escape()});
        EXPECT_EQ(Shown(32547), 1);
    }
}

TEST_F(Preferences, AnInfoLeftTickedOffStoresNothing)
{
    Open(StoryProject(International, {}));
    // OK without the tick stores 0, and the info dialog shows again on the next run, so it closes
    // twice.
    Run({Menu(1), Ok(32545), Ok(32547), Escape()});
    EXPECT_EQ(ValueAt<Int16>(StoredBlock(), 154), 0);
    Run({Menu(1), Ok(32545), Ok(32547), Escape()});
    EXPECT_EQ(Shown(32547), 2);
}

}  // namespace
}  // namespace eavestest
