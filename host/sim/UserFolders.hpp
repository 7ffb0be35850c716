// Where the simulated host keeps what outlives a run, per user, after the XDG base-directory
// variables: its configuration under $XDG_CONFIG_HOME/hostsim (else ~/.config/hostsim) and its
// data under $XDG_DATA_HOME/hostsim (else ~/.local/share/hostsim). A variable that is unset, empty
// or not an absolute path counts as unset. The home folder is $HOME, else (HOME unset or empty)
// the one of the user's own entry in the user database. Never a folder of a fixed name that
// another user could make first: without a home that can be used, there is no folder.
#pragma once
#include <filesystem>
#include <string>

namespace sim {

// The user's home folder; empty, with the reason in *problem, when HOME is unset or empty and the
// user database gives no existing folder either.
std::filesystem::path HomeFolder(std::string* problem = nullptr);

// Empty when they lie in the home folder and there is none (HomeFolder).
std::filesystem::path HostConfigFolder();
std::filesystem::path HostDataFolder();

}  // namespace sim
