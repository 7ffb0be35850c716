// Two imports at once into one library folder, each a hostsim of its own: every part saved is whole
// and shows its own scene's pictures, and an import that ends SUCCESSFUL has its part on disk.
#include <array>
#include <thread>

#include <gtest/gtest.h>

#include "GdlReader.hpp"
#include "ProgramRun.hpp"
#include "SceneFixtures.hpp"
#include "WriterTesting.hpp"

namespace {

using namespace writertest;

constexpr int rounds = 20;

// An OBJ scene "name.obj" in its own folder whose one material's texture is crate.png there,
// holding `picture`.
fs::path sceneNamingCrate(const fs::path& folder, const std::string& name, const std::string& picture)
{
    qbtest::WriteFile(folder / "crate.png", picture);
    fixtures::Material material{"Crate"};
    material.texture = "crate.png";
    const fixtures::Scene scene = fixtures::singleModel(fixtures::cube(), {material});
    fixtures::write(folder, name + ".mtl", fixtures::mtl(scene));
    return fixtures::write(folder, name + ".obj", fixtures::obj(scene, name + ".mtl"));
}

// `hostsim import` of the scene into the library, the import dialog closed with OK after
// "Put in sub-folder" was turned off (or on the default settings); each run keeps its preferences,
// data and output apart.
qbtest::ProgramResult importInto(const fs::path& library, const fs::path& scene, const fs::path& own,
                                 bool putInSubFolder = false)
{
    const fs::path script = qbtest::WriteFile(own / "script.json", putInSubFolder ? R"([{"do": "ok"}])"
                                                                                  : R"([{"do": "setItem", "dialog": 3500, "item": 3, "value": 0},
                                                                       {"do": "ok"}])");
    return qbtest::RunProgram("timeout -s KILL 120 " + std::string(HOSTSIM_EXE) + " import '" + scene.string() +
                                  "' --library '" + library.string() + "' --script '" + script.string() + "' --prefs '" +
                                  (own / "prefs").string() + "' --data '" + (own / "data").string() + "'",
                              own);
}

// The part in the library folder is whole and its texture definition names a file there that
// holds the picture.
void expectWholePartShowing(const fs::path& folder, const std::string& part, const std::string& picture)
{
    SCOPED_TRACE(part);
    for (const char* file : {"libpartdata.xml", "paramlist.xml", "scripts/1d.gdl", "scripts/2d.gdl", "scripts/3d.gdl"})
        EXPECT_TRUE(fs::is_regular_file(folder / part / file)) << file;
    const gdltest::readScript read = gdltest::readGdl3D(readFile(folder / part / "scripts" / "3d.gdl"));
    ASSERT_EQ(read.textures.size(), 1u);
    EXPECT_EQ(readFile(folder / read.textures[0].file), picture) << read.textures[0].file;
}

enum class scenes {
    twoScenesOneTextureName,  // two scenes of their own names whose textures share a name
    oneSceneTwice,            // both import one scene (one part name)
    twoScenesOneFileName,     // two scenes in folders of their own under one file name (one part name)
};

struct arrangement {
    const char* name;
    scenes imported;
    bool putInSubFolder;
};

bool showedAlert(const qbtest::ProgramResult& result, const std::string& alert)
{
    return result.output.find("[alert] " + alert) != std::string::npos;
}

class ConcurrentImports : public testing::TestWithParam<arrangement> {};

TEST_P(ConcurrentImports, EveryPartIsWholeAndShowsItsOwnPictures)
{
    const arrangement& a = GetParam();
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        qbtest::TempFolder temp;
        const fs::path library = temp.Path() / "library";
        const bool sameScene = a.imported == scenes::oneSceneTwice;
        const std::array<std::string, 2> names = {"left", a.imported == scenes::twoScenesOneTextureName ? "right" : "left"};
        const std::array<std::string, 2> pictures = {pngImage() + "left", pngImage() + "right"};
        std::array<fs::path, 2> sceneFiles;
        for (size_t i = 0; i < 2; ++i)
            sceneFiles[i] = sameScene && i == 1 ? sceneFiles[0]
                                                : sceneNamingCrate(temp.Path() / ("scene" + std::to_string(i)), names[i], pictures[i]);

        std::array<qbtest::ProgramResult, 2> results;
        std::thread other([&] { results[1] = importInto(library, sceneFiles[1], temp.Path() / "run1", a.putInSubFolder); });
        results[0] = importInto(library, sceneFiles[0], temp.Path() / "run0", a.putInSubFolder);
        other.join();

        const fs::path folder = library / "Scenova";
        if (a.imported == scenes::twoScenesOneFileName) {
            // One part of that name is saved; the other import either finds it and asks, or finds
            // its place taken when it saves and ends with the writer's error alert.
            const int saved = int(results[0].exitCode == 0) + int(results[1].exitCode == 0);
            ASSERT_EQ(saved, 1) << results[0].output << results[1].output;
            const size_t winner = results[0].exitCode == 0 ? 0 : 1;
            const qbtest::ProgramResult& loser = results[1 - winner];
            EXPECT_TRUE(showedAlert(results[winner], "Scenova: Import was SUCCESSFUL")) << results[winner].output;
            EXPECT_FALSE(showedAlert(loser, "Scenova: Import was SUCCESSFUL")) << loser.output;
            EXPECT_TRUE(showedAlert(loser, "Scenova - ERROR: Importer was not able to create the new Library object") ||
                        loser.output.find("[dialog] 3505 \"Scenova - Library Part Exists\" opened") != std::string::npos)
                << loser.output;
            expectWholePartShowing(a.putInSubFolder ? folder / "left" : folder, "left", pictures[winner]);
            continue;
        }
        if (sameScene) {
            // The second to find the part asks whether to overwrite it; unanswered, that ends its import.
            EXPECT_TRUE(results[0].exitCode == 0 || results[1].exitCode == 0)
                << results[0].output << results[1].output;
            expectWholePartShowing(folder, "left", pictures[0]);
            continue;
        }
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(results[i].exitCode, 0) << results[i].output;
            expectWholePartShowing(folder, names[i], pictures[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Arrangements, ConcurrentImports,
                         testing::Values(arrangement{"TwoScenesOneTextureName", scenes::twoScenesOneTextureName, false},
                                         arrangement{"OneSceneTwice", scenes::oneSceneTwice, false},
                                         arrangement{"TwoScenesOneFileName", scenes::twoScenesOneFileName, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
