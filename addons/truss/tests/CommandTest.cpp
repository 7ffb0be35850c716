// The Braceframe command as the user meets it: the frame, the clicks, undo, missing parts and
// the failures on the way.
#include "BraceframeFixture.hpp"

namespace braceframetest {
namespace {

using nlohmann::json;

// Builds the scripted answer to the polygon input that follows the first click: the remaining
// points and whether the line is closed.
json Polygon(const json& points, bool closed) { return {{"do", "polygon"}, {"points", points}, {"closed", closed}}; }

// These are the alert texts expected when a library part is missing. ReportAlerts is compared with
// EXPECT_EQ, so each text must match the command's alert character for character.
const char* const PurlinNotFound = "PURLIN objectc of ArchiCAD is not found. Maybe is not loaded.";
const char* const PostNotFound = "POST objectc of ArchiCAD is not found. Maybe is not loaded.";
const char* const StrutNotFound = "STRUT objectc of ArchiCAD is not found. Maybe is not loaded.";

// Counts exact whole-line matches, so a report line that only starts with the text is not counted.
// An empty report gives 0.
size_t CountOf(const std::vector<std::string>& lines, const std::string& line)
{
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

class Command : public BraceframeTest {};

TEST_F(Command, IdentifiesAndRegistersItsMenu)
{
    // The registration data the add-on reports is compared as a whole with these values.
    ExpectRegistration({"Braceframe", "Quillbrook: Create braceframe.", 1, 13, {"Braceframe^32100"}, {"Create braceframe."}});
}

TEST_F(Command, AnyMenuItemRunsTheTrussInOneUndoStep)
{
    // Items 1, 2 and 7 of the same menu all run the command. The undo list is cleared each time so
    // that the size check sees only this run.
    for (Int32 item : {1, 2, 7}) {
        SCOPED_TRACE("item " + std::to_string(item));
        host->UndoSteps().clear();
        // Accepting the settings and escaping at the first point builds nothing, yet the run still
        // leaves exactly one named undo step.
        host->User().PushScript(json::array({Ok(SettingsDialog), Escape()}));
        EXPECT_EQ(host->RunMenuCommand(*addOn, 32500, item), NoError);
        ASSERT_EQ(host->UndoSteps().size(), 1u);
        EXPECT_EQ(host->UndoSteps()[0].name, "Quillbrook: Create Braceframe");
        EXPECT_NE(LastDialog(SettingsDialog), nullptr);
    }
}

TEST_F(Command, AsksForTheLineWithItsPrompts)
{
    BuildAlong({{0, 0}, {4, 0}}, false);
    // The first prompt asks for the starting point and the second for every further point. Both
    // texts are compared exactly.
    EXPECT_EQ(InputPrompts(), (std::vector<std::string>{"point: Click for the first point of the poligon...",
                                                         "polygon: Click for the next poligon points..."}));
}

TEST_F(Command, OneUndoRemovesTheWholeTruss)
{
    BuildAlong({{0, 0}, {4, 0}, {4, 3}, {0, 3}}, true);
    // A closed 4 by 3 rectangle gives 8 posts, 8 purlins and 16 struts, 32 members in all, and all
    // of them sit inside the single undo step.
    EXPECT_EQ(Members().size(), 32u);
    ASSERT_EQ(host->UndoSteps().size(), 1u);
    // Undoing that one step removes every member and leaves the undo list empty.
    EXPECT_TRUE(host->Undo());
    EXPECT_TRUE(Members().empty());
    EXPECT_TRUE(host->UndoSteps().empty());
}

TEST_F(Command, EscapeEndsQuietlyWithTheSettingsStored)
{
    // There is one escape at each input stage, and both must end without members and without any
    // report line.
    const std::vector<std::vector<json>> scripts = {
        {Ok(SettingsDialog), Escape()},                        // at the first point
        {Ok(SettingsDialog), Click(0, 0), json{{"do", "polygon"}, {"escape", true}}},  // at the further points
    };
    for (const std::vector<json>& script : scripts) {
        host->Report().lines.clear();
        // Item 17 is set to 3.0 before each script. Item 17 stores at offset 104, so the check
        // below shows that the settings were stored although nothing was built.
        std::vector<json> actions = {{{"do", "setItem"}, {"dialog", SettingsDialog}, {"item", 17}, {"value", 3.0}}};
        actions.insert(actions.end(), script.begin(), script.end());
        host->User().PushScript(json(actions));
        host->RunMenuCommand(*addOn, 32500, 1);
        host->User().Clear();
        EXPECT_TRUE(Members().empty());
        EXPECT_TRUE(ReportTexts().empty());
        EXPECT_DOUBLE_EQ(ValueAt<double>(StoredBlock(), 104), 3.0);
    }
}

TEST_F(Command, AFailedInputIsReported)
{
    // Whichever of the two input requests fails, nothing is built and exactly one report line
    // appears, ending right after its colon.
    for (const char* request : {"HostInterfaceRequest:IPOI", "HostInterfaceRequest:IPOL"}) {
        SCOPED_TRACE(request);
        host->Report().lines.clear();
        host->FailNext(request, APIERR_GENERAL);
        host->User().PushScript(json::array({Ok(SettingsDialog), Click(0, 0), Polygon({{4, 0}}, false)}));
        host->RunMenuCommand(*addOn, 32500, 1);
        host->User().Clear();
        EXPECT_TRUE(Members().empty());
        EXPECT_EQ(ReportTexts(), std::vector<std::string>{"ZR_CreateBrace::GetPoly Error: "});
    }
}

TEST_F(Command, UnreadableStorySettingsEndTheCommandWithTheirReportLine)
{
    // A failed story-settings request stops the command before any member is placed, and the
    // report line carries the returned error number.
    host->FailNext("HostEnvironmentRequest:GSTO", APIERR_MEMFULL);
    BuildAlong({{0, 0}, {4, 0}}, false);
    EXPECT_TRUE(Members().empty());
    EXPECT_EQ(ReportTexts(), std::vector<std::string>{"Error : ZRData::Init : APIEnv_GetStorySettingsID, (-2130313214)"});
}

TEST_F(Command, ClicksCloserThanAMillimetreAreOnePoint)
{
    // (0.0005, 0) is 0.5 mm from (0, 0), and (4.0003, 0.0004) is sqrt(0.09 + 0.16) = 0.5 mm from
    // (4, 0). Both pairs merge, so the line runs from 0 to 4: two 2 m bays, posts at 0, 2 and 4,
    // and the two purlins.
    BuildAlong({{0, 0}, {0.0005, 0}, {4, 0}, {4.0003, 0.0004}}, false);
    std::vector<Member> posts = MembersOf("post");
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_DOUBLE_EQ(posts[0].x, 0.0);
    EXPECT_DOUBLE_EQ(posts[1].x, 2.0);
    EXPECT_DOUBLE_EQ(posts[2].x, 4.0);
    EXPECT_EQ(MembersOf("purlin").size(), 2u);
    EXPECT_TRUE(ReportTexts().empty());
}

TEST_F(Command, FewerThanTwoDistinctPointsBuildNothingQuietly)
{
    // The second point of the first line is 0.4 mm away, and the third point of the second line
    // about 0.28 mm away. Both lines collapse to one point, open or closed, so nothing is built or
    // reported.
    const std::vector<std::vector<std::vector<double>>> lines = {
        {{1, 1}, {1.0004, 1}},
        {{1, 1}, {1, 1}, {1.0002, 1.0002}},
    };
    for (bool closed : {false, true})
        for (const auto& line : lines) {
            BuildAlong(line, closed);
            EXPECT_TRUE(Members().empty());
            EXPECT_TRUE(ReportTexts().empty());
        }
}

TEST_F(Command, AMissingPartIsAlertedAndTheOthersAreBuilt)
{
    // loaded lists the parts available and alerts the expected alert texts in order. The three
    // counts are the members still built, and failures is how often failedMember appears in the
    // report.
    struct Case {
        std::vector<std::string> loaded;
        std::vector<std::string> alerts;
        size_t posts, struts, purlins;
        const char* failedMember;  // the report line of each member of the missing part
        size_t failures;
    };
    // Each case uses a 4 m line with two bays. A missing purlin is alerted twice and fails for the
    // mid and base purlin (2). A missing post fails at 0, 2 and 4 (3). A missing strut fails for
    // two struts per bay (4).
    const Case cases[] = {
        {{PostId, StrutId}, {PurlinNotFound, PurlinNotFound}, 3, 4, 0,
         "ZR_Purlin::createPurlin():createObject() error.", 2},
        {{PurlinId, StrutId}, {PostNotFound}, 0, 4, 2, "ZR_Post::createPost():createObject() error.", 3},
        {{PostId, PurlinId}, {StrutNotFound}, 3, 0, 2, "ZR_Strut::createStrut():createObject() error.", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alerts.front());
        Restart();
        LoadOnlyParts(c.loaded);
        BuildAlong({{0, 0}, {4, 0}}, false);
        EXPECT_EQ(ReportAlerts(), c.alerts);
        EXPECT_EQ(MembersOf("post").size(), c.posts);
        EXPECT_EQ(MembersOf("strut").size(), c.struts);
        EXPECT_EQ(MembersOf("purlin").size(), c.purlins);
        EXPECT_EQ(CountOf(ReportTexts(), c.failedMember), c.failures);
        EXPECT_TRUE(MembersOf("other").empty()) << "an object without its library part was placed";
    }
}

TEST_F(Command, WithNoPartLoadedTheCommandEndsAfterTheAlerts)
{
    LoadOnlyParts({});
    RunCommand({});
    // With no part at all, every part is alerted, the purlin twice. The command then stops before
    // the settings dialog and before any prompt.
    EXPECT_EQ(ReportAlerts(), (std::vector<std::string>{PostNotFound, PurlinNotFound, PurlinNotFound, StrutNotFound}));
    EXPECT_EQ(LastDialog(SettingsDialog), nullptr);
    EXPECT_TRUE(InputPrompts().empty());
    EXPECT_TRUE(Members().empty());
}

TEST_F(Command, AFailedMemberDoesNotLeaveTheNextWithoutItsParameters)
{
    struct Case {
        const char* what;
        const char* function;
        std::vector<std::string> report;
        size_t posts;
    };
    // If creating the first post fails, only the posts at 2 and 4 remain. If only reading its
    // parameters fails, the post is still placed, so all three remain.
    const Case cases[] = {
        {"the first post is not created", "ACAPI_Element_Create",
         {"ZR_Object::createObject():ACAPI_Element_Create() error: -2130313215",
          "ZR_Post::createPost():createObject() error."},
         2},
        {"the first post's parameters cannot be read", "HostUtilityRequest:OPAR",
         {"ZR_Params::OpenParametersID() error : -2130313215, libInd: ", "ZR_Object::getActParameters():ZR_Params error.",
          "ZR_Object::apiAddParTypes():getActParameters() error."},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The elements, their order and the report are cleared so that each case starts with no
        // members and an empty report.
        State().elements.clear();
        State().order.clear();
        host->Report().lines.clear();
        host->FailNext(c.function, APIERR_GENERAL);
        BuildAlong({{0, 0}, {4, 0}}, false);
        const std::vector<std::string> report = ReportTexts();
        // Only the start of each report line is compared, because lines such as the one ending in
        // libInd: go on with further text.
        ASSERT_GE(report.size(), c.report.size());
        for (size_t i = 0; i < c.report.size(); ++i)
            EXPECT_EQ(report[i].substr(0, c.report[i].size()), c.report[i]);
        std::vector<Member> posts = MembersOf("post");
        ASSERT_EQ(posts.size(), c.posts);
        // Every post after the failure carries the part's parameters with the settings' height.
        for (size_t i = posts.size() - 2; i < posts.size(); ++i)
            EXPECT_NEAR(posts[i].Param("zzyzx"), 0.7, 1e-9) << "post " << i;
        // The struts do not depend on the failed post: all four are built with the 0.15 height.
        EXPECT_EQ(MembersOf("strut").size(), 4u);
        for (const Member& strut : MembersOf("strut"))
            EXPECT_NEAR(strut.Param("h"), 0.15, 1e-9);
    }
}

}  // namespace
}  // namespace braceframetest
