// Report lines: levels, labels, the threshold and the 511-character cut.
#include <gtest/gtest.h>

#include "ScenovaTestHost.hpp"
#include "scene/ImportSession.hpp"
#include "scene/SessionReport.hpp"

namespace {

class ReportLog : public testing::Test {
protected:
    scenovatest::attachedHost attached;
    // Returns the lines the host's report window received, as plain text.
    std::vector<std::string> lines() { return attached.reportLines(); }
};

TEST_F(ReportLog, LevelsBelowTheThresholdAreDroppedAndTheRestLabelled)
{
    struct row {
        Int16 threshold;
        std::vector<std::string> written;  // for levels 0 to 4
    };
    // A threshold t keeps the levels from t up, in the order debug, info, warning, error, plain.
    // The plain line gets only the prefix, with no label. A threshold of 7 drops everything, plain
    // lines included.
    const row rows[] = {
        {0, {"Scenova - DEBUG: d", "Scenova - Info: i", "Scenova - Warning: w", "Scenova - ERROR: e", "Scenova - p"}},
        {1, {"Scenova - Info: i", "Scenova - Warning: w", "Scenova - ERROR: e", "Scenova - p"}},
        {2, {"Scenova - Warning: w", "Scenova - ERROR: e", "Scenova - p"}},
        {3, {"Scenova - ERROR: e", "Scenova - p"}},
        {4, {"Scenova - p"}},
        {7, {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.threshold);
        importSession session;
        session.reportThreshold = r.threshold;
        // The host's lines are cleared for each row, because the host outlives each session.
        attached.host.Report().lines.clear();
        reportMessage(session, msgDebug, "%s", "d");
        reportMessage(session, msgInfo, "%s", "i");
        reportMessage(session, msgWarning, "%s", "w");
        reportMessage(session, msgError, "%s", "e");
        reportMessage(session, msgPlain, "%s", "p");
        EXPECT_EQ(lines(), r.written);
    }
}

TEST_F(ReportLog, NewSessionDropsDebugLines)
{
    importSession session;
    // A new session starts at threshold 1, so debug lines are dropped and info lines are kept.
    EXPECT_EQ(session.reportThreshold, 1);
    reportMessage(session, msgDebug, "reading %d nodes", 3);
    reportMessage(session, msgInfo, "reading %d nodes", 3);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Scenova - Info: reading 3 nodes"}));
}

TEST_F(ReportLog, LongTextIsCutAt511CharactersBeforePrefixAndLabel)
{
    std::string text(600, 'x');
    reportLine("%s", text.c_str());
    importSession session;
    reportMessage(session, msgWarning, "%s", text.c_str());
    reportString(text.c_str());
    ASSERT_EQ(lines().size(), 3u);
    EXPECT_EQ(lines()[0], std::string(511, 'x'));
    // The cut applies to the formatted text alone, and the prefix and label are added afterwards.
    // The warning line is therefore 19 + 511 = 530 characters long.
    EXPECT_EQ(lines()[1], "Scenova - Warning: " + std::string(511, 'x'));
    EXPECT_EQ(lines()[2], std::string(511, 'x'));
}

TEST_F(ReportLog, SceneTextIsNeverTakenAsTheFormat)
{
    // The text is full of format specifiers. It must come out literally, both when written
    // directly and when passed as a %s argument.
    const char* hostile = "%s%n%x 100% sure";
    reportString(hostile);
    importSession session;
    reportMessage(session, msgError, "node \"%s\" has no mesh", hostile);
    EXPECT_EQ(lines(), (std::vector<std::string>{hostile, std::string("Scenova - ERROR: node \"") + hostile +
                                                                "\" has no mesh"}));
    // The line written by reportString carries no alert flag.
    EXPECT_FALSE(attached.host.Report().lines[0].withAlert);
}

TEST(ReportLogWithoutReportWindow, WritesNothingAndGoesOn)
{
    sim::HostOptions options;
    // The host lacks HostWriteReport, yet reportLine still answers NoError and nothing is
    // recorded.
    options.omittedFunctions = {"HostWriteReport"};
    scenovatest::attachedHost bare(options);
    EXPECT_EQ(reportLine("%s", "nowhere"), NoError);
    EXPECT_TRUE(bare.reportLines().empty());
}

}  // namespace
