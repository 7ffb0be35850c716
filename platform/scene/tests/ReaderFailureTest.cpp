// Files the reader cannot read fail to open with the library's (or the reader's) text, and never
// crash it.
#include <gtest/gtest.h>

#include "CasePrinting.hpp"
#include "QbTesting.hpp"
#include "ReaderTesting.hpp"
#include "SceneFixtures.hpp"

namespace {

using qbtest::PrintTo;

// Keeps the first `share` of the bytes, rounded down by the size_t conversion. For example, 1000
// bytes with 0.6 keeps 600; empty content stays empty.
std::string truncated(const std::string& content, double share) { return content.substr(0, size_t(double(content.size()) * share)); }

// `file` is the name written, and its extension picks the format the reader tries; `code` is the
// status the failed open must report.
struct DamagedCase {
    const char* name;
    const char* file;
    std::string content;
    FbxStatus::EStatusCode code;
};

class DamagedFiles : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFiles, FailToOpenWithAText)
{
    qbtest::TempFolder folder;
    TestScene t;
    const ReadResult read = readInto(t, fixtures::write(folder.Path(), GetParam().file, GetParam().content));
    EXPECT_FALSE(read.opened);
    EXPECT_EQ(read.code, GetParam().code);
    EXPECT_FALSE(read.error.empty());
    // The root node having no children shows the failed read added nothing to the scene.
    EXPECT_EQ(t.scene->GetRootNode()->GetChildCount(), 0);
}

std::vector<DamagedCase> damagedCases()
{
    const fixtures::Scene cube = fixtures::singleModel(fixtures::cube());
    fixtures::Scene old = cube;
    // This copy differs from the cube only in its FBX version, so the eInvalidFileVersion it
    // expects comes from the version alone and not from damage.
    old.fbx.version = 6100;
    return {
        {"EmptyObj", "empty.obj", "", FbxStatus::eInvalidFile},
        {"EmptyFbx", "empty.fbx", "", FbxStatus::eInvalidFile},
        {"EmptyDae", "empty.dae", "", FbxStatus::eInvalidFile},
        {"Empty3ds", "empty.3ds", "", FbxStatus::eInvalidFile},
        {"RandomObj", "noise.obj", fixtures::noise(4000), FbxStatus::eInvalidFile},
        {"RandomFbx", "noise.fbx", fixtures::noise(4000), FbxStatus::eInvalidFile},
        {"RandomDae", "noise.dae", fixtures::noise(4000), FbxStatus::eInvalidFile},
        {"Random3ds", "noise.3ds", fixtures::noise(4000), FbxStatus::eInvalidFile},
        {"TruncatedFbx", "cut.fbx", truncated(fixtures::fbxAscii(cube), 0.6), FbxStatus::eInvalidFile},
        {"TruncatedDae", "cut.dae", truncated(fixtures::dae(cube), 0.6), FbxStatus::eInvalidFile},
        {"Truncated3ds", "cut.3ds", truncated(fixtures::threeDs(cube), 0.6), FbxStatus::eInvalidFile},
        {"UnknownExtension", "cube.ply", fixtures::obj(cube), FbxStatus::eInvalidFile},
        {"NoExtension", "cube", fixtures::obj(cube), FbxStatus::eInvalidFile},
        {"ColladaNamedObj", "cube.obj", fixtures::dae(cube), FbxStatus::eInvalidFile},
        {"OldFbx", "old.fbx", fixtures::fbxAscii(old), FbxStatus::eInvalidFileVersion},
    };
}

// Each case is named by its `name` field, such as Files/DamagedFiles.FailToOpenWithAText/EmptyObj.
INSTANTIATE_TEST_SUITE_P(Files, DamagedFiles, ::testing::ValuesIn(damagedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// No status code is checked here, only that the open fails and that the error text is not empty.
TEST(ReaderFailure, AMissingFileFailsToOpen)
{
    qbtest::TempFolder folder;
    TestScene t;
    const ReadResult read = readInto(t, folder.Path() / "missing.fbx");
    EXPECT_FALSE(read.opened);
    EXPECT_FALSE(read.error.empty());
}

// The file fails to open, yet the importer still reports it as FBX and splits version 6100 into
// major 6 and minor 1.
TEST(ReaderFailure, AnOldFbxStillTellsItsVersion)
{
    qbtest::TempFolder folder;
    fixtures::Scene old = fixtures::singleModel(fixtures::cube());
    old.fbx.version = 6100;
    TestScene t;
    const ReadResult read = readInto(t, fixtures::write(folder.Path(), "old.fbx", fixtures::fbxAscii(old)));
    EXPECT_TRUE(read.isFbx);
    EXPECT_EQ(read.version[0], 6);
    EXPECT_EQ(read.version[1], 1);
}

}  // namespace
