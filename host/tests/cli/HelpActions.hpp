// The script actions that hostsim's help gives as examples, read back from its text.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace clitest {

// Every action written in the text ({"do": ...}, also across lines), in its order; throws when one
// is no JSON.
std::vector<nlohmann::json> ActionsIn(const std::string& text);

}  // namespace clitest
