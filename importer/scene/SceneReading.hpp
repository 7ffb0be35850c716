// Reading a scene file into the import session, and the scene's length unit.
#pragma once
#include "base/UnicodeBuffer.hpp"
#include "scene/ImportSession.hpp"

// Opens and reads the scene file at the path into the session, turns the scene Z up and records
// its unit. False when the file could not be read; the reader writes its own report lines.
bool loadScene(importSession& session, const unicodeBuffer& path);

// Sets the session's importUnit: the file's own unit, or for OBJ and 3DS files the unit the user
// chose. Unless recordOnly, the scene is then converted to metres.
void applyImportUnits(importSession& session, bool recordOnly);
