// Writing the converted scene as a new library part of the host.
#pragma once

class importSession;

// Writes the session's scene model as a library part. False when nothing was written (the
// writer has told the user why, or the user cancelled).
bool writeLibraryPart(importSession& session);
