/*
 * Reads story levels from the host's story settings. Each public call builds a StorySettings
 * holder, which reads the settings once and frees their story handle when it goes out of scope. It
 * then looks the index up through Story. Any failure is reported and answered as level 0.0.
 */
#include "ZRData.hpp"

#include "HostAPI/Stories.h"
#include "ZR_Report.hpp"

namespace {

// The story settings with their story handle, freed with the holder.
class StorySettings {
public:
    StorySettings()
    {
        error = HostGetStorySettings(&info);
        if (error != NoError)
            ZR_ReportError("Error : ZRData::Init : APIEnv_GetStorySettingsID, (%d)", static_cast<int>(error));
    }
    ~StorySettings()
    {
        // The story data arrives as a typed handle and is freed through a plain handle copy.
        GSHandle data = reinterpret_cast<GSHandle>(info.data);
        BMhKill(&data);
    }
    StorySettings(const StorySettings&) = delete;
    StorySettings& operator=(const StorySettings&) = delete;

    bool Read() const { return error == NoError; }
    Int16 Current() const { return info.actStory; }
    // The story record of the index, or null when the project has none of that index.
    const HostStoryType* Story(Int16 index) const
    {
        if (info.data == nullptr || index < info.firstStory || index > info.lastStory)
            return nullptr;
        // Story indexes start at firstStory, which need not be zero: with firstStory -1, index 2
        // is entry 3 and needs at least four records in the handle.
        const Int32 offset = index - info.firstStory;
        // Checking the number of records actually held guards against a handle shorter than the
        // index range claims.
        const Int32 held = BMhGetSize(reinterpret_cast<GSConstHandle>(info.data)) /
                           static_cast<GSSize>(sizeof(HostStoryType));
        return offset < held ? &(*info.data)[offset] : nullptr;
    }

private:
    HostStoryInfo info{};
    GSErrCode error = NoError;
};

double LevelOf(const StorySettings& settings, Int16 index)
{
    const HostStoryType* story = settings.Story(index);
    if (story == nullptr) {
        ZR_ReportError("Error : ZRData::GetStoryLevel : no story of index %d", static_cast<int>(index));
        return 0.0;
    }
    return story->level;
}

}  // namespace

double ZRData::GetActStoryLevel(Int16* storyIndex)
{
    StorySettings settings;
    if (!settings.Read())
        return 0.0;
    // The current index is written even when no record of it is found.
    if (storyIndex != nullptr)
        *storyIndex = settings.Current();
    return LevelOf(settings, settings.Current());
}

double ZRData::GetStoryLevel(Int16 storyIndex)
{
    StorySettings settings;
    if (!settings.Read())
        return 0.0;
    return LevelOf(settings, storyIndex);
}
