#include "PictureRegistration.hpp"

#include <cstring>
#include <filesystem>
#include <sstream>

#include "HostAPI/LibParts.h"
#include "IO/File.hpp"
#include "base/FileHelpers.hpp"
#include "base/PathText.hpp"
#include "base/ReportLog.hpp"
#include "base/StringHelpers.hpp"
#include "base/TextConversion.hpp"

namespace {

// Both locations name one file (also through another spelling of the path or a link).
bool sameFile(const IO::Location& first, const IO::Location& second)
{
    if (first == second)
        return true;
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(first.ToUtf8Path()),
                                       std::filesystem::path(second.ToUtf8Path()), error) &&
           !error;
}

// Copies the source to a target that is not there yet; a target with the same bytes counts as
// the copy, one with other bytes stays as it is (false).
bool copyWithoutOverwriting(const IO::Location& source, const IO::Location& target)
{
    if (!IO::FileSystem::Exists(target))
        return copyFileBlocks(source, target);
    std::string bytes;
    return !IO::FileSystem::IsFolder(target) && readWholeFile(source, bytes) && fileHolds(target, bytes);
}

}  // namespace

bool isImageFileName(const std::string& fileName)
{
    std::string extension = pathExtension(fileName);
    if (extension.empty())
        return false;
    toLowerCase(extension);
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

bool registerFileAsLibraryPart(const IO::Location& folder, const std::string& sourcePath,
                               const std::string& targetName, IO::Location& copiedLocation)
{
    IO::Location source = utf8ToLocation(sourcePath.c_str());
    if (!isCopyableImage(sourcePath, targetName))
        return false;
    IO::Location copy = folder;
    if (copy.AppendToLocal(IO::Name(utf8ToUniString(targetName.c_str()))) != NoError)
        return false;
    if (!sameFile(source, copy) && !copyWithoutOverwriting(source, copy))
        return false;

    libPartRecord record;
    std::memset(&record, 0, sizeof record);
    record.typeId = HostLibPart_Picture;
    record.location = &copy;
    const GSErrCode result = ACAPI_LibPart_Register(&record);
    if (result != NoError) {
        reportLine("Error in ACAPI_LibPart_Register: %d", result);
        return false;
    }
    copiedLocation = copy;
    return true;
}
