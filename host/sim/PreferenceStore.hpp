// Add-on preferences of the simulated host: one block per add-on with its version and platform
// sign, each kept as a file in a per-user folder so that it survives a restart of the host.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GSRoot/GSRoot.hpp"

namespace sim {

struct StoredPreferences {
    Int32 version = 0;
    UInt16 platformSign = GS::ThisPlatformSign;
    std::vector<char> data;
};

class PreferenceStore {
public:
    explicit PreferenceStore(std::filesystem::path folder) : folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return folder; }
    // The stored block; nullopt when there is none or it is damaged, and also when it cannot be read
    // (a folder in its place, a file the user may not read), which *failure then says.
    std::optional<StoredPreferences> Read(const std::string& key, std::string* failure = nullptr) const;
    // Writes the block to a temporary file of its own in the folder (made when missing) and puts it
    // in place in one step, so that runs saving at once never write into one file. False, with the
    // reason in *failure, when it cannot be saved.
    bool Write(const std::string& key, const StoredPreferences& block, std::string* failure = nullptr) const;
    void Remove(const std::string& key) const;

    // The default folder: "preferences" in the host's configuration folder (UserFolders.hpp),
    // $XDG_CONFIG_HOME/hostsim/preferences, else ~/.config/hostsim/preferences; empty when there
    // is no home folder.
    static std::filesystem::path DefaultFolder();

private:
    std::filesystem::path PathOf(const std::string& key) const;
    std::filesystem::path folder;
};

}  // namespace sim
