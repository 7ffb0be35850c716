// Stories, databases, redraw, the toolbox and the length of text lines.
#include "ProjectFixture.hpp"
#include "GSRoot/MemoryLedger.hpp"

namespace projecttest {
namespace {

// Guid of the section element, reused as the current window's guid.
constexpr const char* SectionGuid = "00000000-0000-0000-0000-0000000000D1";

class Environment : public ProjectTest {};

TEST_F(Environment, StoriesFromTheFirst)
{
    // The stories run from -1 to 1, with story 1 current.
    LoadProject(R"({"stories": [{"index": -1, "level": -3.0, "name": "Basement"},
                                {"index": 0, "level": 0.0}, {"index": 1, "level": 3.2}],
                    "currentStory": 1})");
    HostStoryInfo info{};
    ASSERT_EQ(HostGetStorySettings(&info), NoError);
    EXPECT_EQ(info.firstStory, -1);
    EXPECT_EQ(info.lastStory, 1);
    EXPECT_EQ(info.actStory, 1);
    // Three stories of 64 bytes each, ordered from the first story, so entry 0 is the basement.
    ASSERT_EQ(BMhGetSize(reinterpret_cast<GSConstHandle>(info.data)), 3 * 64);
    EXPECT_EQ((*info.data)[0].level, -3.0);
    EXPECT_STREQ((*info.data)[0].name, "Basement");
    EXPECT_EQ((*info.data)[2].index, 1);
    EXPECT_EQ((*info.data)[2].level, 3.2);
    // The story data handle belongs to the caller.
    BMhKill(reinterpret_cast<GSHandle*>(&info.data));

    GS::MemoryLedger::FailNextAllocations(1);
    // When the one allocation fails, the call reports MEMFULL and data is expected to stay null.
    EXPECT_EQ(HostGetStorySettings(&info), APIERR_MEMFULL);
    EXPECT_EQ(info.data, nullptr);
}

TEST_F(Environment, DatabasesSwitchBetweenFloorPlanAndSections)
{
    LoadProject(std::string(R"({"elements": [{"guid": ")") + SectionGuid +
                R"(", "type": "section", "memo": {"sectionLine": [[0, 0], [5, 0]]}}], "currentWindow": ")" +
                SectionGuid + R"("})");
    HostDatabaseInfo current{};
    ASSERT_EQ(HostGetCurrentDatabase(&current), NoError);
    // Loading with the section as the current window makes it the current database: index 1,
    // titled "Section 1".
    EXPECT_EQ(current.typeID, HostSectionDatabase);
    EXPECT_EQ(current.index, 1);
    EXPECT_EQ(current.elemGuid, GS::Guid(SectionGuid));
    EXPECT_EQ(GS::UniString(current.title).ToUtf8(), "Section 1");

    HostDatabaseInfo floorPlan{};
    floorPlan.typeID = HostFloorPlanDatabase;
    ASSERT_EQ(HostChangeCurrentDatabase(&floorPlan), NoError);
    HostDatabaseInfo now{};
    HostGetCurrentDatabase(&now);
    EXPECT_EQ(now.typeID, HostFloorPlanDatabase);
    // The floor plan database carries a null element guid.
    EXPECT_TRUE(now.elemGuid.IsNull());
    // current still holds the section's info, so passing it back returns to that section.
    ASSERT_EQ(HostChangeCurrentDatabase(&current), NoError);
    HostGetCurrentDatabase(&now);
    EXPECT_EQ(now.typeID, HostSectionDatabase);

    struct Case {
        Int32 type;
        GS::Guid element;
    };
    // A section type with an unknown guid and the type 7 are both refused as bad databases.
    for (const Case& c : std::vector<Case>{{HostSectionDatabase, GS::Guid::Generate()}, {7, GS::Guid()}}) {
        HostDatabaseInfo bad{};
        bad.typeID = c.type;
        bad.elemGuid = c.element;
        EXPECT_EQ(HostChangeCurrentDatabase(&bad), APIERR_BADDATABASE);
    }
    // Opening the floor plan window through a run action switches the current database back to it.
    Run({{{"do", "openWindow"}, {"window", "floorPlan"}}});
    HostGetCurrentDatabase(&now);
    EXPECT_EQ(now.typeID, HostFloorPlanDatabase);
}

TEST_F(Environment, RedrawAndToolbox)
{
    ASSERT_EQ(HostRedrawDatabase(), NoError);
    ASSERT_EQ(HostRedrawDatabase(), NoError);
    // Each redraw call is counted, so two calls give 2.
    EXPECT_EQ(sim::project::Project(*host).RedrawCount(), 2);
    HostToolBoxItem object{HostObjectID, 0, {}};
    ASSERT_EQ(HostSelectTool(&object), NoError);
    EXPECT_EQ(State().currentTool.typeID, HostObjectID);
    HostToolBoxItem none{};
    // A zero-initialised tool item, type 0, is refused.
    EXPECT_EQ(HostSelectTool(&none), APIERR_BADPARS);
}

TEST_F(Environment, TextLineLengthFollowsTheFixedRule)
{
    LoadProject(R"({"fonts": [{"index": 1, "name": "Arial"}, {"index": 3, "name": "Courier"}]})");
    struct Case {
        const char* text;
        Int16 line;
        bool longest;
        Int16 font;
        Int16 face;
        double size;
        GSErrCode err;
        double length;
    };
    // Length is code points times size times 0.6, times 1.1 for bold; italic and underline leave
    // it unchanged. "12.50" at size 2 gives 5 × 2 × 0.6 = 6.0, or 6.6 in bold. The line index
    // picks a line and longest picks the longest one. Font 2 is the deleted hole and font 4 is out
    // of range.
    const std::vector<Case> cases = {
        {"12.50", 0, false, 1, 0, 2.0, NoError, 5 * 2.0 * 0.6},
        {"12.50", 0, false, 1, HostFace_Bold, 2.0, NoError, 5 * 2.0 * 0.6 * 1.1},
        {"12.50", 0, false, 3, HostFace_Italic | HostFace_Underline, 2.0, NoError, 5 * 2.0 * 0.6},
        {"101\nKitchen", 0, false, 1, 0, 3.0, NoError, 3 * 3.0 * 0.6},
        {"101\nKitchen", 1, false, 1, 0, 3.0, NoError, 7 * 3.0 * 0.6},
        {"101\nKitchen", 0, true, 1, 0, 3.0, NoError, 7 * 3.0 * 0.6},
        {"Küche", 0, false, 1, 0, 1.0, NoError, 5 * 0.6},  // code points, not bytes
        {"", 0, false, 1, 0, 2.0, NoError, 0.0},
        {"one line", 1, false, 1, 0, 2.0, APIERR_BADPARS, -1.0},
        {"x", 0, false, 2, 0, 2.0, APIERR_DELETED, -1.0},
        {"x", 0, false, 4, 0, 2.0, APIERR_BADINDEX, -1.0},
    };
    for (const Case& c : cases) {
        HostTextLinePars pars{};
        pars.index = c.line;
        pars.wantsLongestIndex = c.longest;
        pars.font = c.font;
        pars.faceBits = c.face;
        // Every case uses the same slant, and none of the expected lengths depend on it.
        pars.slant = 3.0;
        pars.size = c.size;
        pars.lineStr = c.text;
        // Starting at -1 shows that a failing call leaves the length untouched.
        double length = -1.0;
        EXPECT_EQ(HostGetTextLineLength(&pars, &length), c.err) << c.text;
        EXPECT_NEAR(length, c.length, 1e-12) << c.text;
    }
    HostTextLinePars noText{};
    double length = 0;
    // A zero-initialised pars, which has no text, is refused.
    EXPECT_EQ(HostGetTextLineLength(&noText, &length), APIERR_BADPARS);
}

}  // namespace
}  // namespace projecttest
