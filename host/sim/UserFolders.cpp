#include "UserFolders.hpp"

#include <cstdlib>

namespace sim {
namespace {

namespace fs = std::filesystem;

// $variable/hostsim, else $HOME/fromHome/hostsim; empty when neither is there.
fs::path HostFolder(const char* variable, const fs::path& fromHome)
{
    if (const char* base = std::getenv(variable); base != nullptr && fs::path(base).is_absolute())
        return fs::path(base) / "hostsim";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / fromHome / "hostsim";
    return {};
}

}  // namespace

fs::path HostConfigFolder()
{
    fs::path folder = HostFolder("XDG_CONFIG_HOME", ".config");
    return folder.empty() ? fs::temp_directory_path() / "hostsim" : folder;
}

fs::path HostDataFolder()
{
    fs::path folder = HostFolder("XDG_DATA_HOME", fs::path(".local") / "share");
    return folder.empty() ? fs::temp_directory_path() / "hostsim" / "data" : folder;
}

}  // namespace sim
