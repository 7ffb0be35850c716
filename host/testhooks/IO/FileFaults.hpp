// Failure injection of the host's file library, for tests only: the next operations of a kind,
// on locations whose path holds a given text, answer an error instead of touching the disk.
// The faults are process-wide, like the file system they stand in for; a test clears what it
// left untaken.
#pragma once
#include <string>

#include "GSRoot/GSTypes.hpp"

namespace IO::FileFaults {

enum class Operation {
    Open,          // File::Open, and File's making of a missing file
    Read,          // File::ReadBin
    Write,         // File::WriteBin
    Close,         // File::Close of an open file
    CreateFolder,  // FileSystem::CreateFolder, and Folder's making of a missing folder
    Copy,          // FileSystem::Copy (the path is the target's)
    Delete,        // FileSystem::Delete
};

// The next `count` operations of the kind on a location whose path contains `pathPart` (any
// location when it is empty) answer err and change nothing.
GS_EXPORT void FailNext(Operation operation, GSErrCode err, int count = 1, const std::string& pathPart = "");
// The same for one operation, after `passes` such operations have worked.
GS_EXPORT void FailAfter(Operation operation, int passes, GSErrCode err, const std::string& pathPart = "");
// Faults asked for and not yet taken.
GS_EXPORT int Pending();
GS_EXPORT void Clear();

// Clears the faults when a test's scope ends, taken or not.
class Scope {
public:
    Scope() = default;
    ~Scope() { Clear(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

}  // namespace IO::FileFaults
