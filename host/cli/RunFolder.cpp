/*
 * Makes the run's private temporary folder with mkdtemp and names it for the stop handler; on
 * destruction, removes it with its contents and clears that name. Both steps run inside
 * UnbrokenWork, so no stop falls between them.
 */
#include "RunFolder.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "StopSignals.hpp"
#include "UnbrokenWork.hpp"

namespace hostsim {

namespace fs = std::filesystem;

RunFolder::RunFolder()
{
    const sim::UnbrokenWork work;  // no stop comes between making the folder and naming it for the stop
    const char* variable = std::getenv("TMPDIR");
    const std::string base = variable != nullptr && *variable != '\0' ? variable : "/tmp";
    std::string pattern = (fs::path(base) / "hostsim-run-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern must be a writable string.
    if (mkdtemp(pattern.data()) == nullptr) {
        problem = base + ": no folder for the run can be made in the temporary folder" +
                  (variable != nullptr && *variable != '\0' ? " (TMPDIR)" : "") + ": " + std::strerror(errno);
        return;
    }
    std::error_code error;
    const fs::path made = fs::absolute(pattern, error);
    path = error ? fs::path(pattern) : made;
    RemoveOnStop(path);
}

RunFolder::~RunFolder()
{
    const sim::UnbrokenWork work;
    std::error_code ignored;
    if (!path.empty())
        fs::remove_all(path, ignored);
    RemoveOnStop({});
}

}  // namespace hostsim
