// The texture images of the written part: each is looked for where the scene names it, next to
// the scene, in folders learnt from earlier replacements of this import, or where the user points;
// then copied into the part's folder and registered with the host while the 3D script is written,
// before the host materials that name them are made.
#pragma once
#include <string>

#include "GSRoot/GSTypes.hpp"
#include "IO/Location.hpp"

class importSession;
class textureTargets;
struct textureRecord;

// Finds texture k of the session's scene model, copies it into the part's folder (the name is
// chosen and the file made in one step, see textureTargets) and registers the copy, which becomes
// its libraryLocation: the file the script and the host material name. Sets its gdlName to
// "text_" + k. A texture that is missing and skipped gets no location and no report; one the user
// declined to look for, that is no image file, or whose copy fails or is refused, gets a warning
// line; a copy that fails for want of room on the disk, an error line.
void copyTextureFile(importSession& session, textureTargets& targets, Int32 textureIndex);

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
