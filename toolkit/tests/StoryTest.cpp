// Story levels from the host's story settings.
#include "ZRData.hpp"
#include "support/ProjectSupport.hpp"

namespace toolkittest {
namespace {

// Before each test, four stories with indices -1 to 2 and current story 1 are placed in the
// simulated state.
class StoryLevels : public ProjectToolkitTest {
protected:
    void SetUp() override
    {
        ProjectToolkitTest::SetUp();
        State().stories = {{-1, -3.0, "Cellar"}, {0, 0.0, "Ground Floor"}, {1, 3.2, "First Floor"}, {2, 6.1, "Attic"}};
        State().currentStory = 1;
    }
};

TEST_F(StoryLevels, LevelsComeByStoryIndex)
{
    struct Case {
        Int16 index;
        double level;
    };
    // Lookup goes by story index, not by list position: index -1 gives -3.0, the first entry.
    for (const Case& c : {Case{-1, -3.0}, Case{0, 0.0}, Case{1, 3.2}, Case{2, 6.1}})
        EXPECT_DOUBLE_EQ(ZRData::GetStoryLevel(c.index), c.level) << "story " << c.index;
    Int16 current = -99;
    // GetActStoryLevel writes the current index through its argument and answers that story's
    // level, 3.2 for index 1.
    EXPECT_DOUBLE_EQ(ZRData::GetActStoryLevel(&current), 3.2);
    EXPECT_EQ(current, 1);
    EXPECT_TRUE(Report().empty());
}

TEST_F(StoryLevels, IndexOutsideTheProjectsStoriesIsReportedAndAnswersZero)
{
    // Indices outside -1 to 2 answer 0.0 and write one report line each, naming the index.
    EXPECT_DOUBLE_EQ(ZRData::GetStoryLevel(3), 0.0);
    EXPECT_DOUBLE_EQ(ZRData::GetStoryLevel(-2), 0.0);
    EXPECT_EQ(Report(), (std::vector<std::string>{"Error : ZRData::GetStoryLevel : no story of index 3",
                                                  "Error : ZRData::GetStoryLevel : no story of index -2"}));
}

TEST_F(StoryLevels, UnreadableSettingsAnswerZeroAndLeaveTheIndexAlone)
{
    // The count 2 fails the next two story-settings requests, one for each call below; both answer
    // 0.0, the out-argument keeps -99, and each call writes a line naming the request and the
    // signed code.
    host->FailNext("HostEnvironmentRequest:GSTO", APIERR_MEMFULL, 2);
    EXPECT_DOUBLE_EQ(ZRData::GetStoryLevel(1), 0.0);
    Int16 current = -99;
    EXPECT_DOUBLE_EQ(ZRData::GetActStoryLevel(&current), 0.0);
    EXPECT_EQ(current, -99);
    EXPECT_EQ(Report(), (std::vector<std::string>{"Error : ZRData::Init : APIEnv_GetStorySettingsID, (-2130313214)",
                                                  "Error : ZRData::Init : APIEnv_GetStorySettingsID, (-2130313214)"}));
}

}  // namespace
}  // namespace toolkittest
