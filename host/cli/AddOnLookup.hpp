// The add-on `hostsim run ADDON` names: a path to its file, or a name looked up in the add-on
// folder. A name the folder does not hold is answered with the add-ons it does hold.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace hostsim {

struct AddOnLookup {
    std::filesystem::path file;  // empty when the add-on is not found
    int exitCode = 0;            // 2: a path that names no add-on file; 3: no add-on of the name
    std::string problem;         // the line that says why, when it is not found
};

// `subject` is a path when it holds a slash or names something in the working folder; else it is
// the name of NAME.so in `folder`. `buildFolder`: the folder is the build's own, into which the
// build puts every add-on.
AddOnLookup FindAddOn(const std::string& subject, const std::filesystem::path& folder, bool buildFolder);

// The names of the add-ons in the folder (its .so files), sorted; empty, with the reason in
// *problem, when the folder cannot be read.
std::vector<std::string> AddOnsIn(const std::filesystem::path& folder, std::string* problem);

}  // namespace hostsim
