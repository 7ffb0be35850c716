// Story levels from the host's story settings.
#pragma once
#include "GSRoot/GSRoot.hpp"

class ZRData {
public:
    // The level of the current story (metres), and its index into *storyIndex; 0.0 on failure.
    static double GetActStoryLevel(Int16* storyIndex);
    // The level of the story with that index; 0.0 (with a report line) when the project has no
    // such story or the settings cannot be read.
    static double GetStoryLevel(Int16 storyIndex);
};
