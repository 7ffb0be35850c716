#include "prefs/PrefsPlaces.hpp"

// The host's user-data calls are not declared in this build yet: the places cannot be read or written.
bool loadFromUserData(archiCad::prefsClass&) { return false; }

bool storeInUserData(const archiCad::prefsClass&, const std::vector<char>&) { return false; }
