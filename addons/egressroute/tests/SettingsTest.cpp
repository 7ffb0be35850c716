// The settings dialog "Create Egresspath line..." on the 72-byte preference record: what it shows,
// how its items work together, what OK stores, and the arrow pictures with their type codes.
#include "CasePrinting.hpp"
#include "EgresspathFixture.hpp"

namespace egresstest {
namespace {

using qbtest::PrintTo;


class Settings : public EgresspathTest {
protected:
    // Throws rather than returning null, so reading a dialog that never opened fails the test with
    // a message.
    const DG::DialogState& Shown()
    {
        const DG::DialogState* dialog = host->Get<sim::DialogRecords>().LastClosed(32540);
        if (dialog == nullptr)
            throw std::runtime_error("the settings dialog was not shown");
        return *dialog;
    }
    // FindItem's result is dereferenced, so the item must exist in the last settings dialog shown.
    double ValueOf(short item) { return Shown().FindItem(item)->value; }
    bool Enabled(short item) { return Shown().FindItem(item)->enabled; }
    // Opens the dialog, does the actions and leaves it with Cancel.
    void Look(const std::vector<json>& actions = {})
    {
        json script = json::array({Menu(1)});
        for (const auto& action : actions)
            script.push_back(action);
        script.push_back(Cancel(SettingsDialog));
        RunScript(script);
        ExpectScriptDone();
    }
    // Opens the dialog, does the actions, OK, and leaves the input.
    void Confirm(const std::vector<json>& actions)
    {
        json script = json::array({Menu(1)});
        for (const auto& action : actions)
            script.push_back(action);
        script.push_back(Ok(SettingsDialog));
        // The escape ends the pick that OK leads to, so the script stops after the record is
        // stored.
        script.push_back({{"do", "click"}, {"escape", true}});
        RunScript(script);
        ExpectScriptDone();
    }
};

TEST_F(Settings, TheFirstRunShowsTheDefaultsAndStoresThem)
{
    // No record exists yet, and even Look, which ends with Cancel, leaves one stored, as checked
    // below.
    EXPECT_FALSE(StoredPrefs().has_value());
    Look();
    const DG::DialogState& dialog = Shown();
    EXPECT_EQ(dialog.title.ToUtf8(), "Create Egresspath line...");
    EXPECT_EQ(dialog.width, 467);
    EXPECT_EQ(dialog.height, 240);
    EXPECT_EQ(dialog.FindItem(5)->entries.size(), 5u);
    EXPECT_EQ(ValueOf(5), 5);      // font 5
    EXPECT_EQ(ValueOf(6), 0);
    EXPECT_EQ(ValueOf(7), 0);
    EXPECT_EQ(ValueOf(8), 0);
    EXPECT_EQ(ValueOf(10), 7);
    EXPECT_EQ(ValueOf(11), 7);
    EXPECT_EQ(ValueOf(13), 3.0);
    EXPECT_EQ(ValueOf(14), 1);     // left
    EXPECT_EQ(ValueOf(15), 0);
    EXPECT_EQ(ValueOf(16), 0);
    EXPECT_EQ(ValueOf(19), 1);
    EXPECT_EQ(ValueOf(21), 1);
    EXPECT_EQ(ValueOf(22), 1);
    EXPECT_EQ(ValueOf(23), 3);     // at the end only
    EXPECT_EQ(ValueOf(24), 3);     // type 14
    EXPECT_EQ(ValueOf(26), 3.0);
    EXPECT_EQ(ValueOf(28), 1);
    EXPECT_EQ(ValueOf(29), 1);
    EXPECT_EQ(ValueOf(31), 1);
    EXPECT_EQ(ValueOf(34), 0.0);
    for (short item = 24; item <= 29; ++item)
        EXPECT_TRUE(Enabled(item)) << "item " << item;
    // Pen items 11, 22 and 29 share one control type, 0, while items 19 and 31 each have their
    // own.
    const std::pair<short, Int32> bound[] = {{11, 0}, {19, 21}, {22, 0}, {29, 0}, {31, 18}};
    for (auto [item, type] : bound)
        EXPECT_EQ(dialog.FindItem(item)->userControlType, type) << "item " << item;

    const std::optional<std::vector<char>> block = StoredPrefs();
    ASSERT_TRUE(block.has_value());
    ASSERT_EQ(block->size(), 72u);
    // The default record is all zero except the fields set here. Items 13 and 10 go to offsets 8
    // and 16, font 5 to 20, items 21 and 19 to 28 and 30, picture 3's type 14 to 40, item 28 to 46
    // and item 31 to 64. The 1 at 45 with 0 at 44 is end choice 3.
    std::vector<char> expected(72, 0);
    SetValueAt<Int32>(expected, 0, 6400);
    SetValueAt<double>(expected, 8, 3.0);
    SetValueAt<Int16>(expected, 16, 7);
    SetValueAt<Int16>(expected, 20, 5);
    SetValueAt<Int16>(expected, 28, 1);
    SetValueAt<Int16>(expected, 30, 1);
    SetValueAt<Int32>(expected, 40, 14);
    SetValueAt<UInt8>(expected, 45, 1);
    SetValueAt<Int16>(expected, 46, 1);
    SetValueAt<double>(expected, 48, 3.0);
    SetValueAt<double>(expected, 56, -1.0);
    SetValueAt<Int16>(expected, 64, 1);
    EXPECT_EQ(*block, expected);
}

TEST_F(Settings, OkStoresEveryFieldOfTheRecordAndTheNextOpeningShowsThem)
{
    // Each setting is chosen so its stored field can be told apart from the defaults.
    Confirm({SetItem(SettingsDialog, 5, 2), SetItem(SettingsDialog, 6, true), SetItem(SettingsDialog, 7, true), SetItem(SettingsDialog, 8, true), SetItem(SettingsDialog, 10, 12), SetItem(SettingsDialog, 13, 4.5), SetItem(SettingsDialog, 15, true),
             SetItem(SettingsDialog, 19, 3), SetItem(SettingsDialog, 21, 5), SetItem(SettingsDialog, 23, 2), SetItem(SettingsDialog, 24, 7), SetItem(SettingsDialog, 26, 2.25), SetItem(SettingsDialog, 28, 8), SetItem(SettingsDialog, 31, 2), SetItem(SettingsDialog, 34, 12.5)});
    const std::vector<char> block = *StoredPrefs();
    ASSERT_EQ(block.size(), 72u);
    // Offset 18 reads 7 with items 6, 7 and 8 all ticked. Offset 24 reads 1 for item 15. End
    // choice 2 sets offset 44 and clears 45. Picture 7 stores type 4.
    EXPECT_EQ(ValueAt<Int32>(block, 0), 6400);
    EXPECT_EQ(ValueAt<double>(block, 8), 4.5);
    EXPECT_EQ(ValueAt<Int16>(block, 16), 12);
    EXPECT_EQ(ValueAt<Int16>(block, 18), 7);
    EXPECT_EQ(ValueAt<Int16>(block, 20), 2);
    EXPECT_EQ(ValueAt<Int32>(block, 24), 1);
    EXPECT_EQ(ValueAt<Int16>(block, 28), 5);
    EXPECT_EQ(ValueAt<Int16>(block, 30), 3);
    EXPECT_EQ(ValueAt<Int16>(block, 32), 0);
    EXPECT_EQ(ValueAt<Int32>(block, 40), 4);
    EXPECT_EQ(ValueAt<UInt8>(block, 44), 1);
    EXPECT_EQ(ValueAt<UInt8>(block, 45), 0);
    EXPECT_EQ(ValueAt<Int16>(block, 46), 8);
    EXPECT_EQ(ValueAt<double>(block, 48), 2.25);
    EXPECT_EQ(ValueAt<double>(block, 56), -1.0);
    EXPECT_EQ(ValueAt<Int16>(block, 64), 2);
    EXPECT_EQ(ValueAt<Int16>(block, 66), 0);
    EXPECT_EQ(ValueAt<Int16>(block, 68), 0);

    // A host started anew reads the same record back.
    Restart();
    Look();
    // Items 11, 22 and 29 show the same values as their partners 10, 21 and 28. Item 34 shows 0.0
    // again even though 12.5 was set before OK.
    const std::pair<short, double> shown[] = {{5, 2},  {6, 1},  {7, 1},  {8, 1},  {10, 12}, {11, 12}, {13, 4.5},
                                              {14, 0}, {15, 1}, {16, 0}, {19, 3}, {21, 5},  {22, 5},  {23, 2},
                                              {24, 7}, {26, 2.25}, {28, 8}, {29, 8}, {31, 2}, {34, 0.0}};
    for (auto [item, value] : shown)
        EXPECT_EQ(ValueOf(item), value) << "item " << item;
}

TEST_F(Settings, CancelStoresNothing)
{
    Look();
    const std::vector<char> before = *StoredPrefs();
    Look({SetItem(SettingsDialog, 10, 20), SetItem(SettingsDialog, 23, 1), SetItem(SettingsDialog, 34, 4.0)});
    EXPECT_EQ(*StoredPrefs(), before);
}

TEST_F(Settings, PenEditsAndPenControlsFollowEachOther)
{
    // Setting either member of a pen pair moves the other, and the last edit wins: 12 in item 10,
    // then 40 in item 11, leaves both at 40.
    Look({SetItem(SettingsDialog, 10, 12), SetItem(SettingsDialog, 22, 9), SetItem(SettingsDialog, 28, 30), SetItem(SettingsDialog, 11, 40)});
    EXPECT_EQ(ValueOf(11), 40);
    EXPECT_EQ(ValueOf(10), 40);
    EXPECT_EQ(ValueOf(21), 9);
    EXPECT_EQ(ValueOf(22), 9);
    EXPECT_EQ(ValueOf(28), 30);
    EXPECT_EQ(ValueOf(29), 30);
}

TEST_F(Settings, NoArrowsDisablesTheArrowItemsAndStoresNoArrowsButTheChosenPicture)
{
    Look({SetItem(SettingsDialog, 23, 1)});
    for (short item = 24; item <= 29; ++item)
        EXPECT_FALSE(Enabled(item)) << "item " << item;
    Look({SetItem(SettingsDialog, 23, 1), SetItem(SettingsDialog, 23, 4)});
    for (short item = 24; item <= 29; ++item)
        EXPECT_TRUE(Enabled(item)) << "item " << item;

    // End choice 1 clears both flags at 44 and 45, yet the chosen picture 9 still stores its type
    // 6 at offset 40.
    Confirm({SetItem(SettingsDialog, 24, 9), SetItem(SettingsDialog, 23, 1)});
    const std::vector<char> block = *StoredPrefs();
    EXPECT_EQ(ValueAt<UInt8>(block, 44), 0);
    EXPECT_EQ(ValueAt<UInt8>(block, 45), 0);
    EXPECT_EQ(ValueAt<Int32>(block, 40), 6);
    Look();
    EXPECT_EQ(ValueOf(23), 1);
    EXPECT_EQ(ValueOf(24), 9);
    for (short item = 24; item <= 29; ++item)
        EXPECT_FALSE(Enabled(item)) << "item " << item;
}

// The arrow pictures and their type codes, both ways.
TEST_F(Settings, EveryArrowPictureStoresItsTypeAndShowsAgain)
{
    const Int32 types[12] = {12, 13, 14, 11, 0, 2, 4, 5, 6, 15, 1, 20};
    for (int choice = 1; choice <= 12; ++choice) {
        Confirm({SetItem(SettingsDialog, 24, choice)});
        EXPECT_EQ(ValueAt<Int32>(*StoredPrefs(), 40), types[choice - 1]) << "picture " << choice;
        Look();
        EXPECT_EQ(ValueOf(24), choice) << "picture " << choice;
    }
}

// Stored values the dialog cannot show as they are.
struct OddCase {
    const char* name;
    size_t offset;
    Int32 value;
    short item;
    double shown;
    Int32 storedAfterOk;
};

// A value at offset 24 outside 0 to 2 shows item 15 and is stored back as 1. Arrow type 3 has no
// picture, so it shows picture 1 and OK stores 12. Font 9, which is not in the project, shows and
// stores 1.
const OddCase Odds[] = {
    {"AlignmentOutsideShowsMiddle", 24, 7, 15, 1, 1},
    {"NegativeAlignmentShowsMiddle", 24, -1, 15, 1, 1},
    {"RightAlignment", 24, 2, 16, 1, 2},
    {"ArrowTypeWithoutPictureShowsTheFirst", 40, 3, 24, 1, 12},
    {"FontThatIsNotInTheProjectShowsTheFirst", 20, 9, 5, 1, 1},
};

class SettingsOdd : public Settings, public testing::WithParamInterface<OddCase> {};

TEST_P(SettingsOdd, ShowsWhatTheDialogCanAndOkStoresThat)
{
    const OddCase& c = GetParam();
    Look();
    std::vector<char> block = *StoredPrefs();
    // Offset 20 holds an Int16, while the other offsets here hold Int32 fields.
    if (c.offset == 20)
        SetValueAt<Int16>(block, c.offset, static_cast<Int16>(c.value));
    else
        SetValueAt<Int32>(block, c.offset, c.value);
    StorePreferences(block);
    Look();
    EXPECT_EQ(ValueOf(c.item), c.shown);
    Confirm({});
    const std::vector<char> stored = *StoredPrefs();
    EXPECT_EQ(c.offset == 20 ? ValueAt<Int16>(stored, c.offset) : ValueAt<Int32>(stored, c.offset),
              c.storedAfterOk);
}

INSTANTIATE_TEST_SUITE_P(Odds, SettingsOdd, testing::ValuesIn(Odds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Settings, ARecordOfAnotherVersionIsReplacedByTheDefaultsAtOnce)
{
    std::vector<char> old(72, 0);
    SetValueAt<Int16>(old, 16, 42);
    // A 72-byte record stored under 6300 rather than 6400 is replaced by the defaults on opening,
    // even though the dialog is then cancelled.
    StorePreferences(old, 6300);
    Run({Menu(1), Cancel(SettingsDialog)});
    const std::vector<char> block = *StoredPrefs();
    EXPECT_EQ(ValueAt<Int16>(block, 16), 7);
    EXPECT_EQ(ValueOf(10), 7);
}

TEST_F(Settings, TheConnectedLengthHoldsForOneRouteOnly)
{
    // A route made with a connected length of 5 measures 5 + 10 = 15.00. Afterwards the dialog
    // shows item 34 as 0.0 and offset 4 stays 0.
    CreateRoute({{{0, 0}, {10, 0}}, 5.0});
    EXPECT_EQ(TextOf(OnlyText()), "15.00");
    Look();
    EXPECT_EQ(ValueOf(34), 0.0);
    EXPECT_EQ(ValueAt<Int16>(*StoredPrefs(), 4), 0);
}

}  // namespace
}  // namespace egresstest
