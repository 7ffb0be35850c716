// Where hostsim keeps what a user makes: the data folder (the embedded library, the add-ons' data)
// and the preferences outlive the run, in the user's folders of the XDG base-directory variables;
// only the host's temporary folder is the run's own and goes with it.
#include <gtest/gtest.h>

#include <set>

#include "CasePrinting.hpp"
#include "HostsimUser.hpp"

namespace clitest {
namespace {

using qbtest::PrintTo;

const std::string partsLine = "[library] parts are saved in ";
const std::string savedLine = "[library] saved part cube in ";

// The acceptance of a first import: with only HOME and TMPDIR set, the part stays where the output
// said, and the next import finds it.
TEST(HostsimFolders, AnImportedPartOutlivesTheRunAndTheNextImportFindsIt)
{
    HostsimUser user;
    const fs::path library = user.Home() / ".local" / "share" / "hostsim" / "Embedded Library";

    qbtest::ProgramResult first = user.Run("import " + Quoted(Cube()));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(FirstLine(first.output), partsLine + library.string()) << first.output;
    const fs::path part = LineAfter(first.output, savedLine);
    ASSERT_FALSE(part.empty()) << first.output;
    EXPECT_EQ(part.string().rfind(library.string() + "/", 0), 0u) << part;
    EXPECT_TRUE(fs::is_regular_file(part / "libpartdata.xml")) << part;
    EXPECT_TRUE(fs::is_regular_file(part / "scripts" / "3d.gdl")) << part;
    EXPECT_TRUE(fs::is_directory(user.Home() / ".config" / "hostsim" / "preferences"));
    EXPECT_TRUE(fs::is_empty(user.Tmp())) << "the run left its temporary folder behind";

    qbtest::ProgramResult second = user.Run("import " + Quoted(Cube()));
    EXPECT_EQ(second.exitCode, 1) << second.output;  // the dialog went unanswered: no part saved
    EXPECT_NE(second.output.find("[dialog] 3505 \"Scenova - Library Part Exists\" opened"), std::string::npos)
        << second.output;
    EXPECT_TRUE(fs::is_regular_file(part / "libpartdata.xml")) << part;
}

// Where the data and the preferences go, as the test add-on finds its data folder and stores a
// preference block; "@" stands for the test's folder.
struct FolderCase {
    const char* name;
    std::string variables;
    std::string options;
    std::string data;
    std::string prefs;
};

const FolderCase folderCases[] = {
    {"NoVariables", "", "", "@/home/.local/share/hostsim", "@/home/.config/hostsim/preferences"},
    {"BaseDirectoryVariables", "XDG_DATA_HOME=@/data XDG_CONFIG_HOME=@/config", "", "@/data/hostsim",
     "@/config/hostsim/preferences"},
    {"RelativeVariablesCountAsUnset", "XDG_DATA_HOME=data XDG_CONFIG_HOME=config", "",
     "@/home/.local/share/hostsim", "@/home/.config/hostsim/preferences"},
    {"EmptyVariablesCountAsUnset", "XDG_DATA_HOME= XDG_CONFIG_HOME=", "", "@/home/.local/share/hostsim",
     "@/home/.config/hostsim/preferences"},
    {"OptionsOverVariables", "XDG_DATA_HOME=@/data XDG_CONFIG_HOME=@/config", "--data @/given --prefs @/settings",
     "@/given", "@/settings"},
};

class HostsimFolderDefaults : public testing::TestWithParam<FolderCase> {};

TEST_P(HostsimFolderDefaults, FollowTheBaseDirectoryVariables)
{
    HostsimUser user;
    const FolderCase& c = GetParam();
    const fs::path data = InFolder(c.data, user.Folder());
    const fs::path prefs = InFolder(c.prefs, user.Folder());
    const fs::path script = qbtest::WriteFile(user.Folder() / "script.json",
                                              R"([{"do": "menu", "item": 6}, {"do": "menu", "item": 1}])");
    qbtest::ProgramResult result =
        user.Run("run " + Quoted(qbtest::TestAddOnPath("HostTestAddOn")) + " --script " + Quoted(script) + " " +
                     InFolder(c.options, user.Folder()),
                 InFolder(c.variables, user.Folder()));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(FirstLine(result.output), partsLine + (data / "Embedded Library").string()) << result.output;
    EXPECT_EQ(fs::path(LineAfter(result.output, "[report] data folder ")).parent_path(), data / "AddOnData")
        << result.output;
    ASSERT_TRUE(fs::is_directory(prefs)) << prefs;
    EXPECT_FALSE(fs::is_empty(prefs)) << "no preference block stored in " << prefs;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostsimFolderDefaults, testing::ValuesIn(folderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two runs share the data folder but each has a temporary folder of its own, removed when it ends.
TEST(HostsimFolders, TheTemporaryFolderIsTheRunsOwnAndGoesWithIt)
{
    HostsimUser user;
    const fs::path script = qbtest::WriteFile(user.Folder() / "script.json", R"([{"do": "menu", "item": 6}])");
    std::set<std::string> temporaryFolders;
    std::set<std::string> dataFolders;
    for (int run = 0; run < 2; ++run) {
        qbtest::ProgramResult result =
            user.Run("run " + Quoted(qbtest::TestAddOnPath("HostTestAddOn")) + " --script " + Quoted(script));
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const fs::path temporary = LineAfter(result.output, "[report] temporary folder ");
        const fs::path runFolder = *temporary.lexically_relative(user.Tmp()).begin();
        EXPECT_EQ(runFolder.string().rfind("hostsim-run-", 0), 0u) << temporary;
        temporaryFolders.insert(temporary.string());
        dataFolders.insert(LineAfter(result.output, "[report] data folder "));
    }
    EXPECT_EQ(temporaryFolders.size(), 2u);
    EXPECT_EQ(dataFolders.size(), 1u);
    EXPECT_TRUE(fs::is_empty(user.Tmp())) << "a run left its folder behind";
}

}  // namespace
}  // namespace clitest
