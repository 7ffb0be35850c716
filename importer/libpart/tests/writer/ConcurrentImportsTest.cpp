// Two imports at once into one library folder, each a hostsim of its own: every part saved is whole
// and shows its own scene's pictures, an import that ends SUCCESSFUL has its part on disk, also when
// the other import fails.
#include <signal.h>

#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CasePrinting.hpp"
#include "GdlReader.hpp"
#include "ProgramRun.hpp"
#include "SceneFixtures.hpp"
#include "WriterTesting.hpp"

namespace {

using qbtest::PrintTo;
using namespace writertest;

constexpr int rounds = 20;

// An OBJ scene "name.obj" in its own folder whose one material's texture is crate.png there,
// holding `picture`.
fs::path sceneNamingCrate(const fs::path& folder, const std::string& name, const std::string& picture,
                          const fixtures::Mesh& mesh = fixtures::cube())
{
    qbtest::WriteFile(folder / "crate.png", picture);
    fixtures::Material material{"Crate"};
    material.texture = "crate.png";
    const fixtures::Scene scene = fixtures::singleModel(mesh, {material});
    fixtures::write(folder, name + ".mtl", fixtures::mtl(scene));
    return fixtures::write(folder, name + ".obj", fixtures::obj(scene, name + ".mtl"));
}

// A flat grid of n x n squares.
fixtures::Mesh grid(int n)
{
    fixtures::Mesh mesh;
    mesh.name = "Grid";
    for (int row = 0; row <= n; ++row)
        for (int column = 0; column <= n; ++column)
            mesh.points.push_back({double(column), double(row), 0.0});
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const int corner = row * (n + 1) + column;
            mesh.polygons.push_back({corner, corner + 1, corner + n + 2, corner + n + 1});
        }
    }
    return mesh;
}

// `hostsim import` of the scene into the library, the import dialog closed with OK after
// "Put in sub-folder" was turned off (or on the default settings); each run keeps its preferences,
// data and output apart.
std::string importCommand(const fs::path& library, const fs::path& scene, const fs::path& own,
                          bool putInSubFolder = false)
{
    const fs::path script = qbtest::WriteFile(own / "script.json", putInSubFolder ? R"([{"do": "ok"}])"
                                                                                  : R"([{"do": "setItem", "dialog": 3500, "item": 3, "value": 0},
                                                                       {"do": "ok"}])");
    return "timeout -s KILL 120 " + std::string(HOSTSIM_EXE) + " import '" + scene.string() + "' --library '" +
           library.string() + "' --script '" + script.string() + "' --prefs '" + (own / "prefs").string() +
           "' --data '" + (own / "data").string() + "'";
}

qbtest::ProgramResult importInto(const fs::path& library, const fs::path& scene, const fs::path& own,
                                 bool putInSubFolder = false)
{
    return qbtest::RunProgram(importCommand(library, scene, own, putInSubFolder), own);
}

// An import as importInto runs it, in the background, that the test can stop at a moment it
// chooses and let go on later (the time limit runs it in a process group of its own).
class heldImport {
public:
    heldImport(const fs::path& library, const fs::path& scene, const fs::path& own)
    {
        groupFile = own / "group";
        const std::string command =
            "echo $$ > '" + groupFile.string() + "'; exec " + importCommand(library, scene, own);
        run = std::async(std::launch::async, [command, own] { return qbtest::RunProgram(command, own); });
    }
    ~heldImport() { release(); }

    // Stops the import as soon as `ready` answers true; false when the import ended before.
    bool holdWhen(const std::function<bool()>& ready)
    {
        while (run.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
            if (ready()) {
                pid_t found = 0;
                std::ifstream(groupFile) >> found;
                if (found > 0 && ::kill(-found, SIGSTOP) == 0)
                    group = found;
                return group > 0;
            }
        }
        return false;
    }
    void release()
    {
        if (group > 0)
            ::kill(-group, SIGCONT);
        group = 0;
    }
    qbtest::ProgramResult result()
    {
        release();
        return run.get();
    }

private:
    std::future<qbtest::ProgramResult> run;
    fs::path groupFile;
    pid_t group = 0;
};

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

// One import of a large scene whose save fails (a file stands where its part goes) and one of a
// small scene whose texture has the same name and bytes, which runs from start to end while the
// large one is held right after it copied the picture: the small import takes that copy as its
// own, and its part still has it after the large import failed. True when the large import was
// caught after its copy.
bool importBesideAFailingImport(const fs::path& large, const fs::path& small, const std::string& picture)
{
    qbtest::TempFolder temp;
    const fs::path library = temp.Path() / "library";
    const fs::path folder = library / "Scenova";
    qbtest::WriteFile(folder / "large", "where the large part would be saved");

    heldImport failing(library, large, temp.Path() / "run0");
    const bool held = failing.holdWhen([&] { return readFile(folder / "crate.png") == picture; });
    auto saved = std::async(std::launch::async, [&] { return importInto(library, small, temp.Path() / "run1"); });
    // Let go on after a while all the same, should the held import hold what the other waits for.
    saved.wait_for(std::chrono::seconds(30));
    failing.release();
    const qbtest::ProgramResult result = saved.get();
    const qbtest::ProgramResult failed = failing.result();

    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(failed.output.find("Importer was not able to create the new Library object"), std::string::npos)
        << failed.output;
    expectWholePartShowing(folder, "small", picture);
    return held;
}

TEST(ConcurrentImportsWithAFailure, ThePicturesOfTheSavedPartAreAllThere)
{
    constexpr int lanes = 4;  // rounds at once, each in a library of its own
    qbtest::TempFolder scenes;
    const std::string picture = pngImage() + "crate";
    const fs::path large = sceneNamingCrate(scenes.Path() / "large", "large", picture, grid(400));
    const fs::path small = sceneNamingCrate(scenes.Path() / "small", "small", picture);
    std::vector<std::future<int>> running;
    for (int lane = 0; lane < lanes; ++lane) {
        running.push_back(std::async(std::launch::async, [&, lane] {
            int held = 0;
            for (int round = lane; round < rounds; round += lanes) {
                SCOPED_TRACE(round);
                held += importBesideAFailingImport(large, small, picture) ? 1 : 0;
            }
            return held;
        }));
    }
    int held = 0;
    for (auto& lane : running)
        held += lane.get();
    EXPECT_GT(held, 0);  // the large import was caught after its copy
}

INSTANTIATE_TEST_SUITE_P(Arrangements, ConcurrentImports,
                         testing::Values(arrangement{"TwoScenesOneTextureName", scenes::twoScenesOneTextureName, false},
                                         arrangement{"OneSceneTwice", scenes::oneSceneTwice, false},
                                         arrangement{"TwoScenesOneFileName", scenes::twoScenesOneFileName, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
