// What a user may type that names something hostsim cannot use: each ends with one line on
// standard error that names the path and the reason, exit 2 (the command line names something that
// is not there, is no file, or cannot be read) or 3 (no such add-on), never an abort; nothing is
// imported, and the run's temporary folder is gone.
#include <gtest/gtest.h>

#include <algorithm>

#include "CasePrinting.hpp"
#include "HostsimUser.hpp"

namespace clitest {
namespace {

using qbtest::PrintTo;

// Sets up the case's files in the test's folder.
using Preparation = void (*)(const fs::path& folder);

struct CommandLineCase {
    const char* what;
    std::string arguments;  // "@" stands for the test's folder, "CUBE" for the bundled cube
    std::string variables;
    Preparation prepare;
    bool needsPermissions;  // a folder or file the user may not read: run without root's power over them
    int exitCode;
    std::string says;  // what the one line on standard error holds
};

const std::string name300(300, 'a');
const std::string pathBeyond4096 = [] {
    std::string path;
    for (int part = 0; part < 25; ++part)
        path += std::string(200, 'd') + "/";
    return path + "x.obj";
}();

void Nothing(const fs::path&) {}

void SceneFolders(const fs::path& folder)
{
    fs::create_directories(folder / "dir.obj");
    fs::create_directories(folder / "models" / "OBJ");
    fs::create_directories(folder / "project.json");
    qbtest::WriteFile(folder / "a-file", "not a folder\n");
    qbtest::WriteFile(folder / "button7.json", R"([{"do": "alert", "button": 7}])");
}

// A folder that no one but its owner (root) may read or search, holding a scene and an add-on.
void UnreadableFolder(const fs::path& folder)
{
    fs::create_directories(folder / "secret");
    fs::copy_file(Cube(), folder / "secret" / "cube.obj");
    fs::copy_file(qbtest::TestAddOnPath("HostTestAddOn"), folder / "secret" / "HostTestAddOn.so");
    fs::permissions(folder / "secret", fs::perms::none);
}

void UnreadableScene(const fs::path& folder)
{
    fs::copy_file(Cube(), folder / "locked.obj");
    fs::permissions(folder / "locked.obj", fs::perms::none);
}

// An add-on folder as `scripts/demo.sh` leaves it, with Scenova alone (any add-on's file stands in).
void ScenovaAlone(const fs::path& folder)
{
    fs::create_directories(folder / "addons");
    fs::create_symlink(qbtest::TestAddOnPath("HostTestAddOn"), folder / "addons" / "Scenova.so");
}

void TwoAddOns(const fs::path& folder)
{
    ScenovaAlone(folder);
    fs::create_symlink(qbtest::TestAddOnPath("HostTestAddOn"), folder / "addons" / "Eavesline.so");
}

const CommandLineCase commandLineCases[] = {
    {"EmptySceneName", "import ''", "", Nothing, false, 2, "hostsim: '' (an empty name): no such scene file"},
    {"MissingScene", "import nosuch.obj", "", Nothing, false, 2, "hostsim: nosuch.obj: no such scene file"},
    {"SceneNameOf300Characters", "import " + name300 + ".obj", "", Nothing, false, 2,
     "hostsim: " + name300 + ".obj: the scene file cannot be read: File name too long"},
    {"ScenePathBeyond4096Bytes", "import " + pathBeyond4096, "", Nothing, false, 2,
     "hostsim: " + pathBeyond4096 + ": the scene file cannot be read: File name too long"},
    {"FolderNamedLikeAScene", "import dir.obj", "", SceneFolders, false, 2,
     "hostsim: dir.obj: is a folder, not a scene file"},
    {"FolderOfModels", "import models/OBJ", "", SceneFolders, false, 2,
     "hostsim: models/OBJ: is a folder, not a scene file"},
    {"SceneInAFolderTheUserMayNotRead", "import secret/cube.obj", "", UnreadableFolder, true, 2,
     "hostsim: secret/cube.obj: the scene file cannot be read: Permission denied"},
    {"SceneTheUserMayNotRead", "import locked.obj", "", UnreadableScene, true, 2,
     "hostsim: locked.obj: the scene file cannot be read: Permission denied"},
    {"NoSuchTemporaryFolder", "import CUBE --library @/L", "TMPDIR=/no/such/folder", Nothing, false, 2,
     "hostsim: /no/such/folder: no folder for the run can be made in the temporary folder (TMPDIR): No such "
     "file or directory"},
    {"TemporaryFolderNameOf300Characters", "import CUBE --library @/L", "TMPDIR=@/" + name300, Nothing, false, 2,
     "hostsim: @/" + name300 + ": no folder for the run can be made in the temporary folder (TMPDIR): File name too "
     "long"},
    {"ScriptIsAFolder", "import CUBE --library @/L --script dir.obj", "", SceneFolders, false, 2,
     "hostsim: dir.obj: is a folder, not a script"},
    {"ProjectIsAFolder", "run @/addons/Scenova.so --project project.json", "", [](const fs::path& folder) {
         SceneFolders(folder);
         ScenovaAlone(folder);
     },
     false, 2, "hostsim: project.json: is a folder, not a project file"},
    {"OutInAMissingFolder", "run @/addons/Scenova.so --out no/such/project.json", "", ScenovaAlone, false, 2,
     "hostsim: no/such: no such folder for the project file"},
    {"LibraryIsAFile", "import CUBE --library a-file", "", SceneFolders, false, 2,
     "hostsim: a-file: is no folder, so no library folder"},
    {"DataIsAFile", "import CUBE --library @/L --data a-file", "", SceneFolders, false, 2,
     "hostsim: a-file: is no folder, so no data folder"},
    // A value the script's reader knows the range of stops the import before it begins.
    {"AlertButtonSeven", "import CUBE --library @/L --script button7.json", "", SceneFolders, false, 2,
     "hostsim: button7.json: malformed script: action 1: \"alert\": \"button\": an alert has buttons 1 to 3, not 7"},
    {"AddOnFileInAFolderTheUserMayNotRead", "run secret/HostTestAddOn.so", "", UnreadableFolder, true, 2,
     "hostsim: secret/HostTestAddOn.so: the add-on file cannot be read: Permission denied"},
    {"AddOnFolderTheUserMayNotRead", "run HostTestAddOn --addons secret", "", UnreadableFolder, true, 3,
     "hostsim: no add-on \"HostTestAddOn\": the add-on folder secret cannot be read: Permission denied"},
    {"AddOnNameOf300Characters", "run " + name300, "", Nothing, false, 3,
     "hostsim: no add-on \"" + name300 + "\" in " QB_ADDON_DIR " (File name too long); the add-ons there: "},
    {"NoSuchAddOn", "run NoSuchAddOn", "", Nothing, false, 3,
     "hostsim: no add-on \"NoSuchAddOn\" in " QB_ADDON_DIR "; the add-ons there: "},
    {"AddOnNameInOtherCase", "run eavesline --addons addons", "", TwoAddOns, false, 3,
     "hostsim: no add-on \"eavesline\" in addons; the add-ons there: Eavesline, Scenova; did you mean Eavesline?"},
    {"AddOnNotBuilt", "run Eavesline --addons addons", "", ScenovaAlone, false, 3,
     "hostsim: no add-on \"Eavesline\" in addons; the add-ons there: Scenova"},
    {"EmptyAddOnFolder", "run Eavesline --addons models", "", SceneFolders, false, 3,
     "hostsim: no add-on \"Eavesline\" in models; the folder holds no add-on"},
};

// The case's text with "@" for the test's folder and "CUBE" for the bundled cube.
std::string InCase(const std::string& text, const fs::path& folder)
{
    std::string result = InFolder(text, folder);
    if (const size_t at = result.find("CUBE"); at != std::string::npos)
        result.replace(at, 4, Quoted(Cube()));
    return result;
}

// Gives the owner back what the case took away, so that the test's folder can be removed.
void GiveBack(const fs::path& folder)
{
    std::error_code ignored;
    fs::permissions(folder / "secret", fs::perms::owner_all, ignored);
    fs::permissions(folder / "locked.obj", fs::perms::owner_read | fs::perms::owner_write, ignored);
}

class HostsimCommandLines : public testing::TestWithParam<CommandLineCase> {};

TEST_P(HostsimCommandLines, EndWithOneLineNamingThePathAndTheReason)
{
    const CommandLineCase& c = GetParam();
    HostsimUser user;
    if (std::string why; c.needsPermissions && !user.RunWithoutPrivileges(why))
        GTEST_SKIP() << why;
    c.prepare(user.Folder());
    const SeparateOutput run = user.RunApart(InCase(c.arguments, user.Folder()), InCase(c.variables, user.Folder()));
    GiveBack(user.Folder());

    EXPECT_FALSE(run.result.signalled) << run.errors;
    EXPECT_EQ(run.result.exitCode, c.exitCode) << run.errors << run.result.output;
    EXPECT_EQ(run.errors.find(InCase(c.says, user.Folder())), 0u) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_EQ(run.result.output, "") << "the run began";
    EXPECT_FALSE(fs::exists(user.Folder() / "L" / "Scenova")) << "a part was imported";
    EXPECT_TRUE(fs::is_empty(user.Tmp())) << "the run left its temporary folder behind";
}

INSTANTIATE_TEST_SUITE_P(Cases, HostsimCommandLines, testing::ValuesIn(commandLineCases),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace clitest
