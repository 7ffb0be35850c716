// Copying an image file into a library folder and registering the copy with the host as a
// picture part, so that GDL textures and host materials can name it.
#pragma once
#include <string>

#include "IO/Location.hpp"

// The extensions of the image files the host takes, as the open-file dialog lists them.
constexpr const char* imageFileExtensions =
    "bmp;dib;rle;jpg;jpeg;jpe;jfif;gif;tif;tiff;png;ico;sgi;psd;pct;pict;pntg;tga;jp2;qtif;lwi";

// True when the file name's extension is one of imageFileExtensions (any case).
bool isImageFileName(const std::string& fileName);

// Copies the file at sourcePath into the folder as targetName and registers the copy. A source
// that already is that file is registered without copying. False, with nothing copied, for a
// missing or unreadable source or one that is not an image file; false when the copy fails or
// the host refuses the copy (reported with its error code). On success copiedLocation is the copy.
bool registerFileAsLibraryPart(const IO::Location& folder, const std::string& sourcePath,
                               const std::string& targetName, IO::Location& copiedLocation);
