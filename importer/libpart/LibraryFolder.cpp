#include "LibraryFolder.hpp"

#include <new>

#include "GSRoot/GSRoot.hpp"
#include "HostAPI/LibParts.h"
#include "IO/File.hpp"
#include "base/TextConversion.hpp"

namespace {

bool madeOrThere(GSErrCode result) { return result == NoError || result == IO::ErrAlreadyExists; }

// Steps into a folder of that name, made when missing.
bool enterFolder(IO::Location& folder, const std::string& name)
{
    if (folder.AppendToLocal(IO::Name(utf8ToUniString(name.c_str()))) != NoError)
        return false;
    return madeOrThere(IO::FileSystem::CreateFolder(folder));
}

GSErrCode embeddedTarget(IO::Location& target, const std::string& folderName, const std::string& subFolderName)
{
    GS::Array<API_LibraryInfo> libraries;
    Int32 embeddedIndex = -1;
    if (HostGetLibraryFolders(&libraries, &embeddedIndex) != NoError || embeddedIndex < 0 ||
        USize(embeddedIndex) >= libraries.GetSize())
        return APIERR_NOLIB;
    target = libraries[USize(embeddedIndex)].location;
    if (folderName.empty())
        return NoError;
    if (!enterFolder(target, folderName))
        return APIERR_BADVALUE;
    if (!subFolderName.empty() && !enterFolder(target, subFolderName))
        return APIERR_BADVALUE;
    return NoError;
}

GSErrCode customTarget(IO::Location& target, const std::string& folderPath, const std::string& subFolderName)
{
    GS::Array<API_LibraryInfo> libraries;
    if (HostGetLibraryFolders(&libraries, nullptr) != NoError)
        return APIERR_NOLIB;  // writing back an unknown list would drop the user's libraries
    target = utf8ToLocation(folderPath.c_str());
    if (!subFolderName.empty() && target.AppendToLocal(IO::Name(utf8ToUniString(subFolderName.c_str()))) != NoError)
        return APIERR_GENERAL;
    IO::Folder folder(target, IO::Folder::Create);
    if (folder.GetStatus() != NoError || !folder.IsWriteable())
        return APIERR_GENERAL;
    for (const API_LibraryInfo& library : libraries)
        if (library.location == target)
            return NoError;
    try {
        libraries.Push(API_LibraryInfo{target});
    } catch (const std::bad_alloc&) {
        return APIERR_MEMFULL;
    } catch (const GS::OutOfMemoryException&) {
        return APIERR_MEMFULL;
    }
    HostSetLibraryFolders(&libraries);
    return NoError;
}

}  // namespace

GSErrCode addLibraryFolder(IO::Location& target, bool embedded, const std::string& folderName,
                           const std::string& subFolderName)
{
    return embedded ? embeddedTarget(target, folderName, subFolderName)
                    : customTarget(target, folderName, subFolderName);
}
