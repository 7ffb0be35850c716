/*
 * Finds the user's home folder and the hostsim configuration and data folders. HomeFolder takes
 * HOME when it is set and not empty, and otherwise asks DatabaseHome. DatabaseHome looks up the
 * user's own entry with getpwuid_r and accepts only an absolute home that exists as a folder.
 * HostFolder prefers an absolute XDG variable, falls back to a path under the home folder, and is
 * empty when there is no home.
 */
#include "UserFolders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace sim {
namespace {

namespace fs = std::filesystem;

// The home folder of the user's own entry in the user database; empty with the reason when it has
// none, or none that is an existing folder.
fs::path DatabaseHome(std::string* problem)
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    int err = 0;
    // getpwuid_r gives ERANGE when the buffer is too small, so the buffer is doubled (e.g. 16384
    // to 32768) and the lookup tried again.
    while ((err = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    std::string why;
    fs::path home;
    if (found == nullptr) {
        why = "the user database has no entry for user " + std::to_string(getuid()) +
              (err != 0 ? std::string(" (") + std::strerror(err) + ")" : std::string());
    } else if (found->pw_dir == nullptr || *found->pw_dir != '/') {
        why = "the user database gives no home folder";
    } else {
        std::error_code ec;
        if (fs::is_directory(found->pw_dir, ec))
            home = found->pw_dir;
        else
            why = std::string("the user database gives ") + found->pw_dir + ", which is no folder" +
                  (ec ? " (" + ec.message() + ")" : std::string());
    }
    if (problem != nullptr)
        *problem = why;
    return home;
}

// $variable/hostsim, else HOME/fromHome/hostsim; empty when neither is there.
fs::path HostFolder(const char* variable, const fs::path& fromHome)
{
    // A relative value is ignored as if it were unset, and so is an empty one, which is not
    // absolute either.
    if (const char* base = std::getenv(variable); base != nullptr && fs::path(base).is_absolute())
        return fs::path(base) / "hostsim";
    const fs::path home = HomeFolder();
    return home.empty() ? fs::path() : home / fromHome / "hostsim";
}

}  // namespace

fs::path HomeFolder(std::string* problem)
{
    // When HOME is set, it is used without checking that it is a folder, and *problem is left
    // untouched.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home);
    std::string why;
    fs::path home = DatabaseHome(&why);
    if (problem != nullptr)
        *problem = home.empty() ? "HOME is not set, and " + why : std::string();
    return home;
}

fs::path HostConfigFolder() { return HostFolder("XDG_CONFIG_HOME", ".config"); }

fs::path HostDataFolder() { return HostFolder("XDG_DATA_HOME", fs::path(".local") / "share"); }

}  // namespace sim
