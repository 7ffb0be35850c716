// The gutter command end to end: gutters along the eaves of selected and clicked roofs.
#include <cmath>

#include "EavesFixture.hpp"

namespace eavestest {
namespace {

// The upper face of the shed roof at its eave: pivot height + thickness / cos(30 degrees).
const double ShedEaveLevel = 3.0 + 0.2 / std::cos(Pi / 6.0);

// Adds nothing to EavesTest; each case resets the host with Fresh.
class GutterCommand : public EavesTest {};

// One shed-roof setup and the gutter it should give: drawing direction, the values typed into
// dialog items 7 and 9, whether item 15 is clicked, and the expected position, level and vertical
// hanger value.
struct ShedCase {
    const char* name;
    bool clockwise;
    double a, b;
    bool lowerEdge;
    HostCoord position;
    double level;
    double hangerV;
};

TEST_F(GutterCommand, ShedRoofGetsOneGutterAlongItsEave)
{
    const double tan30 = std::tan(Pi / 6.0);
    const double verticalThickness = 0.2 / std::cos(Pi / 6.0);
    // A of 0.1 moves the gutter from y -0.07 to -0.17, and B of 0.05 lowers it by 0.05, which
    // gives a hanger of tan30 × 0.1 + 0.05 ≈ 0.108. The lower edge drops the level by the vertical
    // thickness 0.2 / cos30 ≈ 0.231, down to 3.0.
    const ShedCase cases[] = {
        {"defaults", false, 0.0, 0.0, false, {0, -0.07}, ShedEaveLevel, 0.0},
        {"A 0.1 and B 0.05", false, 0.1, 0.05, false, {0, -0.17}, ShedEaveLevel - 0.05, tan30 * 0.1 + 0.05},
        {"lower reference edge", false, 0.0, 0.0, true, {0, -0.07}, ShedEaveLevel - verticalThickness, 0.0},
        {"drawn clockwise", true, 0.0, 0.0, false, {0, -0.07}, ShedEaveLevel, 0.0},
        {"drawn clockwise, A 0.1 and B 0.05", true, 0.1, 0.05, false, {0, -0.17}, ShedEaveLevel - 0.05,
         tan30 * 0.1 + 0.05},
    };
    for (const ShedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the host state, so gutters and undo steps from earlier cases are not counted.
        Fresh();
        Open(Project(International, {ShedRoof(c.clockwise)}, {RoofGuid}));
        // The script runs menu item 1, fills dialog 32545 and confirms it with Ok.
        json script = {Menu(1), SetItem(32545, 7, c.a), SetItem(32545, 9, c.b)};
        if (c.lowerEdge)
            script.push_back(ClickItem(32545, 15));
        script.push_back(Ok(32545));
        Run(script);

        const auto gutters = ObjectsOf(sim::parts::GutterInt);
        // Exactly one gutter: the shed roof has a single eave.
        ASSERT_EQ(gutters.size(), 1u);
        const sim::project::StoredElement& gutter = *gutters[0];
        EXPECT_NEAR(gutter.record.object.pos.x, c.position.x, Eps);
        EXPECT_NEAR(gutter.record.object.pos.y, c.position.y, Eps);
        EXPECT_NEAR(gutter.record.object.angle, 0.0, Eps);
        EXPECT_NEAR(gutter.record.object.level, c.level, Eps);
        EXPECT_EQ(gutter.record.header.floorInd, 0);
        EXPECT_EQ(gutter.record.header.layer, 1);
        EXPECT_FALSE(gutter.record.object.reflected);
        EXPECT_NEAR(Number(gutter, "gs_gutter_lgth"), 10.0, Eps);
        EXPECT_NEAR(Number(gutter, "gs_gutter_endcap_l_ang"), 0.0, Eps);
        EXPECT_NEAR(Number(gutter, "gs_gutter_endcap_r_ang"), 0.0, Eps);
        EXPECT_EQ(Number(gutter, "gs_gutter_endcap_l"), 1.0);
        EXPECT_EQ(Number(gutter, "gs_gutter_endcap_r"), 1.0);
        EXPECT_NEAR(Number(gutter, "gs_gutter_roof_angle"), 30.0, Eps);
        EXPECT_NEAR(Number(gutter, "gs_gutter_hanger_v"), c.hangerV, Eps);
        EXPECT_NEAR(Number(gutter, "gs_gutter_p_r"), 0.07, Eps);
        EXPECT_EQ(Text(gutter, "gs_gutter_profile"), "Semicircular");
        EXPECT_EQ(Number(gutter, "gs_gutter_mat"), 41.0);
        EXPECT_EQ(Number(gutter, "gs_gutter_hanger"), 1.0);
        EXPECT_EQ(Text(gutter, "gs_gutter_h_profile"), "Strap");
        EXPECT_EQ(Number(gutter, "gs_gutter_hanger_mat"), 40.0);
        EXPECT_NEAR(Number(gutter, "gs_gutter_hanger_dist"), 0.9, Eps);
        EXPECT_NEAR(Number(gutter, "gs_gutter_hanger_off"), 0.3, Eps);
        EXPECT_EQ(Number(gutter, "gs_gutter_ds_h_positioning"), 2.0);
        EXPECT_EQ(Number(gutter, "gs_gutter_downspout"), 0.0);
        // The command leaves nothing selected and raises no alert.
        EXPECT_TRUE(State().selection.empty());
        EXPECT_TRUE(AlertTexts().empty());
        // All placements form one undo step named after the command.
        ASSERT_EQ(host->UndoSteps().size(), 1u);
        EXPECT_EQ(host->UndoSteps()[0].name, "Quillbrook: Place Gutter");
    }
}

}  // namespace
}  // namespace eavestest
