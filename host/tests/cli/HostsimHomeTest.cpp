// The folders hostsim keeps from run to run are the user's own, never a fixed name in a folder
// every user may write to: with HOME unset or empty they lie in the home folder of the user's entry
// in the user database, and without one there a run stops before anything is made. Preferences
// that cannot be saved or read are a warning; a library of the command line's makes none in the
// data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "CasePrinting.hpp"
#include "HostsimUser.hpp"
#include "UserFolders.hpp"

namespace clitest {
namespace {

using qbtest::PrintTo;

// The home folder of the user's entry in the user database, as bash expands ~ with HOME unset,
// for the user hostsim runs as.
std::string DatabaseHome(const HostsimUser& user)
{
    return FirstLine(user.RunOther("env -u HOME bash -c 'echo ~'").output);
}

struct NoHomeCase {
    const char* what;
    const char* home;  // how HOME is given to hostsim
};

const NoHomeCase noHomeCases[] = {
    {"HomeUnset", "-u HOME"},
    {"HomeEmpty", "HOME="},
};

class HostsimWithoutHome : public testing::TestWithParam<NoHomeCase> {};

TEST_P(HostsimWithoutHome, StopsBeforeAnythingIsMadeAndSaysWhatToGive)
{
    HostsimUser user;
    if (TestRunsAsRoot()) {
        std::string why;
        const std::optional<SystemUser> nobody = Nobody(why);
        if (!nobody || !user.RunAs(*nobody, why))
            GTEST_SKIP() << "the tests run as root, whose entry in the user database has a home, and " << why;
    }
    std::error_code ec;
    if (fs::is_directory(DatabaseHome(user), ec))
        GTEST_SKIP() << "the user hostsim runs as has a home folder in the user database";
    // The scene where the user may read it, wherever the sources lie.
    const fs::path scene = user.Folder() / "cube.obj";
    fs::copy_file(Cube(), scene);
    // `env -u HOME` after the user's own HOME=: the last word on HOME is the case's.
    const SeparateOutput run = user.RunApart("import " + Quoted(scene), std::string("env ") + GetParam().home);
    EXPECT_EQ(run.result.exitCode, 2) << run.errors << run.result.output;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_EQ(run.errors.rfind("hostsim: no home folder for the data and the preferences: HOME is not set, and the "
                               "user database gives ",
                               0),
              0u)
        << run.errors;
    EXPECT_NE(run.errors.find("; set HOME, or give --data and --prefs\n"), std::string::npos) << run.errors;
    EXPECT_TRUE(fs::is_empty(user.Tmp())) << "something was made in the temporary folder";
}

INSTANTIATE_TEST_SUITE_P(Cases, HostsimWithoutHome, testing::ValuesIn(noHomeCases),
                         [](const auto& info) { return std::string(info.param.what); });

// Sets an environment variable for the test's own process, or unsets it, and puts it back.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name(name)
    {
        if (const char* old = std::getenv(name))
            previous = old;
        value == nullptr ? unsetenv(name) : setenv(name, value, 1);
    }
    ~EnvironmentVariable() { previous ? setenv(name, previous->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> previous;
};

TEST(HostsimFoldersWithoutHome, LieInTheHomeOfTheUserDatabase)
{
    HostsimUser user;
    const fs::path home = DatabaseHome(user);
    std::error_code ec;
    if (!fs::is_directory(home, ec))
        GTEST_SKIP() << "the test's user has no home folder in the user database";
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        EnvironmentVariable homeVariable("HOME", value);
        EnvironmentVariable data("XDG_DATA_HOME", nullptr);
        EnvironmentVariable config("XDG_CONFIG_HOME", nullptr);
        EXPECT_EQ(sim::HostDataFolder(), home / ".local" / "share" / "hostsim");
        EXPECT_EQ(sim::HostConfigFolder(), home / ".config" / "hostsim");
    }
}

// Preferences that cannot be saved, here under a file, are a warning; the run goes on.
TEST(HostsimPreferences, ThatCannotBeSavedAreAWarning)
{
    HostsimUser user;
    const fs::path file = qbtest::WriteFile(user.Folder() / "a-file", "not a folder\n");
    const fs::path script = qbtest::WriteFile(user.Folder() / "script.json", R"([{"do": "menu", "item": 1}])");
    const SeparateOutput run = user.RunApart("run " + Quoted(qbtest::TestAddOnPath("HostTestAddOn")) + " --script " +
                                             Quoted(script) + " --prefs " + Quoted(file / "prefs"));
    EXPECT_EQ(run.result.exitCode, 0) << run.errors << run.result.output;
    EXPECT_EQ(run.errors, "hostsim: warning: the preferences of Host Test Add-On cannot be saved: " +
                              (file / "prefs").string() + ": the folder cannot be made: Not a directory\n");
}

// A folder where the add-on's preferences file should be: a warning, and the import goes on from
// the defaults; no reader's exception reaches the user.
TEST(HostsimPreferences, ThatCannotBeReadAreAWarningAndTheImportStartsFromTheDefaults)
{
    HostsimUser user;
    const fs::path prefs = user.Folder() / "prefs";
    const qbtest::ProgramResult first = user.Run("import " + Quoted(Cube()) + " --prefs " + Quoted(prefs));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::vector<fs::path> saved;
    for (const fs::directory_entry& entry : fs::directory_iterator(prefs))
        saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u) << "the import saved no preferences, or more than one file";
    fs::remove(saved[0]);
    fs::create_directories(saved[0] / "inside");
    const SeparateOutput run = user.RunApart("import " + Quoted(Cube()) + " --prefs " + Quoted(prefs) + " --library " +
                                             Quoted(user.Folder() / "library"));
    EXPECT_EQ(run.result.exitCode, 0) << run.errors << run.result.output;
    EXPECT_NE(run.errors.find(" cannot be read, so the defaults are used: " + saved[0].string() +
                              ": is a folder, not a preferences file\n"),
              std::string::npos)
        << run.errors;
    EXPECT_EQ(run.errors.find("basic_filebuf"), std::string::npos) << run.errors;
    EXPECT_EQ(run.result.output.find("basic_filebuf"), std::string::npos) << run.result.output;
}

TEST(HostsimLibraryOption, MakesNoLibraryInTheDataFolder)
{
    HostsimUser user;
    const qbtest::ProgramResult run =
        user.Run("import " + Quoted(Cube()) + " --library " + Quoted(user.Folder() / "library"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(fs::exists(user.Home() / ".local" / "share" / "hostsim" / "Embedded Library"));
    EXPECT_FALSE(fs::is_empty(user.Folder() / "library"));
}

}  // namespace
}  // namespace clitest
