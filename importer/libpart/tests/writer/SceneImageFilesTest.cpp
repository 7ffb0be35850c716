// The image files an import writes: only inside the scene's folder, the library folder and the
// add-on's data folder, never through a link, and one file for each image the scene carries.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "GdlReader.hpp"
#include "IO/File.hpp"
#include "IO/FileFaults.hpp"
#include "SceneFixtures.hpp"
#include "WriterTesting.hpp"

namespace {

using namespace writertest;
using Names = std::vector<std::string>;

std::string image(const std::string& tag) { return pngImage() + tag; }

// A cube whose one material carries its diffuse image in the file.
fs::path sceneCarrying(const fs::path& folder, const std::string& textureName, const std::string& bytes)
{
    fixtures::Material wood{"Wood"};
    wood.texture = textureName;
    wood.embeddedImage = bytes;
    return fixtures::write(folder, "chair.fbx", fixtures::fbxAscii(fixtures::singleModel(fixtures::cube(), {wood})));
}

// The file the part's texture definition names, in the part's folder.
fs::path definedTexture(deliverableRun& run, const std::string& partName, size_t k = 0)
{
    const fs::path partFolder = run.library / "Scenova" / partName;
    const gdltest::readScript read = gdltest::readGdl3D(readFile(partFolder / partName / "scripts" / "3d.gdl"));
    return k < read.textures.size() ? partFolder / read.textures[k].file : fs::path();
}

enum class linkPlace { insideMediaFolder, mediaFolderItself, libraryTarget, dataMediaFolder };

struct linkCase {
    const char* name;
    linkPlace place;
    bool dangling;           // the link leads to no file; else to an existing one outside
    const char* mediaCopy;   // where the image is taken out to (below the scene's or the data folder)
    const char* libraryCopy;  // the part's texture file
};

TEST(SceneImageFiles, NoFileIsMadeOrChangedThroughALink)
{
    const linkCase cases[] = {
        {"dangling link inside the media folder", linkPlace::insideMediaFolder, true, "scenes/chair.fbm/wood_1.png",
         "wood_1.png"},
        {"link to an existing file inside the media folder", linkPlace::insideMediaFolder, false,
         "scenes/chair.fbm/wood_1.png", "wood_1.png"},
        {"media folder a link to a folder", linkPlace::mediaFolderItself, false, "data/chair.fbm/wood.png", "wood.png"},
        {"link in the library's texture target", linkPlace::libraryTarget, true, "scenes/chair.fbm/wood.png", "wood_1.png"},
        {"link in the data folder's media folder", linkPlace::dataMediaFolder, true, "data/chair.fbm/wood_1.png",
         "wood_1.png"},
    };
    for (const linkCase& c : cases) {
        SCOPED_TRACE(c.name);
        deliverableRun run;
        const fs::path scenes = run.temp.Path() / "scenes";
        const fs::path outside = run.temp.Path() / "outside";
        const fs::path dataFolder = run.host.AddOnDataFolder(*run.addOn) / "Scenova";
        qbtest::WriteFile(outside / "kept.png", "outside");
        const fs::path leadsTo = c.dangling ? outside / "planted.png" : outside / "kept.png";
        const fs::path scene = sceneCarrying(scenes, "wood.png", image("carried"));
        switch (c.place) {
            case linkPlace::insideMediaFolder:
                fs::create_directories(scenes / "chair.fbm");
                fs::create_symlink(leadsTo, scenes / "chair.fbm" / "wood.png");
                break;
            case linkPlace::mediaFolderItself: fs::create_directory_symlink(outside, scenes / "chair.fbm"); break;
            case linkPlace::libraryTarget:
                fs::create_directories(run.library / "Scenova" / "chair");
                fs::create_symlink(leadsTo, run.library / "Scenova" / "chair" / "wood.png");
                break;
            case linkPlace::dataMediaFolder:
                qbtest::WriteFile(scenes / "chair.fbm", "not a folder");
                fs::create_directories(dataFolder / "chair.fbm");
                fs::create_symlink(leadsTo, dataFolder / "chair.fbm" / "wood.png");
                break;
        }
        const std::map<std::string, std::string> outsideBefore = contentsBelow(outside);

        run.import(scene);
        ASSERT_NE(run.part("chair"), nullptr) << ::testing::PrintToString(run.host.Log().lines);
        EXPECT_EQ(contentsBelow(outside), outsideBefore);
        const std::string media = c.mediaCopy;
        const fs::path extracted = media.rfind("data/", 0) == 0 ? dataFolder / media.substr(5) : run.temp.Path() / media;
        EXPECT_EQ(readFile(extracted), image("carried"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(extracted)));
        const fs::path copy = definedTexture(run, "chair");
        EXPECT_EQ(copy.filename().string(), c.libraryCopy);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy))) << copy;
        EXPECT_EQ(readFile(copy), image("carried"));
    }
}

// Five images carried in one file, four of them named same.png (plain or under folders of their
// own) with other bytes: each is taken out into a file of its own, and each material's texture
// definition names its own picture.
TEST(SceneImageFiles, EachImageTheSceneCarriesKeepsItsOwnFile)
{
    const char* names[] = {"same.png", "a/same.png", "b\\same.png", "same.png", "other.png"};
    fixtures::Scene scene = fixtures::singleModel(fixtures::cube());
    fixtures::Mesh& cube = scene.meshes[0];
    for (size_t m = 0; m < std::size(names); ++m) {
        fixtures::Material material{"Material" + std::to_string(m)};
        material.texture = names[m];
        material.embeddedImage = image("picture " + std::to_string(m));
        scene.materials.push_back(material);
        scene.models[0].materials.push_back(int(m));
    }
    cube.polygonMaterials = {0, 1, 2, 3, 4, 4};

    deliverableRun run;
    run.import(fixtures::write(run.temp.Path() / "scenes", "chair.fbx", fixtures::fbxAscii(scene)));
    ASSERT_NE(run.part("chair"), nullptr) << ::testing::PrintToString(run.host.Log().lines);

    const fs::path partFolder = run.library / "Scenova" / "chair";
    const gdltest::readScript read = gdltest::readGdl3D(readFile(partFolder / "chair" / "scripts" / "3d.gdl"));
    std::map<std::string, std::string> fileOfTexture;
    for (const gdltest::readTextureDefinition& texture : read.textures)
        fileOfTexture[texture.name] = texture.file;
    std::set<std::string> files;
    for (const gdltest::readMaterialDefinition& material : read.materials) {
        if (material.texture.empty())
            continue;  // the rotation tool's own
        const size_t m = size_t(std::stoi(material.name.substr(material.name.find("Material") + 8)));
        SCOPED_TRACE(material.name);
        ASSERT_EQ(fileOfTexture.count(material.texture), 1u);
        const std::string file = fileOfTexture[material.texture];
        EXPECT_EQ(readFile(partFolder / file), image("picture " + std::to_string(m)));
        files.insert(file);
    }
    EXPECT_EQ(files.size(), std::size(names));
    Names extracted;
    for (const auto& [name, content] : contentsBelow(run.temp.Path() / "scenes" / "chair.fbm"))
        extracted.push_back(content);
    std::sort(extracted.begin(), extracted.end());
    EXPECT_EQ(std::unique(extracted.begin(), extracted.end()) - extracted.begin(), 5);
}

struct noRoomCase {
    const char* name;
    IO::FileFaults::Operation fullOn;  // the file operation that finds the disk full
    const char* failingHostCall;       // else a host call that fails
    Names kept;                        // the files the library keeps
};

// The disk has no room for a texture, or the part's save fails: the import says so and is not
// called successful, and the library keeps no part of a copy and no empty folder of it. A picture
// the host registered before the save failed stays.
TEST(SceneImageFiles, ATextureTheDiskHasNoRoomForFailsTheImportAndLeavesNoPartialCopy)
{
    const noRoomCase cases[] = {
        {"full while writing the copy", IO::FileFaults::Operation::Write, "", {}},
        {"full while closing the copy", IO::FileFaults::Operation::Close, "", {}},
        {"the save fails", IO::FileFaults::Operation::Open, "HostSaveLibPart", {"Scenova/chair/wood.png"}},
    };
    for (const noRoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        IO::FileFaults::Scope faults;
        deliverableRun run;
        const fs::path scenes = run.temp.Path() / "scenes";
        const fs::path picture = qbtest::WriteFile(scenes / "wood.png", image("large"));
        fixtures::Material wood{"Wood"};
        wood.texture = "wood.png";
        const fixtures::Scene scene = fixtures::singleModel(fixtures::cube(), {wood});
        fixtures::write(scenes, "chair.mtl", fixtures::mtl(scene));
        const fs::path sceneFile = fixtures::write(scenes, "chair.obj", fixtures::obj(scene, "chair.mtl"));
        const bool diskFull = *c.failingHostCall == '\0';
        if (diskFull)
            IO::FileFaults::FailNext(c.fullOn, IO::ErrDiskFull, 1, (run.library / "Scenova").string());
        else
            run.host.FailNext(c.failingHostCall, APIERR_GENERAL);

        run.import(sceneFile);
        EXPECT_EQ(IO::FileFaults::Pending(), 0);
        EXPECT_EQ(run.part("chair"), nullptr);
        Names alerts;
        for (const sim::AlertRecord& alert : run.host.Alerts())
            alerts.push_back(alert.largeText);
        EXPECT_EQ(alerts, Names{"Importer was not able to create the new Library object"});
        const auto reported = [&](const std::string& text) {
            const Names lines = run.host.Report().Texts();
            return std::any_of(lines.begin(), lines.end(),
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
        };
        EXPECT_EQ(reported("TEXTURE - can not copy file: " + picture.string() + " (the disk is full)"), diskFull);
        EXPECT_FALSE(reported("maybe wrong image format"));
        EXPECT_EQ(filesBelow(run.library), c.kept) << ::testing::PrintToString(contentsBelow(run.library));
        if (c.kept.empty()) {
            EXPECT_TRUE(fs::is_empty(run.library));
        }
    }
}

}  // namespace
