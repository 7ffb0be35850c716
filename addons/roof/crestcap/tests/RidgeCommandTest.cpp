// The ridge tile command end to end: tiles along the ridges of selected and clicked roofs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "CrestcapFixture.hpp"
#include "dialogs/DialogRecords.hpp"

namespace cresttest {
namespace {

using sim::parts::RidgeTileInt;
using sim::parts::RidgeTileUs;

const double Deg30 = Pi / 6.0;
const double Deg60 = Pi / 3.0;
constexpr double InnerRadius = 0.1;      // the part's default
constexpr double RidgeDistance = 0.01;   // the record's default

// The two planes of a gable over y 0..3 and 3..6 (x 0..10), rising to the ridge on y = 3.
json SouthPlane(double slope) { return PlaneRoof(FirstGuid, {{0, 0}, {10, 0}, {10, 3}, {0, 3}}, {{0, 0}, {10, 0}}, slope); }
// A plane rises to the left of its pivot: (0,0)→(10,0) has +y on its left and (10,6)→(0,6) has −y,
// so both planes rise to the ridge on y = 3.
json NorthPlane(double slope) { return PlaneRoof(SecondGuid, {{0, 3}, {10, 3}, {10, 6}, {0, 6}}, {{10, 6}, {0, 6}}, slope); }

// The expected plan position, rotation, plan length (read back as the object's xRatio) and level
// of one placed tile.
struct Tile {
    HostCoord position;
    double angle;
    double planLength;
    double level;
};

// Also checks what each tile takes from the default record: story 0, layer 1, tile length 0.4,
// material 0 and no mirroring.
void ExpectTile(const sim::project::StoredElement& tile, const Tile& expected)
{
    EXPECT_NEAR(tile.record.object.pos.x, expected.position.x, Eps);
    EXPECT_NEAR(tile.record.object.pos.y, expected.position.y, Eps);
    EXPECT_NEAR(tile.record.object.angle, expected.angle, Eps);
    EXPECT_NEAR(tile.record.object.xRatio, expected.planLength, Eps);
    EXPECT_NEAR(tile.record.object.level, expected.level, Eps);
    EXPECT_FALSE(tile.record.object.reflected);
    EXPECT_EQ(tile.record.header.floorInd, 0);
    EXPECT_EQ(tile.record.header.layer, 1);
    EXPECT_NEAR(Number(tile, "tileLength"), 0.4, Eps);
    EXPECT_NEAR(Number(tile, "mat1"), 0.0, Eps);
}

class RidgeCommand : public CrestTest {};

// selection gives the guids in the order they are selected; tiles gives the expected tiles in the
// order ObjectsOf returns them.
struct PairCase {
    const char* name;
    std::vector<json> planes;
    std::vector<std::string> selection;
    std::vector<Tile> tiles;
};

TEST_F(RidgeCommand, SelectedPlanePairsGetATileAlongTheirRidge)
{
    // The upper face at the ridge, 3 m from the eave, lowered by the inner radius times tan 30°
    // and raised by the ridge distance: 4.9630 − 0.0577 + 0.01 ≈ 4.9153.
    const double ridge30 = UpperFace(Deg30, 3.0) - InnerRadius * std::tan(Deg30) + RidgeDistance;
    // A plane x 5..10 over y 3..6 drawn clockwise: its side on the ridge runs from (10,3) to (5,3).
    const json shortNorth = PlaneRoof(SecondGuid, {{5, 3}, {5, 6}, {10, 6}, {10, 3}}, {{10, 6}, {5, 6}}, Deg30);
    // Planes that fall towards their shared side place nothing. A shared length of 0.09 places
    // nothing while 0.11 places a 0.11 tile. The order of selection does not change the 5 m tile
    // of the partly shared pair. The 60° gable is lowered with the tilt 0.785 instead of its own
    // slope.
    const PairCase cases[] = {
        {"gable", {SouthPlane(Deg30), NorthPlane(Deg30)}, {FirstGuid, SecondGuid}, {{{10, 3}, Pi, 10, ridge30}}},
        {"valley: planes rising away from the shared side",
         {PlaneRoof(FirstGuid, {{0, 0}, {10, 0}, {10, 3}, {0, 3}}, {{10, 3}, {0, 3}}, Deg30),
          PlaneRoof(SecondGuid, {{0, 3}, {10, 3}, {10, 6}, {0, 6}}, {{0, 3}, {10, 3}}, Deg30)},
         {FirstGuid, SecondGuid},
         {}},
        {"0.09 shared",
         {SouthPlane(Deg30), PlaneRoof(SecondGuid, {{9.91, 3}, {12, 3}, {12, 6}, {9.91, 6}}, {{12, 6}, {9.91, 6}}, Deg30)},
         {FirstGuid, SecondGuid},
         {}},
        {"0.11 shared",
         {SouthPlane(Deg30), PlaneRoof(SecondGuid, {{9.89, 3}, {12, 3}, {12, 6}, {9.89, 6}}, {{12, 6}, {9.89, 6}}, Deg30)},
         {FirstGuid, SecondGuid},
         {{{10, 3}, Pi, 0.11, ridge30}}},
        {"partly shared, the long plane first", {SouthPlane(Deg30), shortNorth}, {FirstGuid, SecondGuid},
         {{{10, 3}, Pi, 5, ridge30}}},
        {"partly shared, the short plane first", {SouthPlane(Deg30), shortNorth}, {SecondGuid, FirstGuid},
         {{{10, 3}, Pi, 5, ridge30}}},
        {"a steep gable lowers the tiles with the tilt 0.785",
         {SouthPlane(Deg60), NorthPlane(Deg60)},
         {FirstGuid, SecondGuid},
         {{{10, 3}, Pi, 10, UpperFace(Deg60, 3.0) - InnerRadius * std::tan(0.785) + RidgeDistance}}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Open(StoryProject({RidgeTileInt}, c.planes, c.selection));
        // With roofs selected, OK on the settings places the tiles at once, with no info dialog
        // and no clicks.
        Run({Menu(), Ok(SettingsDialog)});
        const auto tiles = ObjectsOf(RidgeTileInt);
        ASSERT_EQ(tiles.size(), c.tiles.size());
        for (size_t i = 0; i < tiles.size(); ++i) {
            ExpectTile(*tiles[i], c.tiles[i]);
            // A ridge between two planes is level, so the tile's ridgeHeight is 0.
            EXPECT_NEAR(Number(*tiles[i], "ridgeHeight"), 0.0, Eps);
        }
        // No alert is raised, not even in the cases that place no tile.
        EXPECT_TRUE(AlertTexts().empty());
    }
}

TEST_F(RidgeCommand, AHipRoofGetsItsRidgeAndFourHips)
{
    // A 10 × 6 footprint at 45°: each hip runs 3 m both ways in plan, giving a plan length of √18
    // ≈ 4.243 and a rise of 3, and the level ridge is 10 − 2·3 = 4 long.
    json roof = sim::roof::HipRoof({0, 0}, 10, 6, {3.0, 0.2, Pi / 4.0});
    roof["guid"] = FirstGuid;
    Open(StoryProject({RidgeTileInt}, {roof}, {FirstGuid}));
    Run({Menu(), Ok(SettingsDialog)});
    const auto tiles = ObjectsOf(RidgeTileInt);
    ASSERT_EQ(tiles.size(), 5u);
    int ridges = 0;
    int hips = 0;
    for (const auto* tile : tiles) {
        const double length = tile->record.object.xRatio;
        // A length of 4 marks the ridge; every other tile must be a hip.
        if (std::fabs(length - 4.0) < Eps) {
            ++ridges;
            EXPECT_NEAR(Number(*tile, "ridgeHeight"), 0.0, Eps);
        } else {
            EXPECT_NEAR(length, std::sqrt(18.0), Eps);
            EXPECT_NEAR(Number(*tile, "ridgeHeight"), 3.0, Eps);
            ++hips;
        }
    }
    EXPECT_EQ(ridges, 1);
    EXPECT_EQ(hips, 4);
}

struct ClickCase {
    const char* name;
    HostCoord click;
    Tile tile;
    // The rise expected over the tile, as its ridgeHeight parameter.
    double ridgeHeight;
};

TEST_F(RidgeCommand, AClickedEdgeOfASinglePlaneGetsATileFromItsLowerEnd)
{
    // The upper face at the eave, 3 + 0.2/cos 30° ≈ 3.2309, minus 0.1·tan 30° ≈ 0.0577, plus 0.01,
    // is about 3.1832.
    const double eave = UpperFace(Deg30, 0.0) - InnerRadius * std::tan(Deg30) + RidgeDistance;
    // A tile starts at the lower end of its edge. The level eave gives (0,0) at angle 0. The gable
    // end on x = 10 rises from y = 0 to y = 3, so its tile starts at (10,0), points along +y (π/2)
    // and is 3 long in plan with a rise of 3·tan 30° ≈ 1.732.
    const ClickCase cases[] = {
        {"the eave", {5, 0}, {{0, 0}, 0.0, 10, eave}, 0.0},
        {"the sloped gable end", {10, 1.5}, {{10, 0}, Pi / 2, 3, 0.0}, 3 * std::tan(Deg30)},
        // The host hands over the point on the edge a click beside it snapped to.
        {"1 mm beside the eave", {5, -0.001}, {{0, 0}, 0.0, 10, eave}, 0.0},
        {"4 mm beside the gable end", {10.004, 1.5}, {{10, 0}, Pi / 2, 3, 0.0}, 3 * std::tan(Deg30)},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Open(StoryProject({RidgeTileInt}, {SouthPlane(Deg30)}));
        Run({Menu(), Ok(SettingsDialog), Ok(InfoDialog), ClickElement(FirstGuid, c.click.x, c.click.y), Escape()});
        const auto tiles = ObjectsOf(RidgeTileInt);
        ASSERT_EQ(tiles.size(), 1u);
        EXPECT_NEAR(tiles[0]->record.object.pos.x, c.tile.position.x, Eps);
        EXPECT_NEAR(tiles[0]->record.object.pos.y, c.tile.position.y, Eps);
        EXPECT_NEAR(tiles[0]->record.object.angle, c.tile.angle, Eps);
        EXPECT_NEAR(tiles[0]->record.object.xRatio, c.tile.planLength, Eps);
        // The level is compared only for level edges; sloped edges are checked through their
        // ridgeHeight.
        if (c.ridgeHeight == 0.0) {
            EXPECT_NEAR(tiles[0]->record.object.level, c.tile.level, Eps);
        }
        EXPECT_NEAR(Number(*tiles[0], "ridgeHeight"), c.ridgeHeight, Eps);
        // The click prompt is read from item 2 of the info dialog as it was last closed.
        const DG::DialogState* info = host->Get<sim::DialogRecords>().LastClosed(InfoDialog);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->FindItem(2)->text.ToUtf8(), "Please select a roof edges! /[ESC]=Cancel/");
    }
}

TEST_F(RidgeCommand, AClickedRidgeOfAMultiPlaneRoofTakesBothPlanes)
{
    json roof = sim::roof::GableRoof({0, 0}, 10, 6, {3.0, 0.2, Deg30});
    roof["guid"] = FirstGuid;
    Open(StoryProject({RidgeTileInt}, {roof}));
    // A click on the gable's ridge line y = 3 takes both planes, so the tile covers the full 10 m
    // at the same level as a selected pair.
    Run({Menu(), Ok(SettingsDialog), Ok(InfoDialog), ClickElement(FirstGuid, 5, 3), Escape()});
    const auto tiles = ObjectsOf(RidgeTileInt);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_NEAR(tiles[0]->record.object.xRatio, 10.0, Eps);
    EXPECT_NEAR(tiles[0]->record.object.pos.y, 3.0, Eps);
    EXPECT_NEAR(tiles[0]->record.object.level, UpperFace(Deg30, 3.0) - InnerRadius * std::tan(Deg30) + RidgeDistance,
                Eps);
}

TEST_F(RidgeCommand, AClickOnNoUsableEdgeIsAlertedAndAClickOffTheRoofsAsksAgain)
{
    json gable = sim::roof::GableRoof({0, 0}, 10, 6, {3.0, 0.2, Deg30});
    gable["guid"] = SecondGuid;
    const json wall = {{"type", "wall"},
                       {"guid", "C0000000-0000-4000-8000-000000000003"},
                       {"fields", {{"begC", {0, -5}}, {"endC", {10, -5}}, {"thickness", 0.3}, {"height", 3.0}}}};
    // A click at (40,40), away from every element.
    const json empty = {{"do", "click"}, {"point", {40, 40}}};
    struct Case {
        const char* what;
        json roof;
        json miss;   // the first click, which gives no edge
        json edge;   // the click that follows and is taken
        std::vector<std::string> alerts;
    };
    const std::vector<std::string> notProper = {"Not proper roof edge!"};
    // A click inside a plane raises "Not proper roof edge!", and the click after it is still
    // taken. A click on nothing or on the wall gives no alert and the command asks again.
    const Case cases[] = {
        {"inside a single plane", SouthPlane(Deg30), ClickElement(FirstGuid, 5, 1.5), ClickElement(FirstGuid, 5, 0), notProper},
        {"inside a plane of a multi-plane roof", gable, ClickElement(SecondGuid, 5, 1.5), ClickElement(SecondGuid, 5, 3),
         notProper},
        {"empty space", SouthPlane(Deg30), empty, ClickElement(FirstGuid, 5, 0), {}},
        {"a wall", SouthPlane(Deg30), ClickElement(wall["guid"], 5, -5), ClickElement(FirstGuid, 5, 0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // The wall is in every case's project, so the wall case has something to click.
        Open(StoryProject({RidgeTileInt}, {c.roof, wall}));
        Run({Menu(), Ok(SettingsDialog), Ok(InfoDialog), c.miss, c.edge, Escape()});
        const auto tiles = ObjectsOf(RidgeTileInt);
        ASSERT_EQ(tiles.size(), 1u);
        EXPECT_NEAR(tiles[0]->record.object.xRatio, 10.0, Eps);
        EXPECT_EQ(AlertTexts(), c.alerts);
    }
}

TEST_F(RidgeCommand, TheUsEditionIsPreferredAndAMissingPartIsAlerted)
{
    // With both editions of the part loaded, only the US one is placed.
    Open(StoryProject({RidgeTileInt, RidgeTileUs}, {SouthPlane(Deg30), NorthPlane(Deg30)}, {FirstGuid, SecondGuid}));
    Run({Menu(), Ok(SettingsDialog)});
    EXPECT_EQ(ObjectsOf(RidgeTileUs).size(), 1u);
    EXPECT_TRUE(ObjectsOf(RidgeTileInt).empty());

    Fresh();
    // Without any ridge tile part, the command stops at the alert before the settings dialog ever
    // opens.
    Open(StoryProject({}, {SouthPlane(Deg30), NorthPlane(Deg30)}, {FirstGuid, SecondGuid}));
    RunScript(json::array({Menu()}));
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"RIDGETILE object of ArchiCAD is not found. Maybe is not loaded. "
                                                     "Try to locate them by using the Find Objects menu."});
    EXPECT_EQ(Shown(SettingsDialog), 0);
}

TEST_F(RidgeCommand, OneUndoRemovesEveryTile)
{
    json roof = sim::roof::HipRoof({0, 0}, 10, 6, {3.0, 0.2, Pi / 4.0});
    roof["guid"] = FirstGuid;
    Open(StoryProject({RidgeTileInt}, {roof}, {FirstGuid}));
    // The element count before the command, to compare after the undo.
    const size_t before = State().elements.size();
    Run({Menu(), Ok(SettingsDialog)});
    ASSERT_EQ(ObjectsOf(RidgeTileInt).size(), 5u);
    ASSERT_FALSE(host->UndoSteps().empty());
    EXPECT_EQ(host->UndoSteps().back().name, "Quillbrook: Crestcap");
    // A single undo step removes all five tiles and restores the element count.
    Run({{{"do", "undo"}}});
    EXPECT_TRUE(ObjectsOf(RidgeTileInt).empty());
    EXPECT_EQ(State().elements.size(), before);
}

// Gables side by side along x, each of two planes (a 16th plane stands alone).
json Gables(int planes, std::vector<std::string>* guids)
{
    std::vector<json> elements;
    for (int i = 0; i < planes; ++i) {
        // The integer division i/2 puts planes 2k and 2k+1 on the same 10 m gable; x steps by 11,
        // so gables stand 1 m apart.
        const double x = 11.0 * (i / 2);
        char guid[40];
        // Guids end in the plane's index plus 100, zero-padded to 12 digits, so each plane's guid
        // differs.
        std::snprintf(guid, sizeof guid, "C0000000-0000-4000-8000-%012d", 100 + i);
        // Even indices give the south plane and odd ones the north plane; with an odd count, the
        // last south plane has no partner and gives no tile.
        json plane = i % 2 == 0
                         ? PlaneRoof(guid, {{x, 0}, {x + 10, 0}, {x + 10, 3}, {x, 3}}, {{x, 0}, {x + 10, 0}}, Deg30)
                         : PlaneRoof(guid, {{x, 3}, {x + 10, 3}, {x + 10, 6}, {x, 6}}, {{x + 10, 6}, {x, 6}}, Deg30);
        elements.push_back(plane);
        guids->push_back(guid);
    }
    // All planes are selected, in the order they were made.
    return StoryProject({RidgeTileInt}, elements, *guids);
}

TEST_F(RidgeCommand, SixteenPlanesAndMoreAreWorkedUnderTheProcessWindow)
{
    struct Case {
        int planes;
        bool stop;
        size_t tiles;
        bool window;
    } cases[] = {{15, false, 7, false}, {16, false, 8, true}, {16, true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.planes) + (c.stop ? " stopped" : ""));
        Fresh();
        std::vector<std::string> guids;
        Open(Gables(c.planes, &guids));
        json script = {Menu(), Ok(SettingsDialog)};
        // The stop request follows the settings' OK in the script.
        if (c.stop)
            script.push_back({{"do", "stopProcess"}});
        RunScript(script);
        EXPECT_EQ(ObjectsOf(RidgeTileInt).size(), c.tiles);
        std::optional<ExpectedProcessWindow> window;
        if (c.window)
            window = ExpectedProcessWindow{"Creating Ridge Tiles...", 16, c.stop ? 2 : 17};
        ExpectProcessWindow(window);
    }
}

TEST_F(RidgeCommand, CancelPlacesNothing)
{
    Open(StoryProject({RidgeTileInt}, {SouthPlane(Deg30), NorthPlane(Deg30)}, {FirstGuid, SecondGuid}));
    Run({Menu(), Cancel(SettingsDialog)});
    // Cancel on the settings places no tile, even with a pair of roof planes selected.
    EXPECT_TRUE(ObjectsOf(RidgeTileInt).empty());
}

}  // namespace
}  // namespace cresttest
