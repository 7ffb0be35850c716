// The texture images of the written part: each is looked for where the scene names it, next to
// the scene, in folders learnt from earlier replacements of this import, or where the user points;
// then copied into the part's folder and registered with the host.
#pragma once
#include <string>

#include "GSRoot/GSTypes.hpp"
#include "IO/Location.hpp"

class importSession;
struct textureRecord;

// Finds texture k of the session's scene model, settles the name of its copy in targetFolder
// (its libraryLocation, which the script and the host material name) and sets its gdlName to
// "text_" + k. Nothing is copied yet: placeTextureFiles does that once the part is saved, so that
// a failed write leaves the library as it was. A texture that is missing and skipped gets no
// location and no report; one the user declined to look for, or that is no image file, gets a
// warning line.
void copyTextureFile(importSession& session, const IO::Location& targetFolder, Int32 textureIndex);

// Copies each texture that has a location into it (a file there with the same bytes is used as
// it is) and registers the copy. One that cannot be copied or registered gets a warning line and
// loses its location.
void placeTextureFiles(importSession& session);

// True when the caller is to copy the texture's sourcePath (found, possibly elsewhere, or the
// user declined to look for it); false when the texture is skipped.
bool resolveTextureFile(importSession& session, const std::string& sceneFolder, textureRecord& texture);

// The path rewritten by the first remembered folder whose prefix it starts with, when that file
// exists; empty otherwise.
std::string applyTextureFolder(const importSession& session, const std::string& path);

// The image file the user picks as a replacement; an empty location when the dialog is cancelled.
IO::Location browseReplacementTexture(const std::string& path);

// Remembers the differing heads of the two paths when their tails (file name and the folders
// whose names agree, without regard to case) are the same.
void rememberTextureFolder(importSession& session, std::string oldPath, std::string newPath);

// The file name texture k is copied under in targetFolder: its own (made safe), or, when an earlier
// texture of the list was copied from another file under that name or the folder already holds
// another file of that name (without regard to case), the name with "_1", "_2" ... before the
// extension. A file there with the same bytes as the texture is taken as its copy.
std::string textureTargetName(const importSession& session, const IO::Location& targetFolder, Int32 textureIndex);
