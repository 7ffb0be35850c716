// Where the simulated host keeps what outlives a run, per user, after the XDG base-directory
// variables: its configuration under $XDG_CONFIG_HOME/hostsim (else ~/.config/hostsim) and its
// data under $XDG_DATA_HOME/hostsim (else ~/.local/share/hostsim). A variable that is unset, empty
// or not an absolute path counts as unset; without a home either, both lie in the temporary folder.
#pragma once
#include <filesystem>

namespace sim {

std::filesystem::path HostConfigFolder();
std::filesystem::path HostDataFolder();

}  // namespace sim
