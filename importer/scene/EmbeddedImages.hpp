// Images that a scene file carries inside it. They become files in a media folder named after the
// scene ("chair.fbx" -> "chair.fbm") beside it, or in the add-on's data folder when the scene's
// folder cannot be written, so that they are found, copied and registered like any texture file.
#pragma once
#include <string>

class importSession;
struct FbxEmbeddedImage;

// The path (UTF-8) of the file that holds the image: written under its own file name, reduced to
// a plain name, in the first media folder that can be written. Each media folder is opened once,
// never through a link at its name, and the file is made in the folder that was opened. A file
// of that name with the same bytes is used as it is; one with other bytes is kept, and the image
// goes to "name_1", "name_2" ... Empty when no folder takes it.
std::string extractEmbeddedImage(const importSession& session, const FbxEmbeddedImage& image);
