// What keeps an opening where it is: elements that cannot be read, refused walls, failing host
// calls, and a distance that does not fit the free span.
#include "OpeningshiftFixture.hpp"

namespace openingshifttest {
namespace {

// Each test starts with a wall 6 long holding a window 1 wide at 1.5, with the palette open.
class Failures : public OpeningshiftTest {
protected:
    void SetUp() override
    {
        OpeningshiftTest::SetUp();
        LoadElements({Wall(1, {0, 0}, {6, 0}, 0.3), Opening(10, "window", 1, 1.0, 1.5)});
        TogglePalette();
    }
    // Clicks the window once in the pick loop.
    void PickWindow()
    {
        // Starts the pick loop, clicks window 10, then ends the loop with ESC.
        Act({{{"do", "clickItem"}, {"dialog", PaletteId}, {"item", MoveExisting}},
             {{"do", "click"}, {"element", Id(10)}},
             {{"do", "click"}, {"escape", true}}});
    }
};

TEST_F(Failures, UnreadableOpeningIsLeftAlone)
{
    struct Case {
        GSErrCode err;
        std::vector<std::string> alerts;
    };
    for (const Case& c :
         {Case{APIERR_BADINDEX, {}},
          Case{APIERR_GENERAL,
               {"APIERR_BADINDEX = " + std::to_string(APIERR_BADINDEX),
                "ZR_Openingshift::GetElement:ACAPI_Element_Get error= " + std::to_string(APIERR_GENERAL)}}}) {
        host->Report().lines.clear();
        ChooseMode(MiddleRadio);
        // The first read in Prepare is the opening, so that read fails and the click is skipped.
        // No move is made and no undo step is added.
        host->FailNext("ACAPI_Element_Get", c.err);
        PickWindow();
        EXPECT_DOUBLE_EQ(PositionOf(10), 1.5) << c.err;
        EXPECT_TRUE(UndoNames().empty()) << c.err;
        // A missing element gives no alert; any other read error gives GetElement's two alert
        // lines.
        EXPECT_EQ(ReportAlerts(), c.alerts);
        // Returns to default mode so that the next case selects the middle radio afresh.
        ChooseMode(DefaultRadio);
    }
}

TEST_F(Failures, FailingWallRelationsAlertAndLeaveTheOpening)
{
    ChooseMode(MiddleRadio);
    host->FailNext("HostGetElementRelations", APIERR_MEMFULL);
    PickWindow();
    EXPECT_DOUBLE_EQ(PositionOf(10), 1.5);
    EXPECT_EQ(ReportAlerts(), std::vector<std::string>{"ZR_Openingshift::GetRelations: err = " + std::to_string(APIERR_MEMFULL)});
}

TEST_F(Failures, UnreadableEndPointsLeaveTheOpening)
{
    ChooseMode(CornerRadio, 0.5);
    // The failing read of the opening's end coordinates is alerted, and the window stays where it
    // was.
    host->FailNext("HostUtilityRequest:NTOC", APIERR_BADPARS);
    PickWindow();
    EXPECT_DOUBLE_EQ(PositionOf(10), 1.5);
    EXPECT_EQ(ReportAlerts(), std::vector<std::string>{"ZR_CalPosWall::GetWDCoords:APIAny_NeigToCoordID = " +
                                                     std::to_string(APIERR_BADPARS)});
}

TEST_F(Failures, FailingChangeIsAlerted)
{
    ChooseMode(MiddleRadio);
    host->FailNext("ACAPI_Element_Change", APIERR_LOCKEDLAY);
    // The change runs inside the undoable step, and that step still returns NoError, so only
    // MoveWD's own alert appears.
    PickWindow();
    EXPECT_DOUBLE_EQ(PositionOf(10), 1.5);
    EXPECT_EQ(ReportAlerts(), std::vector<std::string>{"ZR_Openingshift::MoveWD:ACAPI_Element_Change error = " +
                                                     std::to_string(APIERR_LOCKEDLAY)});
}

TEST_F(Failures, DistanceBeyondTheSpanLeavesTheOpeningWithAReportLine)
{
    struct Case {
        double distance;
        double expected;
        bool reported;
    };
    // The span is 0 to 6 and the window 1 wide, so at most 5 from the nearer end.
    for (const Case& c : {Case{5.5, 1.5, true}, Case{5.0, 5.5, false}}) {
        host->Report().lines.clear();
        // Reloaded so that every case starts with the window back at 1.5.
        LoadElements({Wall(1, {0, 0}, {6, 0}, 0.3), Opening(10, "window", 1, 1.0, 1.5)});
        ChooseMode(CornerRadio, c.distance);
        PickWindow();
        EXPECT_DOUBLE_EQ(PositionOf(10), c.expected) << c.distance;
        EXPECT_EQ(ReportTexts().size(), c.reported ? 1u : 0u) << c.distance;
        EXPECT_TRUE(ReportAlerts().empty());
        ChooseMode(DefaultRadio);
    }
}

TEST_F(Failures, PolygonalWallsAreSkippedSilently)
{
    // Built by hand because Wall() cannot set geometryType. Prepare refuses this wall before any
    // undoable step, so nothing is reported and no step is recorded.
    LoadElements({{{"guid", Id(1)}, {"type", "wall"},
                   {"fields", {{"begC", {0, 0}}, {"endC", {6, 0}}, {"thickness", 0.3}, {"offset", 0.15},
                               {"geometryType", 2}}}},
                  Opening(10, "window", 1, 1.0, 1.5)});
    ChooseMode(MiddleRadio);
    PickWindow();
    EXPECT_DOUBLE_EQ(PositionOf(10), 1.5);
    EXPECT_TRUE(UndoNames().empty());
    EXPECT_TRUE(ReportTexts().empty());
}

}  // namespace
}  // namespace openingshifttest
