// The gutter command end to end: gutters along the eaves of selected and clicked roofs.
#include <cmath>
#include <cstdio>

#include "EaveslineFixture.hpp"
#include "dialogs/DialogRecords.hpp"

namespace eavestest {
namespace {

class GutterCommand : public EavesTest {};

// Items 7 and 9 of the gutter dialog get a and b, and lowerEdge clicks item 15. The expected
// position, level and vertical hanger value follow from them.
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
    // The roof's vertical thickness, 0.2 / cos 30 = 0.2309; the lower reference edge drops the
    // gutter by this much.
    const double verticalThickness = 0.2 / std::cos(Pi / 6.0);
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
        Fresh();
        // The roof is selected, so the command works on it without picking, and the outline's
        // direction must not change the result.
        Open(StoryProject(International, {ShedRoof(c.clockwise)}, {RoofGuid}));
        json script = {Menu(1), SetItem(32545, 7, c.a), SetItem(32545, 9, c.b)};
        if (c.lowerEdge)
            script.push_back(ClickItem(32545, 15));
        script.push_back(Ok(32545));
        RunScript(script);

        const auto gutters = ObjectsOf(sim::parts::GutterInt);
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
        // The command clears the selection.
        EXPECT_TRUE(State().selection.empty());
        EXPECT_TRUE(AlertTexts().empty());
        ASSERT_EQ(host->UndoSteps().size(), 1u);
        EXPECT_EQ(host->UndoSteps()[0].name, "Quillbrook: Place Gutter");
    }
}

// The 10 x 6 hip roof at 45 degrees as one multi-plane roof.
json HipRoof()
{
    json roof = sim::roof::HipRoof({0, 0}, 10, 6, {3.0, 0.2, Pi / 4.0});
    roof["guid"] = RoofGuid;
    return roof;
}

// The upper face at the eave: 3 + 0.2 / cos 45 = 3.2828.
const double HipEaveLevel = 3.0 + 0.2 / std::cos(Pi / 4.0);

struct GutterExpectation {
    HostCoord position;
    double angle;
    double length;
};

// A mitred gutter has both end caps off, cut at -45 and +45 degrees so that it meets its
// neighbours at the hip corners.
void ExpectMitredGutter(const sim::project::StoredElement& gutter, const GutterExpectation& expected)
{
    EXPECT_NEAR(gutter.record.object.pos.x, expected.position.x, Eps);
    EXPECT_NEAR(gutter.record.object.pos.y, expected.position.y, Eps);
    EXPECT_NEAR(gutter.record.object.angle, expected.angle, Eps);
    EXPECT_NEAR(gutter.record.object.level, HipEaveLevel, Eps);
    EXPECT_NEAR(Number(gutter, "gs_gutter_lgth"), expected.length, Eps);
    EXPECT_NEAR(Number(gutter, "gs_gutter_endcap_l_ang"), -45.0, Eps);
    EXPECT_NEAR(Number(gutter, "gs_gutter_endcap_r_ang"), 45.0, Eps);
    EXPECT_EQ(Number(gutter, "gs_gutter_endcap_l"), 0.0);
    EXPECT_EQ(Number(gutter, "gs_gutter_endcap_r"), 0.0);
    EXPECT_NEAR(Number(gutter, "gs_gutter_roof_angle"), 45.0, Eps);
}

TEST_F(GutterCommand, SelectedHipRoofGetsAMitredGutterOnEachEave)
{
    Open(StoryProject(International, {HipRoof()}, {RoofGuid}));
    Run({Menu(1), Ok(32545)});
    const auto gutters = ObjectsOf(sim::parts::GutterInt);
    ASSERT_EQ(gutters.size(), 4u);
    // One gutter for each eave in outline order, counter-clockwise. Each is turned a further
    // quarter turn and placed 0.07 outside its eave, starting at that eave's begin.
    const GutterExpectation expected[] = {
        {{0, -0.07}, 0, 10},
        {{10.07, 0}, Pi / 2, 6},
        {{10, 6.07}, Pi, 10},
        {{-0.07, 6}, 3 * Pi / 2, 6},
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ExpectMitredGutter(*gutters[i], expected[i]);
    }
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(GutterCommand, ClickedEavesGetOneGutterEachAndTheRoofInfoShowsOnce)
{
    Open(StoryProject(International, {HipRoof()}));
    // Two picks on two eaves, but the info dialog is counted as closed once, before the first
    // pick.
    Run({Menu(1), Ok(32545), Ok(32547), Click(5, 0), Click(10, 3), Escape()});
    const auto gutters = ObjectsOf(sim::parts::GutterInt);
    ASSERT_EQ(gutters.size(), 2u);
    ExpectMitredGutter(*gutters[0], {{0, -0.07}, 0, 10});
    ExpectMitredGutter(*gutters[1], {{10.07, 0}, Pi / 2, 6});
    const DG::DialogState* info = host->Get<sim::DialogRecords>().LastClosed(32547);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->FindItem(2)->text.ToUtf8(), "Please select horizontal roof edges! /[ESC]=Cancel/");
    int infos = 0;
    for (const DG::DialogState& closed : host->Get<sim::DialogRecords>().Closed())
        infos += closed.resourceId == 32547 ? 1 : 0;
    EXPECT_EQ(infos, 1);
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_TRUE(ReportTexts().empty());
}

TEST_F(GutterCommand, AClickBesideAnEaveLandsOnIt)
{
    // Within the host's reach of the eave: the host hands over the point on the eave.
    Open(StoryProject(International, {HipRoof()}));
    // Points a few millimetres off an eave are taken as on it. The third click, at (7, -0.001),
    // lands on the first eave again and gives a second gutter there, not a rejection.
    Run({Menu(1), Ok(32545), Ok(32547), Click(5, 0.005), Click(10.004, 3), Click(7, -0.001), Escape()});
    const auto gutters = ObjectsOf(sim::parts::GutterInt);
    ASSERT_EQ(gutters.size(), 3u);
    ExpectMitredGutter(*gutters[0], {{0, -0.07}, 0, 10});
    ExpectMitredGutter(*gutters[1], {{10.07, 0}, Pi / 2, 6});
    ExpectMitredGutter(*gutters[2], {{0, -0.07}, 0, 10});
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(GutterCommand, ClickedRidgeOfAGableRoofTakesBothPlanes)
{
    json roof = sim::roof::GableRoof({0, 0}, 10, 6, {3.0, 0.2, Pi / 4.0});
    roof["guid"] = RoofGuid;
    Open(StoryProject(International, {roof}));
    Run({Menu(1), Ok(32545), Ok(32547), Click(5, 3), Escape()});
    const auto gutters = ObjectsOf(sim::parts::GutterInt);
    ASSERT_EQ(gutters.size(), 2u);
    // The ridge is 3 above the eave: half the 6 width at 45 degrees.
    const double ridgeLevel = HipEaveLevel + 3.0;
    for (const auto* gutter : gutters) {
        EXPECT_NEAR(gutter->record.object.level, ridgeLevel, Eps);
        EXPECT_NEAR(Number(*gutter, "gs_gutter_lgth"), 10.0, Eps);
        // One gutter is placed on each side of the ridge, each 0.07 from y = 3.
        EXPECT_NEAR(std::fabs(gutter->record.object.pos.y - 3.0), 0.07, Eps);
    }
}

TEST_F(GutterCommand, EscapeEndsSilently)
{
    Open(StoryProject(International, {ShedRoof()}));
    Run({Menu(1), Ok(32545), Ok(32547), Escape()});
    EXPECT_TRUE(ObjectsOf(sim::parts::GutterInt).empty());
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_TRUE(ReportTexts().empty());
    ASSERT_EQ(host->UndoSteps().size(), 1u);
}

TEST_F(GutterCommand, ASlopedEdgeIsAlertedAndThePickingGoesOn)
{
    Open(StoryProject(International, {ShedRoof()}));
    // The sloped side at x = 0 raises the alert, but the picking goes on, and the eave click that
    // follows still places a gutter.
    Run({Menu(1), Ok(32545), Ok(32547), Click(0, 2), Click(5, 0), Escape()});
    EXPECT_EQ(ObjectsOf(sim::parts::GutterInt).size(), 1u);
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"The edge of the roof has to be horisontal!"});
}

TEST_F(GutterCommand, APickOnNoRoofEdgeIsAlertedAndEndsThePickingAPickOffTheRoofAsksAgain)
{
    // The wall lies at y = -5, away from the roof, so picks on it cannot touch a roof edge.
    const json wall = {{"type", "wall"},
                       {"guid", WallGuid},
                       {"fields", {{"begC", {0, -5}}, {"endC", {10, -5}}, {"thickness", 0.3}, {"height", 3.0}}}};
    struct Case {
        const char* what;
        json pick;
        // When true, a click on the eave and Escape follow, and exactly one gutter must result.
        bool asksAgain;  // else the picking ends with the alert
    };
    const Case cases[] = {
        {"inside the roof, on none of its edges", ClickElement(RoofGuid, 5, 2), false},
        {"empty space", Click(20, 20), true},
        {"a wall", ClickElement(WallGuid, 5, -5), true},
        {"a point on a wall", Click(5, -5), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Open(StoryProject(International, {ShedRoof(), wall}));
        json script = {Menu(1), Ok(32545), Ok(32547), c.pick};
        if (c.asksAgain) {
            script.push_back(Click(5, 0));
            script.push_back(Escape());
        }
        RunScript(script);
        EXPECT_EQ(ObjectsOf(sim::parts::GutterInt).size(), c.asksAgain ? 1u : 0u);
        EXPECT_EQ(AlertTexts(), c.asksAgain ? std::vector<std::string>{} : std::vector<std::string>{"Not proper roof edge!"});
    }
}

TEST_F(GutterCommand, OnlyTheSelectedRoofsCount)
{
    const json wall = {{"type", "wall"},
                       {"guid", WallGuid},
                       {"fields", {{"begC", {0, -5}}, {"endC", {10, -5}}, {"thickness", 0.3}, {"height", 3.0}}}};
    // A selected wall beside the roof is skipped. With only the wall selected, no gutter is
    // placed, and no alert, report or selection is left.
    Open(StoryProject(International, {ShedRoof(), wall}, {WallGuid, RoofGuid}));
    Run({Menu(1), Ok(32545)});
    EXPECT_EQ(ObjectsOf(sim::parts::GutterInt).size(), 1u);

    Fresh();
    Open(StoryProject(International, {ShedRoof(), wall}, {WallGuid}));
    Run({Menu(1), Ok(32545)});
    EXPECT_TRUE(ObjectsOf(sim::parts::GutterInt).empty());
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_TRUE(ReportTexts().empty());
    EXPECT_TRUE(State().selection.empty());
}

// Shed roofs side by side, all selected.
json ManyRoofs(int count, std::vector<std::string>* guids)
{
    std::vector<json> roofs;
    for (int i = 0; i < count; ++i) {
        const double x = 20.0 * i;
        json roof = sim::roof::SinglePlaneRoof({{x, 0}, {x + 10, 0}, {x + 10, 4}, {x, 4}}, {{x, 0}, {x + 10, 0}}, true,
                                               ShedSlab());
        char guid[40];
        // %012d pads i + 1 to twelve digits, so the first roof gets ...-000000000001.
        std::snprintf(guid, sizeof guid, "B0000000-0000-4000-8000-%012d", i + 1);
        roof["guid"] = guid;
        guids->push_back(guid);
        roofs.push_back(roof);
    }
    return StoryProject(International, roofs, *guids);
}

TEST_F(GutterCommand, SixteenPlanesAndMoreAreWorkedUnderTheProcessWindow)
{
    struct Case {
        int planes;
        bool stop;
        size_t gutters;
        bool window;
    } cases[] = {{15, false, 15, false}, {16, false, 16, true}, {16, true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.planes) + (c.stop ? " stopped" : ""));
        Fresh();
        std::vector<std::string> guids;
        Open(ManyRoofs(c.planes, &guids));
        json script = {Menu(1), Ok(32545)};
        if (c.stop)
            script.push_back({{"do", "stopProcess"}});
        RunScript(script);
        EXPECT_EQ(ObjectsOf(sim::parts::GutterInt).size(), c.gutters);
        std::optional<ExpectedProcessWindow> window;
        if (c.window)
            window = ExpectedProcessWindow{"Creating Gutters...", 16, c.stop ? 2 : 17};
        ExpectProcessWindow(window);
    }
}

TEST_F(GutterCommand, OneUndoRemovesEveryGutterOfTheCommand)
{
    Open(StoryProject(International, {HipRoof()}, {RoofGuid}));
    // The element count before the command; after the undo it must match, so no element is left
    // behind.
    const size_t before = State().elements.size();
    Run({Menu(1), Ok(32545)});
    ASSERT_EQ(ObjectsOf(sim::parts::GutterInt).size(), 4u);
    Run({{{"do", "undo"}}});
    EXPECT_TRUE(ObjectsOf(sim::parts::GutterInt).empty());
    EXPECT_EQ(State().elements.size(), before);
    // The selection the command cleared is back as well.
    ASSERT_EQ(State().selection.size(), 1u);
    EXPECT_EQ(State().selection[0].ToString(), GS::Guid(RoofGuid).ToString());
}

// A hip roof that the host cannot split into its planes: a clicked eave adds nothing and the
// picking goes on; selected, the roof ends the command. Neither leaves a gutter or a word.
TEST_F(GutterCommand, ARoofThatCannotBeDecomposedGetsNoGutterSilently)
{
    Open(StoryProject(International, {HipRoof()}));
    // Only the next decompose call fails, which is the first click's roof. The second click's
    // decompose succeeds and gives a gutter.
    host->FailNext("HostDecomposeElement", APIERR_GENERAL);
    Run({Menu(1), Ok(32545), Ok(32547), Click(5, 0), Click(10, 3), Escape()});
    const auto gutters = ObjectsOf(sim::parts::GutterInt);
    ASSERT_EQ(gutters.size(), 1u) << "only the second click's eave";
    ExpectMitredGutter(*gutters[0], {{10.07, 0}, Pi / 2, 6});
    EXPECT_TRUE(AlertTexts().empty());

    Fresh();
    Open(StoryProject(International, {HipRoof()}, {RoofGuid}));
    host->FailNext("HostDecomposeElement", APIERR_GENERAL);
    Run({Menu(1), Ok(32545)});
    EXPECT_TRUE(ObjectsOf(sim::parts::GutterInt).empty());
    EXPECT_TRUE(AlertTexts().empty());
    // Even with no gutter placed, the command leaves its one named undo step.
    EXPECT_EQ(UndoNames(), std::vector<std::string>{"Quillbrook: Place Gutter"});
}

// The pick's neig filter cannot be set up. Without its start (every kind off) the roof edge is
// still let through; without the roof edge the click finds nothing to take and the picking asks
// again until ESC. Either way no alert, and nothing but what a taken edge gives.
TEST_F(GutterCommand, APickWhoseFilterCannotBeSetTakesOnlyWhatTheFilterLetsThrough)
{
    const struct {
        const char* function;
        size_t gutters;
    } cases[] = {{"HostInitNeigFilter", 1}, {"HostSetNeigFilter", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        Fresh();
        Open(StoryProject(International, {ShedRoof()}));
        // The failure is set for the pick's filter setup just before the run. Which call fails
        // decides whether the eave click can be taken at all.
        host->FailNext(c.function, APIERR_BADPARS);
        Act({Menu(1), Ok(32545), Ok(32547), Click(5, 0), Escape()});
        EXPECT_EQ(ObjectsOf(sim::parts::GutterInt).size(), c.gutters);
        EXPECT_TRUE(AlertTexts().empty());
        EXPECT_EQ(UndoNames(), std::vector<std::string>{"Quillbrook: Place Gutter"});
    }
}

TEST_F(GutterCommand, UsProfilesAreSizedAsTheirDialogRowsSay)
{
    struct Case {
        const char* name;
        int profile;
        // Only the rows that the chosen profile enables are set; see the enable rules in the
        // dialog tests.
        json sizes;  // the enabled size rows only
        const char* profileText;
        double halfSize;
    } cases[] = {
        // The custom half round takes the dialog's radius, the custom box half its width.
        {"custom half round", 7, json::array({SetItem(32548, 19, 0.09)}), "Custom Half Round", 0.09},
        {"custom box", 9, json::array({SetItem(32548, 21, 0.2)}), "Custom Box", 0.1},
        // A standard half round keeps the part's radius.
        {"standard half round", 1, json::array(), "5\" Half Round", 0.07},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Open(StoryProject(Us, {ShedRoof()}, {RoofGuid}));
        // The profile is chosen first, because the size rows it enables can only take values
        // afterwards.
        json script = {Menu(1), {{"do", "chooseEntry"}, {"dialog", 32548}, {"item", 17}, {"entry", c.profile}}};
        for (const json& action : c.sizes)
            script.push_back(action);
        script.push_back(Ok(32548));
        RunScript(script);
        const auto gutters = ObjectsOf(sim::parts::GutterUs);
        ASSERT_EQ(gutters.size(), 1u);
        EXPECT_EQ(Text(*gutters[0], "gs_gutter_profile"), c.profileText);
        // The gutter's axis lies one half size outside the eave. The custom box's width of 0.2
        // gives 0.1, and the half round's radius of 0.09 gives 0.09.
        EXPECT_NEAR(gutters[0]->record.object.pos.y, -c.halfSize, Eps);
    }
}

TEST_F(GutterCommand, CancelPlacesNothingAndAnotherMenuItemRunsNothing)
{
    Open(StoryProject(International, {ShedRoof()}, {RoofGuid}));
    // After Cancel, Menu(3) runs nothing. The selection is still there, since the command ends
    // before it clears the selection.
    Run({Menu(1), Cancel(32545), Menu(3)});
    EXPECT_TRUE(ObjectsOf(sim::parts::GutterInt).empty());
    ASSERT_EQ(host->UndoSteps().size(), 1u);
    EXPECT_EQ(State().selection.size(), 1u);
}

}  // namespace
}  // namespace eavestest
