// Reading a scene file into the import session.
#pragma once
#include "scene/ImportSession.hpp"
#include "shell/UnicodeBuffer.hpp"

// Opens and reads the scene file at the path into the session. False when the file could not
// be read; the reader writes its own report lines.
bool loadScene(importSession& session, const unicodeBuffer& path);
