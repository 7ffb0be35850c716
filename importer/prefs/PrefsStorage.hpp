// Moving a preference store's block to and from the place its storage mode names: the host's
// add-on preferences (0), the project's module data (1), an attribute's user data (2), an
// element's user data (3), or nowhere (4).
#pragma once
#include "prefs/PrefsStore.hpp"

// The module data name of mode 1, and the version and platform sign written everywhere.
constexpr const char* prefsModuleDataName = "RenderDataBlock_V1";
constexpr Int32 prefsBlockVersion = 1;
constexpr UInt16 prefsPlatformSign = 0x5757;

// True when the store holds stored or default values; false when the place cannot be read
// (the values are then left as they were, or the defaults after a failed fetch).
bool loadPrefs(archiCad::prefsClass& store);
// True when the place accepted the block (mode 4: true, nothing stored).
bool savePrefs(const archiCad::prefsClass& store);
