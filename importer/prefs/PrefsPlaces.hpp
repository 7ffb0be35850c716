// The user-data places of a preference store: an attribute's (mode 2) or an element's (mode 3).
#pragma once
#include <vector>

#include "prefs/PrefsStore.hpp"

bool loadFromUserData(archiCad::prefsClass& store);
bool storeInUserData(const archiCad::prefsClass& store, const std::vector<char>& block);
