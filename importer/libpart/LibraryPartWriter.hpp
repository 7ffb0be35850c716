// Writing the converted scene as a new library part of the host: the target folder among the
// active libraries, the part's name (settled with the user when a part of that name exists),
// its sections in order, saving, and the defaults of its material parameters.
#pragma once

class importSession;
struct libPartRecord;

// Writes the session's scene model as a library part into the record (which the import owns; the
// writer clears it, the host completes it). True when the part was written and saved. False when
// no part was saved: the user has been told why with an error alert (a library folder that could
// not be made also with a report line naming it), or the write ended without a message (no
// meshes, the user cancelled in the Library Part Exists dialog). What the host was told of before
// a failed save stays: the pictures copied and registered for the part, and a library folder
// added to its list; folders made for the part that are left empty and unknown to it are removed.
bool writeLibraryPart(importSession& session, libPartRecord& record);

// The last word of a successful import: the part is ready to be placed.
void showImportSuccess();
