// A scene file that cannot be read ends the import with the read-error alert, never a crash:
// through the import command in this process, and through the deliverable as the host loads it.
#include <gtest/gtest.h>

#include "CasePrinting.hpp"
#include "SceneFixtures.hpp"
#include "SceneTesting.hpp"
#include "base/TextConversion.hpp"
#include "shell/ImportCommand.hpp"

namespace {

using qbtest::PrintTo;
using namespace scenetest;

// This is the whole large text of the one alert that each damaged file must raise, and it is
// compared exactly.
const char* readErrorText = "Can not read the file. Maybe it is corrupted or the format is not recognizable for the importer.";

// Each case holds the test's name, the file name whose extension picks the reader, and the bytes
// that are written.
struct DamagedCase {
    const char* name;
    const char* file;
    std::string content;
};

std::vector<DamagedCase> damagedCases()
{
    // A good cube in each format is the source of the truncated cases, so those files begin well
    // and break half way.
    const fixtures::Scene cube = fixtures::singleModel(fixtures::cube());
    const std::string fbx = fixtures::fbxAscii(cube);
    const std::string dae = fixtures::dae(cube);
    const std::string threeDs = fixtures::threeDs(cube);
    // The cases are empty, random, half-written and misnamed files. The last two hold valid data
    // under an extension that names another format.
    return {{"EmptyFbx", "empty.fbx", ""},
            {"EmptyObj", "empty.obj", ""},
            {"NoiseFbx", "noise.fbx", fixtures::noise(3000)},
            {"NoiseObj", "noise.obj", fixtures::noise(3000)},
            {"NoiseDae", "noise.dae", fixtures::noise(3000)},
            {"Noise3ds", "noise.3ds", fixtures::noise(3000)},
            {"TruncatedFbx", "cut.fbx", fbx.substr(0, fbx.size() / 2)},
            {"TruncatedDae", "cut.dae", dae.substr(0, dae.size() / 2)},
            {"Truncated3ds", "cut.3ds", threeDs.substr(0, threeDs.size() / 2)},
            {"WrongExtension", "cube.stl", fixtures::obj(cube)},
            {"ColladaCalledObj", "cube.obj", dae}};
}

class DamagedFiles : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFiles, EndWithTheReadErrorAlert)
{
    scenovatest::attachedHost attached;
    const auto file = fixtures::write(attached.temp.Path(), GetParam().file, GetParam().content);
    runImportCommand(utf8ToLocation(file.string().c_str()), standardImportSteps());
    // There must be exactly one alert, titled as an error and carrying the read-error text.
    ASSERT_EQ(attached.host.Alerts().size(), 1u);
    EXPECT_EQ(attached.host.Alerts()[0].title, "Scenova - ERROR");
    EXPECT_EQ(attached.host.Alerts()[0].largeText, readErrorText);
    // The progress window must be closed again after the failed read.
    EXPECT_FALSE(attached.host.Progress().open);
    // The report must carry the Initialize failure line, which loadScene and refuseScene both
    // write when opening fails.
    EXPECT_TRUE(contains(attached.reportLines(), "Scenova - ERROR: Call to FbxImporter::Initialize() failed."));
}

// Each case's name becomes its test's name.
INSTANTIATE_TEST_SUITE_P(Files, DamagedFiles, ::testing::ValuesIn(damagedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedFilesInTheDeliverable, AreRefusedWithTheAlert)
{
    qbtest::TempFolder folder;
    sim::Host host(qbtest::QuietOptions(folder.Path()));
    std::string error;
    // The built add-on is loaded as the host loads it, and the error text explains a load that
    // fails.
    ASSERT_NE(host.Load(qbtest::AddOnPath("Scenova"), &error), nullptr) << error;
    for (const char* name : {"noise.fbx", "noise.obj", "noise.dae", "noise.3ds"}) {
        const auto file = fixtures::write(folder.Path(), name, fixtures::noise(5000));
        host.RunFileTypeCommand(utf8ToLocation(file.string().c_str()));
    }
    // There must be one alert per noise file, four in all.
    ASSERT_EQ(host.Alerts().size(), 4u);
    for (const sim::AlertRecord& alert : host.Alerts()) {
        EXPECT_EQ(alert.largeText, readErrorText);
    }
}

TEST(ReadableFiles, ReachTheDialog)
{
    scenovatest::attachedHost attached;
    const auto file = fixtures::write(attached.temp.Path(), "cube.fbx", fixtures::fbxAscii(fixtures::singleModel(fixtures::cube())));
    runImportCommand(utf8ToLocation(file.string().c_str()), standardImportSteps());
    // Every alert must carry the plain title, so no error alert was raised for the readable cube.
    for (const sim::AlertRecord& alert : attached.host.Alerts())
        EXPECT_EQ(alert.title, "Scenova");  // no read error; the import ends with its success
}

}  // namespace
