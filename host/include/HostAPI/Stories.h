// The project's stories ('GSTO').
#pragma once
#include <cstddef>
#include "HostAPI/HostErrors.h"

struct HostStoryType {
    Int16 index;
    Int16 reserved0;
    Int32 reserved1;
    double level;                    // metres
    char name[48];                   // UTF-8, zero-terminated
};
static_assert(sizeof(HostStoryType) == 64);
static_assert(offsetof(HostStoryType, level) == 8);

struct HostStoryInfo {
    Int16 firstStory;
    Int16 lastStory;
    Int16 actStory;                  // the current story
    Int16 reserved0;
    HostStoryType** data;            // lastStory - firstStory + 1 records, from the first; the caller's
    char reserved1[16];
};
static_assert(sizeof(HostStoryInfo) == 32);
static_assert(offsetof(HostStoryInfo, actStory) == 4);
static_assert(offsetof(HostStoryInfo, data) == 8);

// Fills the story settings (HostEnvironmentRequest 'GSTO'); the story handle belongs to the caller.
// APIERR_MEMFULL: it could not be allocated.
GSErrCode HostGetStorySettings(HostStoryInfo* info);
