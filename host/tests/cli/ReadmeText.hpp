// The project's README as the tests read it: a section under its heading, and the lines it gives
// as code.
#pragma once
#include <string>
#include <vector>

namespace clitest {

// The README's section under the heading (with its hashes: "## hostsim"), from the heading up to
// the next heading of its level or above; empty when the README has no such heading.
std::string ReadmeSection(const std::string& heading);
// The lines of the text indented as code (by four spaces), without the indent, in their order.
std::vector<std::string> CodeLines(const std::string& text);

}  // namespace clitest
