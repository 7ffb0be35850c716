// The settings dialog and the 120-byte preference record behind it.
#include <cmath>
#include <map>
#include <string>

#include "BraceframeFixture.hpp"

namespace braceframetest {
namespace {

using nlohmann::json;


// Finds a dialog item by its number. A missing item throws std::runtime_error, which gtest catches
// and reports as a failure of the running test.
const DG::ItemState& ItemOf(const DG::DialogState& dialog, short number)
{
    for (const DG::ItemState& item : dialog.items)
        if (item.number == number)
            return item;
    throw std::runtime_error("no item " + std::to_string(number));
}

// Where each edit and user control of the dialog stores its value in the record.
struct FieldCase {
    int item;
    size_t offset;
    double value;
};
// Offsets 16 to 104 hold one 8-byte double per edit. Besides these, the 120-byte record holds the
// version at 0, four flag bytes at 8 to 11 and two Int16 values at 112 and 114.
const FieldCase EditCases[] = {
    {5, 56, 0.11},   {6, 64, 0.12},   {8, 48, 0.61},  {9, 32, 0.13}, {10, 40, 0.14}, {12, 16, 0.21},
    {13, 24, 0.22},  {15, 80, 0.16},  {16, 72, 0.17}, {17, 104, 1.5}, {18, 88, 1.8},  {19, 96, -0.4},
};

class Settings : public BraceframeTest {};

TEST_F(Settings, FirstRunStoresTheDefaults)
{
    // Cancel on a first run still stores the default record, under version 6400.
    RunCommand({Cancel(SettingsDialog)});
    Int32 version = 0;
    EXPECT_EQ(StoredBlock(&version), DefaultBlock());
    EXPECT_EQ(version, 6400);
}

TEST_F(Settings, TheDialogShowsTheRecordAndItsDrawing)
{
    RunCommand({Cancel(SettingsDialog)});
    const DG::DialogState* dialog = LastDialog(SettingsDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title.ToUtf8(), "Create braceframe");
    EXPECT_EQ(dialog->width, 740);
    EXPECT_EQ(dialog->height, 500);
    // Each edit opens with the default double read from its offset.
    for (const FieldCase& c : EditCases) {
        const double stored = ValueAt<double>(DefaultBlock(), c.offset);
        EXPECT_DOUBLE_EQ(ItemOf(*dialog, static_cast<short>(c.item)).value, stored) << "item " << c.item;
    }
    // All four check boxes open ticked with the defaults.
    for (int check : {4, 7, 11, 14})
        EXPECT_EQ(ItemOf(*dialog, static_cast<short>(check)).value, 1.0) << "item " << check;
    // Items 22 and 23 are user controls. Their values of 14 and 1 come from the Int16 fields at
    // 112 and 114.
    EXPECT_EQ(ItemOf(*dialog, 22).value, 14.0);
    EXPECT_EQ(ItemOf(*dialog, 22).userControlType, 16);
    EXPECT_EQ(ItemOf(*dialog, 23).value, 1.0);
    EXPECT_EQ(ItemOf(*dialog, 23).userControlType, 18);
    EXPECT_EQ(ItemOf(*dialog, 20).imageId, 32501);
    EXPECT_EQ(ItemOf(*dialog, 21).text.ToUtf8(), "Brace data:");
    EXPECT_EQ(ItemOf(*dialog, 24).imageId, 32502);
    EXPECT_EQ(ItemOf(*dialog, 25).imageId, 32503);
}

TEST_F(Settings, OkStoresEveryChangedItemAtItsOffset)
{
    // Every edit gets its new value, every check box is clicked once to turn it off, and both user
    // controls change. The script then presses OK and escapes at the first point.
    std::vector<json> actions;
    for (const FieldCase& c : EditCases)
        actions.push_back(SetItem(SettingsDialog, c.item, c.value));
    for (int check : {4, 7, 11, 14})
        actions.push_back(ClickItem(SettingsDialog, check));
    actions.push_back(SetItem(SettingsDialog, 22, 7));
    actions.push_back(SetItem(SettingsDialog, 23, 3));
    actions.push_back(Ok(SettingsDialog));
    actions.push_back(Escape());
    RunCommand(actions);

    Int32 version = 0;
    std::vector<char> block = StoredBlock(&version);
    // The record stays 120 bytes, and the version is written both to the stored key and into the
    // Int32 at offset 0.
    ASSERT_EQ(block.size(), 120u);
    EXPECT_EQ(version, 6400);
    EXPECT_EQ(ValueAt<Int32>(block, 0), 6400);
    for (const FieldCase& c : EditCases)
        EXPECT_DOUBLE_EQ(ValueAt<double>(block, c.offset), c.value) << "item " << c.item;
    // Clicking each box once cleared all four flag bytes. Offsets 8, 9, 10 and 11 belong to items
    // 11, 7, 4 and 14.
    for (size_t flag = 8; flag <= 11; ++flag)
        EXPECT_EQ(block[flag], 0) << "offset " << flag;
    // Item 22 is stored as the Int16 at 112 and item 23 as the Int16 at 114.
    EXPECT_EQ(ValueAt<Int16>(block, 112), 7);
    EXPECT_EQ(ValueAt<Int16>(block, 114), 3);
}

TEST_F(Settings, AStoredRecordIsShownAndKeptByOk)
{
    std::vector<char> custom = DefaultBlock();
    for (const FieldCase& c : EditCases)
        SetValueAt<double>(custom, c.offset, c.value);
    // Offset 9 is item 7's flag, so that box must open unticked. Item 22 is set to 5 in the Int16
    // at 112.
    custom[9] = 0;
    SetValueAt<Int16>(custom, 112, 5);
    StorePreferences(custom);
    RunCommand({Ok(SettingsDialog), Escape()});
    const DG::DialogState* dialog = LastDialog(SettingsDialog);
    ASSERT_NE(dialog, nullptr);
    for (const FieldCase& c : EditCases)
        EXPECT_DOUBLE_EQ(ItemOf(*dialog, static_cast<short>(c.item)).value, c.value) << "item " << c.item;
    EXPECT_EQ(ItemOf(*dialog, 7).value, 0.0);
    EXPECT_EQ(ItemOf(*dialog, 22).value, 5.0);
    // OK without a change writes the record back byte for byte.
    EXPECT_EQ(StoredBlock(), custom);
}

TEST_F(Settings, CancelStoresNothingAndAsksForNoInput)
{
    std::vector<char> custom = DefaultBlock();
    SetValueAt<double>(custom, 104, 3.0);
    StorePreferences(custom);
    // Changing item 17 and clicking item 11 before Cancel must leave the stored record as it was,
    // with no prompt, member or report line.
    RunCommand({SetItem(SettingsDialog, 17, 1.0), ClickItem(SettingsDialog, 11), Cancel(SettingsDialog)});
    EXPECT_EQ(StoredBlock(), custom);
    EXPECT_TRUE(InputPrompts().empty());
    EXPECT_TRUE(Members().empty());
    EXPECT_TRUE(ReportTexts().empty());
}

TEST_F(Settings, ARecordOfAnotherVersionIsReplacedByTheDefaults)
{
    std::vector<char> custom = DefaultBlock();
    SetValueAt<double>(custom, 104, 3.0);
    // A record stored under version 6300 is not read: the command replaces it with the defaults
    // under 6400.
    StorePreferences(custom, 6300);
    RunCommand({Cancel(SettingsDialog)});
    Int32 version = 0;
    EXPECT_EQ(StoredBlock(&version), DefaultBlock());
    EXPECT_EQ(version, 6400);
}

TEST_F(Settings, SizesAreEnabledOnlyForTheMembersOnAtOpening)
{
    struct Case {
        size_t flagOffset;
        int checkItem;
        std::vector<int> sizeItems;
    };
    // Each flag offset pairs with its check box and the size edits it governs. For example, offset
    // 9 set to 0 unticks item 7 and disables items 8, 9 and 10.
    const Case cases[] = {
        {8, 11, {12, 13}}, {9, 7, {8, 9, 10}}, {10, 4, {5, 6}}, {11, 14, {15, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("check box " + std::to_string(c.checkItem));
        std::vector<char> block = DefaultBlock();
        block[c.flagOffset] = 0;
        StorePreferences(block);
        // Ticking the box afterwards does not enable its sizes.
        RunCommand({ClickItem(SettingsDialog, c.checkItem), Cancel(SettingsDialog)});
        const DG::DialogState* dialog = LastDialog(SettingsDialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ItemOf(*dialog, static_cast<short>(c.checkItem)).value, 1.0);
        // Of items 5 to 19, only real-number edits are checked. Those of the switched-off member
        // stay disabled although its box is now ticked, and all others stay enabled.
        for (int item = 5; item <= 19; ++item) {
            const DG::ItemState& state = ItemOf(*dialog, static_cast<short>(item));
            if (state.kind != HostItemKind::RealEdit)
                continue;
            const bool belongs = std::find(c.sizeItems.begin(), c.sizeItems.end(), item) != c.sizeItems.end();
            EXPECT_EQ(state.enabled, !belongs) << "item " << item;
        }
    }
}

TEST_F(Settings, AnyByteButZeroInAStoredFlagTurnsItsMemberOn)
{
    // A stored record may hold any byte where a flag lies: all but 0 mean on, exactly as 1 does,
    // and OK without a change keeps the record as it was.
    struct Case {
        size_t flagOffset;
        int checkItem;
        unsigned char stored;
    };
    // Each flag gets 255, and offsets 8 and 9 also get 2 and 0x80. These are bytes whose lowest
    // bit is clear.
    const Case cases[] = {
        {8, 11, 255}, {9, 7, 255}, {10, 4, 255}, {11, 14, 255}, {8, 11, 2}, {9, 7, 0x80},
    };
    // Tallies the members built per kind, so two builds can be compared by kinds and counts rather
    // than by positions.
    auto kindsBuilt = [this]() {
        std::map<std::string, size_t> kinds;
        for (const Member& member : Members())
            ++kinds[member.kind];
        return kinds;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.flagOffset) + " byte " + std::to_string(c.stored));
        std::vector<char> block = DefaultBlock();
        // The reference build has only this one flag on, set to exactly 1.
        for (size_t flag = 8; flag <= 11; ++flag)
            block[flag] = 0;
        block[c.flagOffset] = 1;
        Fresh();
        StorePreferences(block);
        ASSERT_EQ(BuildAlong({{0, 0}, {4, 0}}, false), NoError);
        const std::map<std::string, size_t> withOne = kindsBuilt();
        // A non-empty reference keeps the comparison below from passing on two empty builds.
        ASSERT_FALSE(withOne.empty());

        Fresh();

        // The second build differs only in this flag byte, so any change in the members comes from
        // how that byte is read.
        block[c.flagOffset] = static_cast<char>(c.stored);
        StorePreferences(block);
        ASSERT_EQ(BuildAlong({{0, 0}, {4, 0}}, false), NoError);
        EXPECT_EQ(kindsBuilt(), withOne);
        const DG::DialogState* dialog = LastDialog(SettingsDialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ItemOf(*dialog, static_cast<short>(c.checkItem)).value, 1.0);
        // The odd byte itself is stored back unchanged, not replaced by 1.
        EXPECT_EQ(StoredBlock(), block);
    }
}

TEST_F(Settings, ThePostSpacingStaysAboveZero)
{
    struct Case {
        const char* what;
        double stored;
        json typed;  // null: the user leaves the edit alone
    };
    // A zero or negative spacing, whether typed or stored, is both shown and stored as 0.01.
    const Case cases[] = {
        {"typed 0", 2.0, 0.0},
        {"typed below 0", 2.0, -1.0},
        {"stored 0", 0.0, nullptr},
        {"stored below 0", -2.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<char> block = DefaultBlock();
        SetValueAt<double>(block, 104, c.stored);
        StorePreferences(block);
        std::vector<json> actions;
        // A null typed value leaves item 17 untouched, so that the stored value alone is tested.
        if (!c.typed.is_null())
            actions.push_back(SetItem(SettingsDialog, 17, c.typed));
        actions.push_back(Ok(SettingsDialog));
        actions.push_back(Escape());
        RunCommand(actions);
        EXPECT_DOUBLE_EQ(ItemOf(*LastDialog(SettingsDialog), 17).value, 0.01);
        EXPECT_DOUBLE_EQ(ValueAt<double>(StoredBlock(), 104), 0.01);
    }
}

TEST_F(Settings, AStoredValueOutsideItsEditIsUsedAsShown)
{
    struct Case {
        int item;
        size_t offset;
        double stored;
        double shown;
    };
    // Item 17 shows values below 0.01, tiny values and NaN as 0.01. Items 18, 13, 8 and 5 show
    // negatives as 0. Item 19 shows NaN as 0 but keeps -2.5, and 0.01 stays 0.01.
    const Case cases[] = {
        {17, 104, 0.004, 0.01}, {17, 104, 1e-6, 0.01},  {17, 104, std::nan(""), 0.01}, {18, 88, -1.0, 0.0},
        {13, 24, -0.2, 0.0},    {8, 48, -0.5, 0.0},     {5, 56, -1e9, 0.0},            {19, 96, std::nan(""), 0.0},
        {19, 96, -2.5, -2.5},   {17, 104, 0.01, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " stored " + std::to_string(c.stored));
        std::vector<char> block = DefaultBlock();
        SetValueAt<double>(block, c.offset, c.stored);
        StorePreferences(block);
        RunCommand({Ok(SettingsDialog), Escape()});
        EXPECT_DOUBLE_EQ(ItemOf(*LastDialog(SettingsDialog), static_cast<short>(c.item)).value, c.shown);
        // The expected record is the stored one with the shown value at its offset, because OK
        // writes back what the dialog showed.
        SetValueAt<double>(block, c.offset, c.shown);
        EXPECT_EQ(StoredBlock(), block);
    }
}

TEST_F(Settings, ATrussIsBuiltWithTheSpacingAndHeightTheDialogShows)
{
    // A stored spacing of 0.004 shows as 0.01: 400 bays on 4 m, not 1000. A stored truss height of
    // -1 shows as 0: the mid purlin's top is at 0, the posts reach from 0.15 to -0.15.
    std::vector<char> block = DefaultBlock();
    SetValueAt<double>(block, 104, 0.004);
    SetValueAt<double>(block, 88, -1.0);
    StorePreferences(block);
    BuildAlong({{0, 0}, {4, 0}}, false);
    const std::vector<Member> posts = MembersOf("post");
    // The spacing 0.004 shows as 0.01, giving 4 / 0.01 = 400 bays. That means 401 posts with the
    // end post, and at two struts per bay, 800 struts.
    ASSERT_EQ(posts.size(), 401u);
    EXPECT_NEAR(posts[1].x, 0.01, 1e-9);
    EXPECT_NEAR(posts[0].Param("zzyzx"), -0.3, 1e-9);
    EXPECT_EQ(MembersOf("strut").size(), 800u);
    const std::vector<Member> purlins = MembersOf("purlin");
    ASSERT_EQ(purlins.size(), 2u);
    // The mid purlin is 0.15 high with its top at 0, so its level is -0.15.
    EXPECT_NEAR(purlins[0].level, -0.15, 1e-9);
}

}  // namespace
}  // namespace braceframetest
