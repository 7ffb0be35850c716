// `hostsim import` of a file that no add-on imports is a usage error, as a missing scene file is:
// exit 2, naming the file and the types the loaded add-ons registered, before anything runs.
#include <gtest/gtest.h>

#include <vector>

#include "CasePrinting.hpp"
#include "HostsimUser.hpp"

namespace clitest {
namespace {

using qbtest::PrintTo;

struct FileTypeCase {
    const char* name;
    const char* file;
    bool testAddOnAsScenova;  // the add-on folder holds the host's test add-on under Scenova's name
    std::vector<std::string> named;
    std::vector<std::string> notNamed;
};

const std::vector<std::string> scenovaTypes = {".fbx (Scenova - Autodesk FBX)", ".obj (Scenova - Alias OBJ)",
                                               ".3ds (Scenova - 3D Studio 3DS)", ".dae (Scenova - Collada DAE)"};

const FileTypeCase fileTypeCases[] = {
    {"TextFile", "notes.txt", false, scenovaTypes, {}},
    {"NoExtension", "notes", false, scenovaTypes, {}},
    {"TypesOfTheLoadedAddOn", "notes.txt", true, {".qbt"}, {".fbx", ".obj"}},
};

class HostsimFileTypes : public testing::TestWithParam<FileTypeCase> {};

TEST_P(HostsimFileTypes, AFileNoAddOnImportsIsAUsageErrorNamingTheTypes)
{
    HostsimUser user;
    const FileTypeCase& c = GetParam();
    const fs::path file = qbtest::WriteFile(user.Folder() / c.file, "a line of notes\n");
    std::string arguments = "import " + Quoted(file);
    if (c.testAddOnAsScenova) {
        fs::create_directories(user.Folder() / "addons");
        fs::create_symlink(qbtest::TestAddOnPath("HostTestAddOn"), user.Folder() / "addons" / "Scenova.so");
        arguments += " --addons " + Quoted(user.Folder() / "addons");
    }
    qbtest::ProgramResult result = user.Run(arguments);
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find("hostsim: " + file.string() + ": no add-on imports this type of file; the types "
                                 "that can be imported: "),
              std::string::npos)
        << result.output;
    for (const std::string& type : c.named)
        EXPECT_NE(result.output.find(type), std::string::npos) << type << "\n" << result.output;
    for (const std::string& type : c.notNamed)
        EXPECT_EQ(result.output.find(type), std::string::npos) << type << "\n" << result.output;
    EXPECT_EQ(result.output.find("[script fault]"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("[library]"), std::string::npos) << "the run went on: " << result.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostsimFileTypes, testing::ValuesIn(fileTypeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene file of a registered type whose extension is written in capitals is imported.
TEST(HostsimFileTypesOfScenes, AnExtensionInCapitalsIsImported)
{
    HostsimUser user;
    const fs::path scene = user.Folder() / "CUBE.OBJ";
    fs::copy_file(Cube(), scene);
    fs::copy_file(Cube().replace_extension(".mtl"), user.Folder() / "cube.mtl");
    qbtest::ProgramResult result = user.Run("import " + Quoted(scene) + " --data " + Quoted(user.Folder() / "data"));
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

}  // namespace
}  // namespace clitest
