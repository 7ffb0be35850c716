// Host failures during a labelling run: each is shown as the run describes, the run goes on where
// it can, the floor plan is never left current, and nothing the run allocated is left behind.
#include "CasePrinting.hpp"
#include "RoomtagFixture.hpp"

namespace roomtagtest {
namespace {

using qbtest::PrintTo;

// Fixture shared by every test here: one section line along y 1.5 from x -1 to 11, crossing two
// side-by-side rectangular zones. A clean run would give two labels, the kitchen's at x 2 and the
// living room's at x 7, so each test can see which of them a failure removes.
class Failures : public RoomtagTest {
protected:
    void SetUp() override
    {
        RoomtagTest::SetUp();
        LoadProject({SectionElement({SectionA, {{-1, 1.5}, {11, 1.5}}, true}),
                     ZoneElement(RectZone("101", "Kitchen", 0, 0, 4, 3)),
                     ZoneElement(RectZone("102", "Living", 4, 0, 10, 3))});
    }
    // The next calls of the function succeed `passes` times and then fail once with err.
    void FailAfter(const std::string& function, int passes, GSErrCode err)
    {
        // With passes 0 the first call already fails. In the SwitchBack case passes 1 lets the
        // switch to the floor plan succeed, so the failing call is the switch back.
        host->FailNext(function, NoError, passes);
        host->FailNext(function, err);
    }
};

// One failure at database level: the host function to fail, how many of its calls succeed first,
// the error, and the alert text that precedes the error's code.
struct DatabaseCase {
    const char* name;
    const char* function;
    int passes;
    GSErrCode err;
    std::string alert;
};

// The two CDAT cases fail the same function and differ only in passes, which picks the switch to
// the floor plan or the switch back.
const DatabaseCase DatabaseCases[] = {
    {"CurrentDatabase", "HostDatabaseRequest:GDAT", 0, APIERR_GENERAL, "APIDb_GetCurrentDatabaseID error : "},
    {"SectionElement", "ACAPI_Element_Get", 0, APIERR_BADID, "ACAPI_Element_Get Section error: "},
    {"SectionMemo", "ACAPI_Element_GetMemo", 0, APIERR_MEMFULL, "ACAPI_Element_GetMemo Section error: "},
    {"FloorPlanSwitch", "HostDatabaseRequest:CDAT", 0, APIERR_BADDATABASE,
     "GetFloorPlanDatabase::APIDb_ChangeCurrentDatabaseID error : "},
    {"SwitchBack", "HostDatabaseRequest:CDAT", 1, APIERR_BADDATABASE,
     "ChangeBackToCurrentDatabaseID::APIDb_ChangeCurrentDatabaseID error : "},
};

class DatabaseFailure : public Failures, public testing::WithParamInterface<DatabaseCase> {};

TEST_P(DatabaseFailure, EndsTheRunWithItsAlert)
{
    const DatabaseCase& c = GetParam();
    FailAfter(c.function, c.passes, c.err);
    // Even a failed run answers NoError to the host; the failure shows only as the single alert,
    // with Code(err) appended.
    EXPECT_EQ(RunCommand(), NoError);
    EXPECT_EQ(ReportAlerts(), std::vector<std::string>{c.alert + Code(c.err)});
    // No text is left in the section and no undo step is recorded.
    EXPECT_TRUE(TextsIn(SectionA).empty());
    EXPECT_TRUE(UndoNames().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DatabaseFailure, testing::ValuesIn(DatabaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A failed zone listing gives no report line at all, and the run still makes the section database
// current again.
TEST_F(Failures, ZonesThatCannotBeListedEndTheRunBackInTheSection)
{
    host->FailNext("HostGetElementList", APIERR_GENERAL);
    RunCommand();
    EXPECT_TRUE(ReportTexts().empty());
    EXPECT_TRUE(TextsIn(SectionA).empty());
    EXPECT_EQ(State().currentDatabase.type, HostSectionDatabase);
}

TEST_F(Failures, AZoneThatCannotBeReadIsSkipped)
{
    // Each pass first clears the report and erases the texts of the previous pass, so both
    // functions start from an empty section.
    for (const char* function : {"ACAPI_Element_Get", "ACAPI_Element_GetMemo"}) {
        SCOPED_TRACE(function);
        host->Report().lines.clear();
        for (const LabelText& text : TextsIn(SectionA))
            State().Erase(text.guid);
        FailAfter(function, 1, APIERR_BADID);  // the section's read passes, the kitchen's fails
        RunCommand();
        // The alert text is the same whichever read function failed, and the run carries on with
        // the next zone.
        EXPECT_EQ(ReportAlerts(), std::vector<std::string>{"ACAPI_Element_Get/Memo (zone) : " + Code(APIERR_BADID)});
        ExpectLabels({{7, 0, "102\nLiving"}});
    }
}

TEST_F(Failures, ALabelWhoseTextFailsDoesNotStopTheOthers)
{
    struct Case {
        const char* function;
        std::string alert;
    };
    const Case cases[] = {{"ACAPI_Element_Create", "ACAPI_Element_Create (text) : "},
                          {"ACAPI_Element_GetDefaults", "ACAPI_Element_GetDefaults (Text) : "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        host->Report().lines.clear();
        host->UndoSteps().clear();
        for (const LabelText& text : TextsIn(SectionA))
            State().Erase(text.guid);
        // Without a pass count the first call fails, which is the kitchen's text; the living
        // room's is still created at x 7.
        host->FailNext(c.function, APIERR_GENERAL);
        RunCommand();
        EXPECT_EQ(ReportAlerts(), std::vector<std::string>{c.alert + Code(APIERR_GENERAL)});
        ExpectLabels({{7, 0, "102\nLiving"}});
        ASSERT_EQ(host->UndoSteps().size(), 1u);
        // The single undo step carries the error of the failed label as its result.
        EXPECT_EQ(host->UndoSteps()[0].result, APIERR_GENERAL) << "the step does not report success";
    }
}

TEST_F(Failures, ATagThatCannotBeAttachedIsAnError)
{
    host->FailNext("ACAPI_Element_SetUserData", APIERR_GENERAL);
    RunCommand();
    // The tag failure gives two report lines, the first naming the error and the second the create
    // alert; only the second counts as an alert.
    EXPECT_EQ(ReportTexts(), (std::vector<std::string>{"ACAPI_Element_SetUserData: APIERR_GENERAL (" + Code(APIERR_GENERAL) + ")",
                                                  "ACAPI_Element_Create (text) : " + Code(APIERR_GENERAL)}));
    EXPECT_EQ(ReportAlerts(), std::vector<std::string>{"ACAPI_Element_Create (text) : " + Code(APIERR_GENERAL)});
    const std::vector<LabelText> texts = TextsIn(SectionA);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FALSE(texts[0].tagged) << "the kitchen's text stays, untagged";
    EXPECT_TRUE(texts[1].tagged);
    ASSERT_EQ(host->UndoSteps().size(), 1u);
    EXPECT_EQ(host->UndoSteps()[0].result, APIERR_GENERAL);
}

TEST_F(Failures, AFontThatCannotBeMeasuredLeavesTheLabelOutSilently)
{
    std::vector<char> settings = DefaultSettings();
    // Offset 40 is where the font is written in the settings, here set to font 9; the run gives no
    // alert and no text, and its undo step ends with APIERR_BADINDEX.
    SetValueAt<Int16>(settings, 40, 9);
    StorePreferences(settings);
    RunCommand();
    EXPECT_TRUE(TextsIn(SectionA).empty());
    EXPECT_TRUE(ReportTexts().empty());
    ASSERT_EQ(host->UndoSteps().size(), 1u);
    EXPECT_EQ(host->UndoSteps()[0].result, APIERR_BADINDEX);
}

TEST_F(Failures, ATextLayerThatIsLockedFailsEveryLabel)
{
    std::vector<char> settings = DefaultSettings();
    // Offset 48 holds the text layer; with a locked layer each zone's text fails, so there is one
    // alert per zone.
    SetValueAt<Int16>(settings, 48, LockedLayer);
    StorePreferences(settings);
    RunCommand();
    const std::string alert = "ACAPI_Element_Create (text) : " + Code(APIERR_LOCKEDLAY);
    EXPECT_EQ(ReportAlerts(), (std::vector<std::string>{alert, alert}));
    EXPECT_TRUE(TextsIn(SectionA).empty());
}

}  // namespace
}  // namespace roomtagtest
