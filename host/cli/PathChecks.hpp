// The paths a command line names, looked at before anything runs and without throwing: each fault
// is the text of one line that names the path and the reason.
#pragma once
#include <filesystem>
#include <string>

namespace hostsim {

// Empty when `path` names something that can be read as a `what` ("scene file", "script" ...):
// not a folder, and readable. Else "PATH: no such scene file", "PATH: is a folder, not a scene
// file", "PATH: the scene file cannot be read: Permission denied" ...
std::string FileProblem(const std::string& path, const std::string& what);

// Empty when `path` names an existing folder.
std::string FolderProblem(const std::string& path, const std::string& what);

// Empty when a `what` can be written at `path` when the run ends: its folder exists and the path
// names no folder.
std::string TargetProblem(const std::string& path, const std::string& what);

// Empty when `path` names a folder or a place where one can be made (nothing is there yet).
std::string FolderToBeProblem(const std::string& path, const std::string& what);

}  // namespace hostsim
