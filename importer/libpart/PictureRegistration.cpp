/*
 * Decides whether an image may be copied into a library folder, by its extension against
 * imageFileExtensions, and registers such a copy with the host as a picture part.
 */
#include "PictureRegistration.hpp"

#include <cstring>
#include <sstream>

#include "HostAPI/LibParts.h"
#include "IO/File.hpp"
#include "base/PathText.hpp"
#include "base/ReportLog.hpp"
#include "base/StringHelpers.hpp"
#include "base/TextConversion.hpp"

bool isImageFileName(const std::string& fileName)
{
    std::string extension = pathExtension(fileName);
    if (extension.empty())
        return false;
    toLowerCase(extension);
    // The list is split on ';' and each entry is compared whole, so "jp" does not match "jpg". The
    // extension was lowercased first, so "PNG" matches.
    std::istringstream list(imageFileExtensions);
    for (std::string known; std::getline(list, known, ';');)
        if (known == extension)
            return true;
    return false;
}

bool isCopyableImage(const std::string& sourcePath, const std::string& targetName)
{
    return IO::File(utf8ToLocation(sourcePath.c_str())).IsReadable() && isImageFileName(pathFileName(sourcePath)) &&
           isImageFileName(targetName);
}

bool registerPicture(const IO::Location& copy)
{
    // The record takes a non-const pointer, so it points at this local copy rather than at the
    // const parameter.
    IO::Location location = copy;
    libPartRecord record;
    std::memset(&record, 0, sizeof record);
    record.typeId = HostLibPart_Picture;
    record.location = &location;
    const GSErrCode result = ACAPI_LibPart_Register(&record);
    if (result != NoError)
        reportLine("Error in ACAPI_LibPart_Register: %d", result);
    return result == NoError;
}
