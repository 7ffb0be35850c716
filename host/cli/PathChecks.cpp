/*
 * Checks the paths a command line names without throwing, and returns either an empty string or
 * one line naming the path and its fault. LookAt does the single status lookup the checks share:
 * it turns a failed lookup into that line and treats an empty name as nothing there. Each check
 * then decides from the file type, with Named making an empty name visible in the line.
 */
#include "PathChecks.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hostsim {
namespace {

namespace fs = std::filesystem;

struct Look {
    fs::file_type type = fs::file_type::none;
    std::string problem;  // the line, when what is there cannot be found out
};

// What is at the path, found without throwing; an empty name names nothing. When it cannot be
// found out (a name too long, a folder on the way that may not be searched ...), the line says
// "PATH: <failing>: <reason>".
Look LookAt(const std::string& path, const std::string& failing)
{
    // Skips fs::status for an empty name, so that name counts as nothing there.
    if (path.empty())
        return {fs::file_type::not_found, {}};
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A path that is simply absent comes back as not_found and is not a problem, whether or not
    // error was set. Any other failure, such as a folder on the way that cannot be searched,
    // becomes the line.
    if (status.type() != fs::file_type::not_found && error)
        return {fs::file_type::none, path + ": " + failing + ": " + error.message()};
    return {status.type(), {}};
}

std::string Named(const std::string& path) { return path.empty() ? "'' (an empty name)" : path; }

}  // namespace

std::string FileProblem(const std::string& path, const std::string& what)
{
    const Look look = LookAt(path, "the " + what + " cannot be read");
    if (!look.problem.empty())
        return look.problem;
    if (look.type == fs::file_type::not_found)
        return Named(path) + ": no such " + what;
    if (look.type == fs::file_type::directory)
        return path + ": is a folder, not a " + what;
    if (faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0)
        return path + ": the " + what + " cannot be read: " + std::strerror(errno);
    return {};
}

std::string FolderProblem(const std::string& path, const std::string& what)
{
    const Look look = LookAt(path, "the " + what + " cannot be reached");
    if (!look.problem.empty())
        return look.problem;
    if (look.type == fs::file_type::not_found)
        return Named(path) + ": no such " + what;
    if (look.type != fs::file_type::directory)
        return path + ": is no folder, so no " + what;
    return {};
}

std::string TargetProblem(const std::string& path, const std::string& what)
{
    // Refused up front: for an empty name LookAt reports not found and the parent is empty, so the
    // checks below would accept it.
    if (path.empty())
        return Named(path) + ": no " + what + " can be written there";
    const Look look = LookAt(path, "no " + what + " can be written there");
    if (!look.problem.empty())
        return look.problem;
    if (look.type == fs::file_type::directory)
        return path + ": is a folder, not a " + what;
    const fs::path folder = fs::path(path).parent_path();
    // An existing file is accepted, to be overwritten. A bare name such as "out.json" has an empty
    // parent, meaning the current folder, so it passes too. For "out/p.json" with no out folder,
    // the line is "out: no such folder for the project file".
    if (look.type != fs::file_type::not_found || folder.empty())
        return {};
    return FolderProblem(folder.string(), "folder for the " + what);
}

std::string FolderToBeProblem(const std::string& path, const std::string& what)
{
    if (path.empty())
        return Named(path) + ": no " + what + " can be there";
    const Look look = LookAt(path, "the " + what + " cannot be reached");
    if (!look.problem.empty())
        return look.problem;
    if (look.type != fs::file_type::not_found && look.type != fs::file_type::directory)
        return path + ": is no folder, so no " + what;
    return {};
}

}  // namespace hostsim
