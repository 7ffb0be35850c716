/*
 * Finds or makes the folder a new library part is saved into. It also records the folders it made
 * that the host does not list, so they can later be removed when empty. addLibraryFolder chooses
 * the embedded or the custom path, and both first read the host's library list. enterFolder adds
 * one name to the location and notes the folder when it creates it. removeEmptyFolders walks that
 * record backwards.
 */
#include "LibraryFolder.hpp"

#include <filesystem>
#include <new>

#include "GSRoot/GSRoot.hpp"
#include "HostAPI/LibParts.h"
#include "IO/File.hpp"
#include "base/FileHelpers.hpp"
#include "base/TextConversion.hpp"

namespace {

bool folderIsEmpty(const IO::Location& folder)
{
    std::error_code error;
    // This overload reports failure through error and does not throw. A folder that cannot be read
    // counts as not empty, so it is kept.
    return std::filesystem::is_empty(std::filesystem::path(folder.ToUtf8Path()), error) && !error;
}

// A folder that already exists is as good to step into as a new one.
bool madeOrThere(GSErrCode result) { return result == NoError || result == IO::ErrAlreadyExists; }

// Steps into a folder of that name, made (and noted) when missing.
bool enterFolder(IO::Location& folder, const std::string& name, std::vector<IO::Location>& unlistedFolders)
{
    if (folder.AppendToLocal(IO::Name(utf8ToUniString(name.c_str()))) != NoError)
        return false;
    const GSErrCode result = IO::FileSystem::CreateFolder(folder);
    // Only a folder this call created is noted, so a folder that was already there is never
    // removed later.
    if (result == NoError)
        unlistedFolders.push_back(folder);
    return madeOrThere(result);
}

GSErrCode embeddedTarget(IO::Location& target, const std::string& folderName, const std::string& subFolderName,
                         std::vector<IO::Location>& unlistedFolders)
{
    GS::Array<API_LibraryInfo> libraries;
    Int32 embeddedIndex = -1;
    // The embedded index is checked against the list size before it is used as an index.
    if (HostGetLibraryFolders(&libraries, &embeddedIndex) != NoError || embeddedIndex < 0 ||
        USize(embeddedIndex) >= libraries.GetSize())
        return APIERR_NOLIB;
    target = libraries[USize(embeddedIndex)].location;
    // With no folderName the part goes to the embedded library itself, and subFolderName is
    // ignored.
    if (folderName.empty())
        return NoError;
    if (!enterFolder(target, folderName, unlistedFolders))
        return APIERR_BADVALUE;
    if (!subFolderName.empty() && !enterFolder(target, subFolderName, unlistedFolders))
        return APIERR_BADVALUE;
    return NoError;
}

GSErrCode customTarget(IO::Location& target, const std::string& folderPath, const std::string& subFolderName,
                       std::vector<IO::Location>& unlistedFolders)
{
    GS::Array<API_LibraryInfo> libraries;
    if (HostGetLibraryFolders(&libraries, nullptr) != NoError)
        return APIERR_NOLIB;  // writing back an unknown list would drop the user's libraries
    target = utf8ToLocation(folderPath.c_str());
    if (!subFolderName.empty() && target.AppendToLocal(IO::Name(utf8ToUniString(subFolderName.c_str()))) != NoError)
        return APIERR_GENERAL;
    // This is decided before the folder is created, so that only a folder made here can be noted
    // for removal.
    const bool made = !IO::FileSystem::IsFolder(target);
    IO::Folder folder(target, IO::Folder::Create);
    if (folder.GetStatus() != NoError || !folder.IsWriteable())
        return APIERR_GENERAL;
    // A folder the host already lists is not written back and is not noted.
    for (const API_LibraryInfo& library : libraries)
        if (library.location == target)
            return NoError;
    GSErrCode result = NoError;
    // Push may throw either exception type; both become APIERR_MEMFULL, so no exception leaves
    // this function.
    try {
        libraries.Push(API_LibraryInfo{target});
    } catch (const std::bad_alloc&) {
        result = APIERR_MEMFULL;
    } catch (const GS::OutOfMemoryException&) {
        result = APIERR_MEMFULL;
    }
    // Once the host lists the folder it is the host's, also when the part is not saved.
    if (result == NoError && HostSetLibraryFolders(&libraries) == NoError)
        return NoError;
    // Reached when the list could not grow or could not be written; a folder made here stays
    // unlisted and is noted.
    if (made)
        unlistedFolders.push_back(target);
    return result;
}

}  // namespace

GSErrCode addLibraryFolder(IO::Location& target, bool embedded, const std::string& folderName,
                           const std::string& subFolderName, std::vector<IO::Location>& unlistedFolders)
{
    return embedded ? embeddedTarget(target, folderName, subFolderName, unlistedFolders)
                    : customTarget(target, folderName, subFolderName, unlistedFolders);
}

void removeEmptyFolders(const std::vector<IO::Location>& folders)
{
    // enterFolder notes an outer folder before its inner one, so going backwards deletes the inner
    // folder first and lets its parent become empty. Folders that fail isPlainFolder are left
    // alone.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
        if (isPlainFolder(*folder) && folderIsEmpty(*folder))
            IO::FileSystem::Delete(*folder);
}
