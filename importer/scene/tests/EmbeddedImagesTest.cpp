// Images carried inside FBX files: taken out into the media folder beside the scene (or the
// add-on's data folder), under a plain name, written once, never over another file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "IO/File.hpp"
#include "SceneFixtures.hpp"
#include "SceneTesting.hpp"

namespace {

namespace fs = std::filesystem;
using namespace scenetest;

const std::string imageBytes = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\1 carried image", 17);

std::string contentOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A cube whose material's diffuse texture is carried in the file under that name.
fs::path sceneCarrying(const fs::path& folder, const std::string& textureName, const std::string& bytes = imageBytes)
{
    fixtures::Material wood{"Wood"};
    wood.texture = textureName;
    wood.embeddedImage = bytes;
    fixtures::Mesh cube = fixtures::cube();
    return fixtures::write(folder, "chair.fbx", fixtures::fbxAscii(fixtures::singleModel(cube, {wood})));
}

struct extractionCase {
    const char* name;
    const char* textureName;            // as the file names the image
    const char* existingName;           // a file already in chair.fbm; empty: none
    std::string existingContent;
    bool blockMediaFolder;              // a file named chair.fbm stands where the folder would be
    const char* expected;               // the extracted file, below the scene's or the data folder
    bool inDataFolder;
};

TEST(EmbeddedImages, AreTakenOutIntoTheMediaFolderAndTheTextureNamesThatFile)
{
    const extractionCase cases[] = {
        {"Windows path", "C:\\Users\\someone\\maps\\Wood.PNG", "", "", false, "chair.fbm/Wood.PNG", false},
        {"relative path", "maps/wood.png", "", "", false, "chair.fbm/wood.png", false},
        {"same bytes already there", "wood.png", "wood.png", imageBytes, false, "chair.fbm/wood.png", false},
        {"other bytes already there", "wood.png", "wood.png", "another picture", false, "chair.fbm/wood_1.png", false},
        {"a folder of that name", "wood.png", "wood.png/", "", false, "chair.fbm/wood_1.png", false},
        {"climbing out", "..\\..\\..\\evil.png", "", "", false, "chair.fbm/evil.png", false},
        {"dots only", "..", "", "", false, "chair.fbm/__", false},
        {"scene folder takes no media folder", "wood.png", "", "", true, "chair.fbm/wood.png", true},
    };
    for (const extractionCase& c : cases) {
        SCOPED_TRACE(c.name);
        sessionRun run;
        const fs::path folder = run.attached.temp.Path() / "scenes";
        const fs::path scene = sceneCarrying(folder, c.textureName);
        const std::string existing = c.existingName;
        if (!existing.empty() && existing.back() == '/')
            fs::create_directories(folder / "chair.fbm" / existing);
        else if (!existing.empty())
            fixtures::write(folder / "chair.fbm", existing, c.existingContent);
        if (c.blockMediaFolder)
            fixtures::write(folder, "chair.fbm", "not a folder");
        ASSERT_TRUE(run.read(scene));
        run.convert();

        const fs::path base = c.inDataFolder ? run.attached.host.AddOnDataFolder(*run.attached.addOn) / "Scenova" : folder;
        const auto& textures = run.session.data.textures;
        ASSERT_EQ(textures.size(), 1u);
        EXPECT_EQ(fs::path(textures[0].sourcePath).lexically_normal(), (base / c.expected).lexically_normal());
        EXPECT_EQ(contentOf(base / c.expected), imageBytes);
        if (!existing.empty() && existing.back() != '/') {
            EXPECT_EQ(contentOf(folder / "chair.fbm" / existing), c.existingContent);
        }
        // Nothing is written outside the media folders.
        for (const auto& entry : fs::recursive_directory_iterator(run.attached.temp.Path())) {
            const std::string path = entry.path().string();
            if (entry.is_regular_file() && path.find("chair.fbm") == std::string::npos) {
                EXPECT_TRUE(path == scene.string() || path.find("preferences") != std::string::npos) << path;
            }
        }
    }
}

TEST(EmbeddedImages, AnImageAlreadyTakenOutIsNotWrittenAgain)
{
    sessionRun first;
    const fs::path folder = first.attached.temp.Path() / "scenes";
    const fs::path scene = sceneCarrying(folder, "wood.png");
    ASSERT_TRUE(first.read(scene));
    first.convert();
    const fs::path image = folder / "chair.fbm" / "wood.png";
    ASSERT_EQ(contentOf(image), imageBytes);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(image, old);

    sessionRun second;
    ASSERT_TRUE(second.read(scene));
    second.convert();
    EXPECT_EQ(second.session.data.textures[0].sourcePath, image.string());
    EXPECT_EQ(fs::last_write_time(image), old);
    EXPECT_FALSE(fs::exists(folder / "chair.fbm" / "wood_1.png"));
}

// While it lives, no file that this process writes may grow past a few bytes: a longer write
// fails part way, as on a full disk.
class fileSizeLimit {
public:
    explicit fileSizeLimit(rlim_t bytes) : previousSignal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~fileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);
    }
    fileSizeLimit(const fileSizeLimit&) = delete;
    fileSizeLimit& operator=(const fileSizeLimit&) = delete;

private:
    void (*previousSignal)(int);
    rlimit previous{};
};

// The image cannot be written beside the scene (the write fails part way): the file begun there is
// removed, and the data folder is tried, where a file that holds the image already is taken; when
// no folder takes the image, the texture names no file.
TEST(EmbeddedImages, AnImageThatCannotBeWrittenBesideTheSceneGoesToTheDataFolder)
{
    for (bool dataFolderHoldsIt : {true, false}) {
        SCOPED_TRACE(dataFolderHoldsIt);
        sessionRun run;
        const fs::path folder = run.attached.temp.Path() / "scenes";
        const fs::path scene = sceneCarrying(folder, "wood.png");
        const fs::path dataFolder = run.attached.host.AddOnDataFolder(*run.attached.addOn) / "Scenova";
        if (dataFolderHoldsIt)
            fixtures::write(dataFolder / "chair.fbm", "wood.png", imageBytes);
        ASSERT_TRUE(run.read(scene));
        {
            fileSizeLimit limit(8);
            run.convert();
        }
        EXPECT_TRUE(fs::is_empty(folder / "chair.fbm"));
        const auto& textures = run.session.data.textures;
        ASSERT_EQ(textures.size(), 1u);
        if (dataFolderHoldsIt) {
            EXPECT_EQ(fs::path(textures[0].sourcePath).lexically_normal(),
                      (dataFolder / "chair.fbm" / "wood.png").lexically_normal());
            EXPECT_EQ(contentOf(dataFolder / "chair.fbm" / "wood.png"), imageBytes);
        } else {
            EXPECT_TRUE(fs::is_empty(dataFolder / "chair.fbm"));
            EXPECT_EQ(textures[0].sourcePath.find("chair.fbm"), std::string::npos) << textures[0].sourcePath;
        }
    }
}

// Files below a folder (links not followed).
int filesBelow(const fs::path& folder)
{
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        count += entry.is_symlink() || !entry.is_directory();
    return count;
}

// Another user who can write in the scene's folder swaps the media folder and a link to a folder of
// theirs, over and over, while scenes are imported: nothing is ever made where the link leads;
// each image is in the media folder that was opened, or in the data folder.
TEST(EmbeddedImages, ALinkSwappedForTheMediaFolderGetsNothingWritten)
{
    constexpr int imports = 200;
    qbtest::TempFolder temp;
    const fs::path scenes = temp / "scenes";
    const fs::path outside = temp / "outside";
    const fs::path media = scenes / "chair.fbm";
    const fs::path swapped = scenes / "swapped";
    fs::create_directories(media);
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, swapped);

    std::atomic<bool> importing{true};
    std::thread swapper([&] {
        while (importing)
            renameat2(AT_FDCWD, media.c_str(), AT_FDCWD, swapped.c_str(), RENAME_EXCHANGE);
    });
    int inDataFolders = 0;
    for (int i = 0; i < imports; ++i) {
        SCOPED_TRACE(i);
        sessionRun run;
        const fs::path scene = sceneCarrying(scenes, "wood" + std::to_string(i) + ".png");
        ASSERT_TRUE(run.read(scene));
        run.convert();
        ASSERT_EQ(run.session.data.textures.size(), 1u);
        EXPECT_NE(run.session.data.textures[0].sourcePath.find("chair.fbm"), std::string::npos);
        const fs::path dataMedia = run.attached.host.AddOnDataFolder(*run.attached.addOn) / "Scenova" / "chair.fbm";
        if (fs::is_directory(dataMedia))
            inDataFolders += filesBelow(dataMedia);
    }
    importing = false;
    swapper.join();

    EXPECT_EQ(filesBelow(outside), 0) << "made where the link leads";
    const fs::path opened = fs::is_symlink(media) ? swapped : media;
    EXPECT_EQ(filesBelow(opened) + inDataFolders, imports);
}

}  // namespace
