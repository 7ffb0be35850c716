// The import command behind both of Scenova's handlers: one whole import of one scene file.
#pragma once
#include <memory>

#include "IO/Location.hpp"
#include "base/UnicodeBuffer.hpp"
#include "scene/ImportSession.hpp"

class FbxReadAhead;

// The stages of an import that other parts of the importer carry out.
struct importSteps {
    bool (*loadScene)(importSession&, const unicodeBuffer&);
    void (*collectMeshNodes)(importSession&, FbxNode*);
    void (*sceneBoundingBox)(importSession&);
    bool (*runImportDialog)(importSession&);
    void (*importScene)(importSession&);
    // Starts reading the scene while the process window shows its pause; loadScene goes on with
    // that read. None: the scene is read by loadScene alone.
    std::unique_ptr<FbxReadAhead> (*readSceneAhead)(const unicodeBuffer&) = nullptr;
};

// The importer's own stages.
const importSteps& standardImportSteps();

// Reads the scene under the process window, shows the import dialog, and on OK saves the
// preferences and imports. The session is destroyed before it returns, whatever happened.
void importModelFile(IO::Location file, const importSteps& steps = standardImportSteps());

// The import command as a handler runs it: an exception that escapes the import (memory
// exhausted or any other) ends it with an error line; nothing leaves the handler.
void runImportCommand(const IO::Location& file, const importSteps& steps = standardImportSteps());

// The report threshold that the stored report level (1 debug ... 4 error) chooses; any other
// value keeps the current one.
Int16 reportThresholdFor(Int32 reportLevel, Int16 current);
