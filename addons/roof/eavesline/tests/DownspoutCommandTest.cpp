// The downspout command end to end: downspouts beside clicked gutters, and the outlet written
// into each gutter.
#include <cmath>

#include "EaveslineFixture.hpp"

namespace eavestest {
namespace {

// The pipe of the host's downspout with its default outlet (0.1 + 0.2 + 0.1) and 45 degree elbow
// (lengths 0.15 and 0.1) under a section of cross size s.
double PipeLength(double height, double s)
{
    // The elbow angle, 45 degrees in radians.
    const double e = Pi / 4.0;
    // The height less the 0.4 outlet, less the elbow's drop s sin 45 + 0.15 cos 45 + 0.1. For
    // height 3.0 and s 0.1: 0.0707 + 0.1061 + 0.1 = 0.2768, so the pipe is 3.0 - 0.4 - 0.2768 =
    // 2.3232.
    return height - 0.4 - (s * std::sin(e) + std::cos(e) * 0.15 + 0.1);
}

// Each test starts from a shed roof that already carries the gutter that the downspout command
// needs.
class DownspoutCommand : public EavesTest {
protected:
    // The shed roof with its gutter placed by the gutter command.
    void OpenWithGutter(const std::vector<std::string>& parts, int gutterDialog)
    {
        // RoofGuid is passed as the selection, so the gutter command places on the selected roof's
        // eave without asking for a pick.
        Open(StoryProject(parts, {ShedRoof()}, {RoofGuid}));
        Run({Menu(1), Ok(gutterDialog)});
        // This ASSERT only returns from this helper, so the calling test still goes on.
        ASSERT_EQ(ObjectsOf(parts[0]).size(), 1u);
    }
    // at(0) throws if the part has no placed object.
    const sim::project::StoredElement& Gutter(const std::string& part) { return *ObjectsOf(part).at(0); }
};

// A click point with the downspout's expected angle, outlet offset and position. It also gives the
// outlet's distance along the gutter, measured from the gutter's far end at x = 10.
struct SideCase {
    const char* name;
    double x, y;
    double angle, offset;
    HostCoord position;
    double outletFromFarEnd;
};

TEST_F(DownspoutCommand, AClickOnEitherSideTurnsTheDownspoutAndSetsTheGuttersOutlet)
{
    // The gutter lies on y = -0.07 from x = 0 to 10; the downspout stands 0.1 (its diameter) from
    // the gutter's axis towards the click.
    const SideCase cases[] = {
        {"outside the eave", 5, -1, Pi, 0.93 - 0.1, {5, -0.9}, 5},
        {"under the roof", 5, 1, 0, 1.07 - 0.1, {5, 0.9}, 5},
        {"near the gutter's begin", 2, -1, Pi, 0.93 - 0.1, {2, -0.9}, 8},
        // A click beyond an end stands the downspout at that end, the outlet at that end too.
        {"before the gutter's begin", -0.5, -1, Pi, 0.93 - 0.1, {0, -0.9}, 10},
        {"past the gutter's far end", 11, 1, 0, 1.07 - 0.1, {10, 0.9}, 0},
        {"at the gutter's far end", 10, -1, Pi, 0.93 - 0.1, {10, -0.9}, 0},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        OpenWithGutter(International, 32545);
        // The downspout dialog and then the info dialog are confirmed. The first click lands on
        // the gutter's axis, the second gives the side and the place along the gutter, and Escape
        // ends the picking.
        Run({Menu(2), Ok(32546), Ok(32547), Click(0, -0.07), Click(c.x, c.y), Escape()});

        const auto downspouts = ObjectsOf(sim::parts::DownspoutInt);
        ASSERT_EQ(downspouts.size(), 1u);
        const sim::project::StoredElement& downspout = *downspouts[0];
        // The gutter sits at the eave level with its axis 0.07 lower, and the downspout stands on
        // level 0.05. Its height is the span between the two.
        const double height = ShedEaveLevel - 0.07 - 0.05;
        EXPECT_NEAR(downspout.record.object.pos.x, c.position.x, Eps);
        EXPECT_NEAR(downspout.record.object.pos.y, c.position.y, Eps);
        EXPECT_NEAR(downspout.record.object.angle, c.angle, Eps);
        // Tolerances allow floating point error, not a different placement.
        EXPECT_NEAR(downspout.record.object.level, 0.05, Eps);
        EXPECT_EQ(downspout.record.header.layer, 1);
        EXPECT_FALSE(downspout.record.object.reflected);
        EXPECT_NEAR(Number(downspout, "gs_gutter_os_off"), c.offset, Eps);
        EXPECT_NEAR(Number(downspout, "ZZYZX"), height, Eps);
        EXPECT_NEAR(Number(downspout, "gs_gutter_ds_lgth"), PipeLength(height, 0.1), Eps);
        EXPECT_EQ(Text(downspout, "gs_gutter_ds_profile"), "Round");
        EXPECT_NEAR(Number(downspout, "gs_gutter_dd2"), 0.1, Eps);
        EXPECT_EQ(Number(downspout, "gs_gutter_ds_mat"), 41.0);
        EXPECT_EQ(Number(downspout, "gs_gutter_ds_h"), 1.0);
        EXPECT_NEAR(Number(downspout, "gs_gutter_ds_h_dist"), 0.9, Eps);
        EXPECT_NEAR(Number(downspout, "gs_gutter_ds_h_off"), 0.3, Eps);
        EXPECT_EQ(Number(downspout, "gs_gutter_ds_h_mat"), 40.0);
        EXPECT_EQ(Number(downspout, "gs_gutter_ds_h_positioning"), 2.0);

        const sim::project::StoredElement& gutter = Gutter(sim::parts::GutterInt);
        EXPECT_EQ(Number(gutter, "gs_gutter_downspout"), 1.0);
        // The outlet is measured from the far end. A click at x = 2 gives 10 - 2 = 8, and a click
        // at x = 0 or before gives 10.
        EXPECT_NEAR(Number(gutter, "gs_gutter_downspout_x_pos"), c.outletFromFarEnd, Eps);
        EXPECT_EQ(Text(gutter, "gs_gutter_ds_profile"), "Round");
        EXPECT_NEAR(Number(gutter, "gs_gutter_dd"), 0.1, Eps);
        EXPECT_TRUE(AlertTexts().empty());
        // The gutter command's step comes first, then one step for the downspout command.
        ASSERT_EQ(host->UndoSteps().size(), 2u);
        EXPECT_EQ(host->UndoSteps()[1].name, "Quillbrook: Place Drain");
    }
}

struct EditionCase {
    const char* name;
    std::vector<std::string> parts;
    int gutterDialog, downspoutDialog;
    // The gutter's axis is placed this far outside the eave (y = 0), so the first click at y =
    // -gutterHalfSize lands on the axis.
    double gutterHalfSize;  // the gutter's radius: its axis is that far outside the eave
    json choices;           // actions in the downspout dialog
    const char* downspoutProfile;
    double crossSize;
    const char* gutterOutletProfile;
    double diameter, height, width;  // the gutter's outlet sizes afterwards
};

TEST_F(DownspoutCommand, EachEditionWritesItsOutletProfileIntoTheGutter)
{
    // Metres per inch. It sizes the US standard 2" x 3" profile: 3 inches is 0.0762.
    const double inch = 0.0254;
    const EditionCase cases[] = {
        {"international round", International, 32545, 32546, 0.07, json::array(), "Round", 0.1, "Round", 0.1, 0.1, 0.1},
        {"international square of its own size", International, 32545, 32546, 0.07,
         {ClickItem(32546, 15), SetItem(32546, 20, 0.12), SetItem(32546, 22, 0.08)}, "Square", 0.12, "Square", 0.1,
         0.08, 0.12},
        // The US gutter's outlet list has the ten standard sizes first: the standard profile's shape
        // is written as the custom profile of that shape, with the standard sizes.
        {"US standard rectangular", Us, 32548, 32549, 0.07, json::array(), "2\" x 3\" Rectangular", 3 * inch,
         "Custom Rectangular", 0.1, 2 * inch, 3 * inch},
        {"US custom round", Us, 32548, 32549, 0.07,
         {{{"do", "chooseEntry"}, {"dialog", 32549}, {"item", 14}, {"entry", 11}}}, "Custom Round", 0.1,
         "Custom Round", 0.1, 0.1, 0.1},
    };
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        OpenWithGutter(c.parts, c.gutterDialog);
        json script = json::array({Menu(2)});
        for (const json& action : c.choices)
            script.push_back(action);
        // The side click at (5, -1) is one metre out from the eave, whatever the edition.
        for (const json& action : {Ok(c.downspoutDialog), Ok(32547), Click(0, -c.gutterHalfSize), Click(5, -1), Escape()})
            script.push_back(action);
        RunScript(script);

        const auto downspouts = ObjectsOf(c.parts[1]);
        ASSERT_EQ(downspouts.size(), 1u);
        const sim::project::StoredElement& downspout = *downspouts[0];
        EXPECT_EQ(Text(downspout, "gs_gutter_ds_profile"), c.downspoutProfile);
        // The downspout stands one cross size from the click towards the gutter. For a cross size
        // of 0.12 it stands at y = -0.88.
        EXPECT_NEAR(downspout.record.object.pos.y, -1 + c.crossSize, Eps);
        // The distance from the click to the gutter's axis, less the cross size. For the square
        // case: 1 - 0.07 - 0.12 = 0.81.
        EXPECT_NEAR(Number(downspout, "gs_gutter_os_off"), 1 - c.gutterHalfSize - c.crossSize, Eps);
        const double height = ShedEaveLevel - c.gutterHalfSize - 0.05;
        EXPECT_NEAR(Number(downspout, "ZZYZX"), height, Eps);
        // The pipe length follows the cross size, so the square's 0.12 lowers the elbow more than
        // the round's 0.1.
        EXPECT_NEAR(Number(downspout, "gs_gutter_ds_lgth"), PipeLength(height, c.crossSize), Eps);

        const sim::project::StoredElement& gutter = Gutter(c.parts[0]);
        EXPECT_EQ(Text(gutter, "gs_gutter_ds_profile"), c.gutterOutletProfile);
        EXPECT_NEAR(Number(gutter, "gs_gutter_dd"), c.diameter, Eps);
        EXPECT_NEAR(Number(gutter, "gs_gutter_aa"), c.height, Eps);
        // The height and width are the outlet's sizes afterwards, not the downspout's. In the
        // square case the gutter gets a height of 0.08 and a width of 0.12.
        EXPECT_NEAR(Number(gutter, "gs_gutter_bb"), c.width, Eps);
        EXPECT_TRUE(AlertTexts().empty());
    }
}

TEST_F(DownspoutCommand, AClickOnAnotherObjectAsksForAGutterAgain)
{
    OpenWithGutter(International, 32545);
    // The second gutter click hits the first downspout.
    Run({Menu(2), Ok(32546), Ok(32547), Click(0, -0.07), Click(5, -1), Click(5, -0.9), Click(0, -0.07), Click(2, -1),
         Escape()});
    const auto downspouts = ObjectsOf(sim::parts::DownspoutInt);
    ASSERT_EQ(downspouts.size(), 2u);
    // The second gutter click is followed by a point at x = 2, so the second downspout stands
    // there.
    EXPECT_NEAR(downspouts[1]->record.object.pos.x, 2.0, Eps);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Please click on a gutter!"});
    // The gutter keeps the last downspout's outlet: 10 - 2 = 8, not the 5 from the first.
    EXPECT_NEAR(Number(Gutter(sim::parts::GutterInt), "gs_gutter_downspout_x_pos"), 8.0, Eps);
}

TEST_F(DownspoutCommand, ADownspoutWithoutHeightIsNotCreated)
{
    OpenWithGutter(International, 32545);
    // A base level A above the gutter.
    Run({Menu(2), SetItem(32546, 7, 5.0), Ok(32546), Ok(32547), Click(0, -0.07), Click(5, -1), Escape()});
    EXPECT_TRUE(ObjectsOf(sim::parts::DownspoutInt).empty());
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Error during the downspout creation!"});
    // The failed creation does not write the outlet flag into the gutter.
    EXPECT_EQ(Number(Gutter(sim::parts::GutterInt), "gs_gutter_downspout"), 0.0);
}

TEST_F(DownspoutCommand, EscapeAtTheGutterOrThePointEndsSilently)
{
    // The endings are Escape at the gutter prompt, Escape at the point prompt, and a click on
    // empty space at the gutter prompt. None of them needs a further Escape.
    const json endings[] = {json::array({Escape()}), json::array({Click(0, -0.07), Escape()}),
                            json::array({Click(30, 30)})};
    for (const json& ending : endings) {
        SCOPED_TRACE(ending.dump());
        Fresh();
        OpenWithGutter(International, 32545);
        json script = {Menu(2), Ok(32546), Ok(32547)};
        for (const json& action : ending)
            script.push_back(action);
        RunScript(script);
        EXPECT_TRUE(ObjectsOf(sim::parts::DownspoutInt).empty());
        EXPECT_TRUE(AlertTexts().empty());
        // None of these endings leaves an alert or a report.
        EXPECT_TRUE(ReportTexts().empty());
    }
}

TEST_F(DownspoutCommand, OneUndoRemovesTheDownspoutsAndRestoresTheGutter)
{
    OpenWithGutter(International, 32545);
    // The gutter's parameter bytes before the downspout command, for comparison after the undo.
    const std::vector<char> gutterBefore = Gutter(sim::parts::GutterInt).memo.params;
    Run({Menu(2), Ok(32546), Ok(32547), Click(0, -0.07), Click(5, -1), Click(0, -0.07), Click(2, -1), Escape()});
    ASSERT_EQ(ObjectsOf(sim::parts::DownspoutInt).size(), 2u);
    // One undo reverses the whole command: both downspouts go, and the gutter's parameters, outlet
    // included, match the saved bytes.
    Run({{{"do", "undo"}}});
    EXPECT_TRUE(ObjectsOf(sim::parts::DownspoutInt).empty());
    EXPECT_EQ(Gutter(sim::parts::GutterInt).memo.params, gutterBefore);
}

}  // namespace
}  // namespace eavestest
