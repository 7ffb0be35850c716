// hostsim run as a user of its own: HOME and TMPDIR are fresh folders of the test, no XDG
// base-directory variable is set unless the test sets it, and the rest of the environment stays.
#pragma once
#include <filesystem>
#include <string>

#include "ProgramRun.hpp"
#include "QbTesting.hpp"

namespace clitest {

namespace fs = std::filesystem;

class HostsimUser {
public:
    HostsimUser();

    // `hostsim ARGUMENTS` with the user's environment and `variables` ("NAME=value ...") besides.
    qbtest::ProgramResult Run(const std::string& arguments, const std::string& variables = "") const;

    const fs::path& Folder() const { return temp.Path(); }
    fs::path Home() const { return temp / "home"; }
    fs::path Tmp() const { return temp / "tmp"; }

private:
    qbtest::TempFolder temp;
};

// The bundled cube scene.
fs::path Cube();
// A path in single quotes for the shell.
std::string Quoted(const fs::path& path);
// The rest of the line after the first line of the output that begins with `start`; empty when none
// does.
std::string LineAfter(const std::string& output, const std::string& start);
// The first line of the output.
std::string FirstLine(const std::string& output);

}  // namespace clitest
