// Reading a scene file into the import session, and the scene's length unit.
#pragma once
#include <memory>

#include "base/UnicodeBuffer.hpp"
#include "scene/ImportSession.hpp"

class FbxReadAhead;

// Opens and reads the scene file at the path into the session, turns the scene Z up and records
// its unit. False when the file could not be read; the reader writes its own report lines.
bool loadScene(importSession& session, const unicodeBuffer& path);
// What loadScene reports for a file the platform cannot open, with that error text, for a path
// that is not handed to the platform at all (a missing file, a folder, a pipe, a device). False.
bool refuseScene(importSession& session, const unicodeBuffer& path, const char* error);

// Starts reading the scene file at the path in the reader's own process, so that the read goes on
// while the command does other things; loadScene on the same path goes on with it while the
// answer lives. None when the read could not be started early (loadScene then reads as usual).
std::unique_ptr<FbxReadAhead> readSceneAhead(const unicodeBuffer& path);

// Sets the session's importUnit: the file's own unit, or for OBJ and 3DS files the unit the user
// chose. Unless recordOnly, the scene is then converted to metres.
void applyImportUnits(importSession& session, bool recordOnly);
