// Image files that may be copied into a library folder, and registering a copy with the host as a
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

// Registers the copy in a library folder as a picture part. False when the host refuses it
// (reported with its error code).
bool registerPicture(const IO::Location& copy);
