// The user-data places of a preference store, an attribute's (mode 2) or an element's (mode 3),
// and reading what a place handed over.
#pragma once
#include <vector>

#include "prefs/PrefsStore.hpp"

bool loadFromUserData(archiCad::prefsClass& store);
// Reads a block the host handed over as a handle (reset first; no handle: the defaults) and frees
// the handle.
void readHostBlock(archiCad::prefsClass& store, GSHandle& handle, UInt16 platformSign, Int32 version);
bool storeInUserData(const archiCad::prefsClass& store, const std::vector<char>& block);
