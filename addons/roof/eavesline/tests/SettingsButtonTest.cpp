// The settings dialogs' buttons that open the host's settings of the library part: what the user
// sets there comes back into the preference record and the dialog.
#include <cmath>

#include "EaveslineFixture.hpp"
#include "dialogs/DialogRecords.hpp"

namespace eavestest {
namespace {

// Checks the button (item 12) in the gutter and downspout dialogs that opens the host's object
// settings for the part. Values answered there flow back into the dialog's items and the stored
// preference record, and for the gutter into the placed object as well. ObjectSettings builds the
// script step that answers the host's settings with the given parameters, while a step with the
// Cancel button dismisses them.
class SettingsButton : public EavesTest {};

json ObjectSettings(const json& parameters) { return {{"do", "objectSettings"}, {"parameters", parameters}}; }

TEST_F(SettingsButton, GutterSettingsReturnIntoTheRecordAndTheDialog)
{
    Open(StoryProject(International, {ShedRoof()}, {RoofGuid}));
    Run({Menu(1), ClickItem(32545, 12),
         ObjectSettings({{"gs_gutter_profile", "Box"},
                         {"gs_gutter_p_w", 0.2},
                         {"gs_gutter_h_profile", "Hook"},
                         {"gs_gutter_hanger_v", 0.03},
                         {"gs_gutter_mat", 7}}),
         Ok(32545)});
    const DG::DialogState* dialog = host->Get<sim::DialogRecords>().LastClosed(32545);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->FindItem(19)->value, 1.0);   // the box profile's radio
    EXPECT_EQ(dialog->FindItem(32)->value, 1.0);   // hanger profile 3
    EXPECT_EQ(dialog->FindItem(23)->value, 0.2);
    EXPECT_EQ(dialog->FindItem(9)->value, 0.03);
    EXPECT_EQ(dialog->FindItem(27)->value, 7.0);
    EXPECT_EQ(dialog->FindItem(5)->imageId, 32104 + 21 + 3 + 40);

    // The record takes profile 3 at offset 8, hanger 3 at 12, the width at 40, hanger v at 24 and
    // the material at 76.
    const std::vector<char> block = StoredBlock();
    EXPECT_EQ(ValueAt<Int16>(block, 8), 3);
    EXPECT_EQ(ValueAt<Int16>(block, 12), 3);
    EXPECT_EQ(ValueAt<double>(block, 40), 0.2);
    EXPECT_EQ(ValueAt<double>(block, 24), 0.03);
    EXPECT_EQ(ValueAt<Int16>(block, 76), 7);

    const auto gutters = ObjectsOf(sim::parts::GutterInt);
    ASSERT_EQ(gutters.size(), 1u);
    EXPECT_EQ(Text(*gutters[0], "gs_gutter_profile"), "Box");
    // Placed on the shed roof, the gutter uses Box and stands 0.1 outside the eave with the new
    // 0.2 width.
    EXPECT_NEAR(gutters[0]->record.object.pos.y, -0.1, Eps);
    EXPECT_NEAR(gutters[0]->record.object.level, 3.0 + 0.2 / std::cos(Pi / 6.0) - 0.03, Eps);
}

TEST_F(SettingsButton, CancellingTheHostsSettingsLeavesTheDialogAsItWas)
{
    Open(StoryProject(International, {}));
    Run({Menu(1), ClickItem(32545, 18), ClickItem(32545, 12), {{"do", "objectSettings"}, {"button", "Cancel"}},
         Cancel(32545)});
    const DG::DialogState* dialog = host->Get<sim::DialogRecords>().LastClosed(32545);
    ASSERT_NE(dialog, nullptr);
    // Item 18, clicked before the host's settings opened, is still set after they are cancelled,
    // and no alert appears.
    EXPECT_EQ(dialog->FindItem(18)->value, 1.0);
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(SettingsButton, DownspoutSettingsReturnIntoTheRecord)
{
    Open(StoryProject(International, {}));
    Run({Menu(2), ClickItem(32546, 12),
         ObjectSettings({{"gs_gutter_ds_profile", "Rectangular"}, {"gs_gutter_bb2", 0.14}, {"gs_gutter_ds_h", false}}),
         Ok(32546), Ok(32547), Escape()});
    const std::vector<char> block = StoredBlock();
    // Rectangular is profile 3 at offset 80 and bb2 lands at 96. Turning off gs_gutter_ds_h clears
    // offset 132 and disables item 28.
    EXPECT_EQ(ValueAt<Int16>(block, 80), 3);
    EXPECT_EQ(ValueAt<double>(block, 96), 0.14);
    EXPECT_EQ(ValueAt<Int16>(block, 132), 0);
    const DG::DialogState* dialog = host->Get<sim::DialogRecords>().LastClosed(32546);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->FindItem(16)->value, 1.0);
    EXPECT_FALSE(dialog->FindItem(28)->enabled);
}

}  // namespace
}  // namespace eavestest
