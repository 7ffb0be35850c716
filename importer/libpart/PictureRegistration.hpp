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

// The source file can be read and both it and the copy's name are image file names.
bool isCopyableImage(const std::string& sourcePath, const std::string& targetName);

// Copies the file at sourcePath into the folder as targetName and registers the copy. A file
// there with the same bytes (the source itself, or an earlier copy) is registered without
// copying; one with other bytes is never written over. False, with nothing copied, for a
// missing or unreadable source, one that is not an image file or another file in the way; false
// when the copy fails or the host refuses the copy (reported with its error code). On success
// copiedLocation is the copy.
bool registerFileAsLibraryPart(const IO::Location& folder, const std::string& sourcePath,
                               const std::string& targetName, IO::Location& copiedLocation);
