/*
 * Loads README.md from the source tree into memory and scans it line by line. ReadmeSection
 * collects lines from the heading that equals the given one until a heading of the same or higher
 * rank. CodeLines keeps lines indented by four spaces.
 */
#include "ReadmeText.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace clitest {
namespace {

// The level of a heading line ("## x": 2), 0 for any other line.
size_t HeadingLevel(const std::string& line)
{
    const size_t hashes = line.find_first_not_of('#');
    // "#x" without a space and a line of hashes alone both give 0, so they are not headings.
    return hashes != 0 && hashes != std::string::npos && line[hashes] == ' ' ? hashes : 0;
}

}  // namespace

std::string ReadmeSection(const std::string& heading)
{
    std::ifstream in(std::filesystem::path(QB_SOURCE_DIR) / "README.md");
    std::istringstream readme(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    const size_t level = HeadingLevel(heading);
    std::string section;
    bool inside = false;
    for (std::string line; std::getline(readme, line);) {
        const size_t lineLevel = HeadingLevel(line);
        // The check comes before `inside` is set, so the start heading cannot end its own section.
        // Under "## hostsim", "### x" stays inside and "# y" ends it.
        if (inside && lineLevel != 0 && lineLevel <= level)
            break;
        inside = inside || line == heading;
        if (inside)
            section += line + "\n";
    }
    return section;
}

std::vector<std::string> CodeLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, 4, "    ") == 0 && line.find_first_not_of(' ') != std::string::npos)
            lines.push_back(line.substr(4));
    return lines;
}

}  // namespace clitest
