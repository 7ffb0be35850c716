// The folder a new part is saved into, and making sure it belongs to the active libraries.
#pragma once
#include <string>
#include <vector>

#include "GSRoot/GSTypes.hpp"
#include "IO/Location.hpp"

// Sets target to the folder the part goes into.
// Embedded: the project's embedded library, plus folderName and then subFolderName (each made
// when missing) when folderName is not empty. Custom: folderName is a path; plus subFolderName
// when not empty; made when missing and added to the active libraries unless it is one already.
// folderName (embedded) and subFolderName are single folder names (see safeFileName).
// Results: 0; APIERR_NOLIB when the host cannot list its libraries or names no embedded library;
// APIERR_BADVALUE when an embedded sub-folder cannot be made; APIERR_GENERAL when the custom folder
// cannot be made or written; APIERR_MEMFULL when the list cannot grow. A folder that cannot be
// made is left in target. The folders made on the way that the host does not list among its
// libraries are appended to unlistedFolders, outermost first: a custom folder the host took into
// its list is the host's from then on.
GSErrCode addLibraryFolder(IO::Location& target, bool embedded, const std::string& folderName,
                           const std::string& subFolderName, std::vector<IO::Location>& unlistedFolders);

// Removes the folders, innermost first, that are empty.
void removeEmptyFolders(const std::vector<IO::Location>& folders);
