// What `hostsim import` answers: 0 only when a library part was saved; 1 when the import showed an
// error alert or saved nothing. Paths that are no scene file (a pipe, a device) are refused before
// the reader is started, with the reading's report lines before the alert, and nothing here ends
// hostsim by a signal or keeps it waiting. (A folder hostsim refuses itself: host/tests/cli.)
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "CasePrinting.hpp"
#include "FbxBinaryRecords.hpp"
#include "ProgramRun.hpp"
#include "QbTesting.hpp"
#include "WriterTesting.hpp"

namespace {

using qbtest::PrintTo;

namespace fs = std::filesystem;

struct ImportCase {
    const char* name;
    int exitCode;
    const char* says;  // a line the run must print
    bool readFails;    // the reading's error lines come before the alert
};

// Makes the scene of each case in the folder and answers its path.
fs::path MakeScene(const std::string& name, const fs::path& folder)
{
    if (name == "Cube" || name == "DialogCancelled")
        return writertest::ExampleScenes / "cube.obj";
    if (name == "Pipe") {
        mkfifo((folder / "pipe.obj").c_str(), 0600);
        return folder / "pipe.obj";
    }
    if (name == "NullDevice" || name == "EndlessDevice") {
        fs::create_symlink(name == "NullDevice" ? "/dev/null" : "/dev/zero", folder / "device.obj");
        return folder / "device.obj";
    }
    if (name == "LinesOnly")
        return qbtest::WriteFile(folder / "wire.obj", "o Wire\nv 0 0 0\nv 1 0 0\nv 1 1 0\nl 1 2 3 1\n");
    if (name == "EmptyFile")
        return qbtest::WriteFile(folder / "empty.fbx", "");
    // Big-endian binary FBX headers, of a version the library would read and of an old one.
    if (name == "BigEndianFbx" || name == "OldBigEndianFbx")
        return qbtest::WriteFile(folder / "big.fbx", fixtures::fbxbinary::header(name == "BigEndianFbx" ? 7400 : 6100, true));
    // A binary FBX header with a version of all ones and nothing after it.
    static constexpr char damagedHeader[] = "Kaydara FBX Binary  \0\x1a\0\xff\xff\xff\xff";
    return qbtest::WriteFile(folder / "noise.fbx", std::string(damagedHeader, sizeof damagedHeader - 1));
}

const ImportCase importCases[] = {
    {"Cube", 0, "Import was SUCCESSFUL", false},
    {"DialogCancelled", 1, "the import saved no library part", false},
    {"Pipe", 1, "Can not read the file", true},
    {"NullDevice", 1, "Can not read the file", true},
    {"EndlessDevice", 1, "Can not read the file", true},
    {"LinesOnly", 1, "No mesh could be imported from the file.", false},
    {"EmptyFile", 1, "Can not read the file", true},
    {"DamagedFbx", 1, "Can not read the file", true},
    // The library reads no big-endian file; the report line gives the file's own version.
    {"BigEndianFbx", 1, "Error returned: The file is a big-endian binary FBX file of version 7.4.0", true},
    {"OldBigEndianFbx", 1, "big.fbx is 6.1.0\n", true},
};

class ImportOutcome : public testing::TestWithParam<ImportCase> {};

TEST_P(ImportOutcome, ExitCodeTellsWhetherAPartWasSaved)
{
    const ImportCase& c = GetParam();
    qbtest::TempFolder temp;
    const fs::path scene = MakeScene(c.name, temp.Path());
    std::string script;
    if (std::string(c.name) == "DialogCancelled")
        script = " --script " + qbtest::WriteFile(temp / "cancel.json", R"([{"do": "cancel"}])").string();
    // The time limit only keeps a hanging run from stalling the suite; none of these should need it.
    auto result = qbtest::RunProgram("timeout -s KILL 120 " + std::string(HOSTSIM_EXE) + " import '" + scene.string() +
                                         "' --library '" + (temp / "library").string() + "' --prefs '" +
                                         (temp / "prefs").string() + "' --data '" + (temp / "data").string() + "'" +
                                         script,
                                     temp.Path());
    EXPECT_FALSE(result.signalled) << result.output;
    EXPECT_EQ(result.exitCode, c.exitCode) << result.output;
    EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
    const size_t init = result.output.find("[report] Scenova - *** Init with file:" + scene.string() + "\n");
    EXPECT_NE(init, std::string::npos) << result.output;
    const size_t failed = result.output.find("[report] Scenova - ERROR: Call to FbxImporter::", init);
    const size_t error = result.output.find("[report] Scenova - ERROR: Error returned: ", failed);
    const size_t alert = result.output.find("[alert] Scenova - ERROR: Can not read the file.", error);
    EXPECT_EQ(failed != std::string::npos && error != std::string::npos && alert != std::string::npos, c.readFails)
        << result.output;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ImportOutcome, testing::ValuesIn(importCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
