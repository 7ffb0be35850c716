// The 56-byte preference record and the settings dialog that edits it.
#include "RoomtagFixture.hpp"

namespace roomtagtest {
namespace {

// A linear search by item number; a missing item throws with its number, so the test fails instead
// of reading an invalid reference.
const DG::ItemState& ItemOf(const DG::DialogState& dialog, short number)
{
    for (const DG::ItemState& item : dialog.items)
        if (item.number == number)
            return item;
    throw std::runtime_error("no item " + std::to_string(number));
}

class Settings : public RoomtagTest {
protected:
    // The base SetUp runs first; then every Settings test starts from an empty project with the
    // floor plan current.
    void SetUp() override
    {
        RoomtagTest::SetUp();
        LoadProject({}, "floorPlan");
    }
    // Dereferences the optional, so it is only called after a command has run and a record exists.
    std::vector<char> Stored() const { return StoredPreferences()->data; }
};

TEST_F(Settings, StartStoresTheDefaultsWhenNothingIsStored)
{
    // SetUp alone, with no command run, has already left a record of version 6400 holding the
    // defaults.
    const std::optional<sim::StoredPreferences> stored = StoredPreferences();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->version, 6400);
    EXPECT_EQ(stored->data, DefaultSettings());
}

TEST_F(Settings, AnUnusableRecordIsReplacedByTheDefaults)
{
    struct Case {
        const char* name;
        std::vector<char> block;
        Int32 version;
    };
    std::vector<char> changed = DefaultSettings();
    SetValueAt<Int16>(changed, 32, 9);
    // One record has the right size and a changed pen at offset 32 but version 6300. The other is
    // 40 bytes of 1 with the expected version. Both must come back as the defaults.
    const Case cases[] = {{"OtherVersion", changed, 6300}, {"ShortBlock", std::vector<char>(40, 1), 6400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StorePreferences(c.block, c.version);
        // Cancel keeps the dialog from storing, so any rewrite of the record comes from reading
        // it.
        RunCommand({Cancel(SettingsDialog)});
        EXPECT_EQ(Stored(), DefaultSettings());
    }
}

TEST_F(Settings, TheDialogShowsTheRecord)
{
    RunCommand({Cancel(SettingsDialog)});
    const DG::DialogState* dialog = LastDialog(SettingsDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title.ToUtf8(), "Show Zone data...");
    EXPECT_EQ(dialog->width, 465);
    EXPECT_EQ(dialog->height, 200);
    // These values follow from the defaults. Items 6 and 7 show the pen 3 at offset 32, and 16 and
    // 17 show the pen 7 at offset 34. Item 9 shows 2.5 from offset 16 and item 19 shows 3.0 from
    // offset 24. Item 20 shows the bold bit of the style 1 at offset 38, and item 25 is the choice
    // 0 at offset 44.
    const std::vector<std::pair<short, double>> values = {
        {4, 1},  {6, 3},  {7, 3},  {9, 2.5},  {10, 0}, {11, 0}, {12, 0}, {14, 1}, {16, 7}, {17, 7},
        {19, 3}, {20, 1}, {21, 0}, {22, 0},   {24, 5}, {25, 1}, {26, 0}, {27, 0}, {29, 1}, {31, 0}};
    for (const auto& [item, value] : values)
        EXPECT_EQ(ItemOf(*dialog, item).value, value) << "item " << item;
    EXPECT_EQ(ItemOf(*dialog, 7).userControlType, 0);
    EXPECT_EQ(ItemOf(*dialog, 17).userControlType, 0);
    EXPECT_EQ(ItemOf(*dialog, 29).userControlType, 18);
    EXPECT_EQ(ItemOf(*dialog, 24).entries.size(), 5u);
    EXPECT_EQ(ItemOf(*dialog, 1).tooltip.ToUtf8(), "Show Zone data");
    EXPECT_EQ(ItemOf(*dialog, 10).tooltip.ToUtf8(), "Bolt");
    EXPECT_EQ(ItemOf(*dialog, 31).text.ToUtf8(), "Auto create/update zone labels");
    for (short item = 5; item <= 22; ++item)
        EXPECT_TRUE(ItemOf(*dialog, item).enabled) << "item " << item;
}

TEST_F(Settings, TheShowCheckBoxesEnableTheirRows)
{
    std::vector<char> settings = DefaultSettings();
    // With offset 8 cleared, item 4 starts unchecked while item 14 starts checked.
    SetValueAt<UInt8>(settings, 8, 0);
    StorePreferences(settings);
    // At opening every row is enabled whatever the check boxes show.
    RunCommand({Cancel(SettingsDialog)});
    for (short item = 5; item <= 12; ++item)
        EXPECT_TRUE(ItemOf(*LastDialog(SettingsDialog), item).enabled) << "item " << item;

    // Each run reopens from the stored record because Cancel stores nothing. One click checks item
    // 4 and unchecks 14, enabling rows 5-12 and disabling 15-22.
    RunCommand({ClickItem(SettingsDialog, 4), ClickItem(SettingsDialog, 14), Cancel(SettingsDialog)});
    const DG::DialogState* dialog = LastDialog(SettingsDialog);
    EXPECT_EQ(ItemOf(*dialog, 4).value, 1);
    for (short item = 5; item <= 12; ++item)
        EXPECT_TRUE(ItemOf(*dialog, item).enabled) << "item " << item;
    for (short item = 15; item <= 22; ++item)
        EXPECT_FALSE(ItemOf(*dialog, item).enabled) << "item " << item;

    // Two clicks bring each box back to its opening state: 4 off disables 5-12, 14 on enables
    // 15-22. Items 23 and 24 stay enabled either way.
    RunCommand({ClickItem(SettingsDialog, 4), ClickItem(SettingsDialog, 4), ClickItem(SettingsDialog, 14), ClickItem(SettingsDialog, 14), Cancel(SettingsDialog)});
    dialog = LastDialog(SettingsDialog);
    for (short item = 5; item <= 12; ++item)
        EXPECT_FALSE(ItemOf(*dialog, item).enabled) << "item " << item;
    for (short item = 15; item <= 22; ++item)
        EXPECT_TRUE(ItemOf(*dialog, item).enabled) << "item " << item;
    EXPECT_TRUE(ItemOf(*dialog, 23).enabled);
    EXPECT_TRUE(ItemOf(*dialog, 24).enabled);
}

TEST_F(Settings, PenEditsAndPenControlsFollowEachOther)
{
    // Setting edit 6 moves control 7, and setting control 17 moves edit 16. OK stores the pens at
    // offsets 32 and 34.
    RunCommand({SetItem(SettingsDialog, 6, 12), SetItem(SettingsDialog, 17, 20), Ok(SettingsDialog)});
    const DG::DialogState* dialog = LastDialog(SettingsDialog);
    EXPECT_EQ(ItemOf(*dialog, 7).value, 12);
    EXPECT_EQ(ItemOf(*dialog, 16).value, 20);
    EXPECT_EQ(ValueAt<Int16>(Stored(), 32), 12);
    EXPECT_EQ(ValueAt<Int16>(Stored(), 34), 20);
}

TEST_F(Settings, OkStoresEveryItemTheUserChanged)
{
    RunCommand({SetItem(SettingsDialog, 9, 4.0), ClickItem(SettingsDialog, 10), ClickItem(SettingsDialog, 12), ClickItem(SettingsDialog, 4), SetItem(SettingsDialog, 19, 1.5), ClickItem(SettingsDialog, 20),
                ClickItem(SettingsDialog, 21), ClickItem(SettingsDialog, 14), SetItem(SettingsDialog, 24, 2), ClickItem(SettingsDialog, 27), SetItem(SettingsDialog, 29, 3), ClickItem(SettingsDialog, 31), Ok(SettingsDialog)});
    std::vector<char> expected = DefaultSettings();
    SetValueAt<UInt8>(expected, 8, 0);
    SetValueAt<UInt8>(expected, 9, 0);
    SetValueAt<double>(expected, 16, 4.0);
    SetValueAt<double>(expected, 24, 1.5);
    // Items 10 and 12 add the bits 1 and 4 to the style 0.
    SetValueAt<Int16>(expected, 36, 5);   // bold | underline
    // Item 20 clears bit 1 of the style 1 and item 21 adds bit 2.
    SetValueAt<Int16>(expected, 38, 2);   // bold cleared, italic
    // With the five default fonts, entry 2 of item 24 is font index 2.
    SetValueAt<Int16>(expected, 40, 2);
    SetValueAt<Int32>(expected, 44, 2);
    SetValueAt<Int16>(expected, 48, 3);
    SetValueAt<UInt8>(expected, 50, 1);
    EXPECT_EQ(Stored(), expected);
}

TEST_F(Settings, CancelAfterChangesStoresNothing)
{
    // Several items change before Cancel; the second run shows that item 6 and radio 25 still hold
    // the defaults.
    RunCommand({SetItem(SettingsDialog, 6, 40), ClickItem(SettingsDialog, 4), ClickItem(SettingsDialog, 26), ClickItem(SettingsDialog, 31), Cancel(SettingsDialog)});
    EXPECT_EQ(Stored(), DefaultSettings());
    RunCommand({Cancel(SettingsDialog)});
    EXPECT_EQ(ItemOf(*LastDialog(SettingsDialog), 6).value, 3);
    EXPECT_EQ(ItemOf(*LastDialog(SettingsDialog), 25).value, 1);
}

TEST_F(Settings, AnAlignmentOutsideTheChoicesShowsAsMiddleAndIsStoredSo)
{
    std::vector<char> settings = DefaultSettings();
    // 7 lies outside the choices 0 to 2 shown by items 25-27, so item 26 is selected and OK writes
    // 1 back unedited.
    SetValueAt<Int32>(settings, 44, 7);
    StorePreferences(settings);
    RunCommand({Ok(SettingsDialog)});
    EXPECT_EQ(ItemOf(*LastDialog(SettingsDialog), 26).value, 1);
    EXPECT_EQ(ValueAt<Int32>(Stored(), 44), 1);
}

TEST_F(Settings, UnchangedItemsKeepTheirStoredValues)
{
    // Values the items cannot show: a pen above 255 and a font the project lacks.
    std::vector<char> settings = DefaultSettings();
    // Pen 300 and font 9 cannot be shown by the items, yet an OK with no edits writes the block
    // back unchanged.
    SetValueAt<Int16>(settings, 32, 300);
    SetValueAt<Int16>(settings, 40, 9);
    StorePreferences(settings);
    RunCommand({Ok(SettingsDialog)});
    EXPECT_EQ(Stored(), settings);
}

TEST_F(Settings, TheFontStoredIsTheFontsIndex)
{
    // Fonts 2, 4 and 6 are deleted: the pop-up lists 1, 3, 5 and 7.
    LoadProject({}, "floorPlan", {0.0},
                json{{{"index", 1}, {"name", "Arial"}}, {{"index", 3}, {"name", "Courier"}},
                     {{"index", 5}, {"name", "Times"}}, {{"index", 7}, {"name", "Verdana"}}});
    // Item 24 counts entries from 1 while the record stores the font's index: entry 3 is font 5
    // and entry 4 is font 7.
    RunCommand({Cancel(SettingsDialog)});
    EXPECT_EQ(ItemOf(*LastDialog(SettingsDialog), 24).value, 3) << "font 5 is the third entry";
    EXPECT_EQ(ItemOf(*LastDialog(SettingsDialog), 24).entries[2].ToUtf8(), "Times");
    RunCommand({SetItem(SettingsDialog, 24, 4), Ok(SettingsDialog)});
    EXPECT_EQ(ValueAt<Int16>(Stored(), 40), 7);
}

}  // namespace
}  // namespace roomtagtest
