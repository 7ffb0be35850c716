// Textures of real scene files imported whole through the deliverable: paths as Windows users'
// files write them.
#include <algorithm>

#include <gtest/gtest.h>

#include "SceneFixtures.hpp"
#include "WriterTesting.hpp"

namespace {

using namespace writertest;
using Names = std::vector<std::string>;

// An OBJ scene "name.obj" in `folder` with one material whose diffuse map is named `texture`.
fs::path objNamingTexture(const fs::path& folder, const std::string& name, const std::string& texture,
                          const std::string& materialName = "Wood")
{
    fixtures::Material material{materialName};
    material.texture = texture;
    const fixtures::Scene scene = fixtures::singleModel(fixtures::cube(), {material});
    fixtures::write(folder, name + ".mtl", fixtures::mtl(scene));
    return fixtures::write(folder, name + ".obj", fixtures::obj(scene, name + ".mtl"));
}

int alertsTitled(deliverableRun& run, const std::string& title)
{
    return int(std::count_if(run.host.Alerts().begin(), run.host.Alerts().end(),
                             [&](const sim::AlertRecord& alert) { return alert.title == title; }));
}

struct windowsPathCase {
    const char* name;
    const char* texture;  // as the MTL names it
    const char* file;     // the image on disk, below the scene's folder; empty: none
    const char* copied;   // the copy beside the part; empty: none
    int questions;
};

TEST(SceneTextures, PathsAreResolvedAsOnTheSystemTheSceneWasMadeOn)
{
    const windowsPathCase cases[] = {
        {"capitals and backslashes", "MAPS\\TEST.PNG", "maps/test.png", "test.png", 0},
        {"mixed case folders", "Maps\\Sub\\Test.Png", "maps/SUB/test.png", "test.png", 0},
        {"as written", "maps/test.png", "maps/test.png", "test.png", 0},
        {"absolute Windows path, image beside the scene", "C:\\Users\\someone\\Textures\\Wood.JPG", "wood.jpg", "wood.jpg", 0},
        {"absolute Windows path, image elsewhere", "C:\\Users\\someone\\Textures\\Wood.JPG", "other/wood.jpg", "", 1},
        {"not there at all", "MAPS\\NONE.PNG", "maps/test.png", "", 1},
    };
    for (const windowsPathCase& c : cases) {
        SCOPED_TRACE(c.name);
        deliverableRun run;
        const fs::path scenes = run.temp.Path() / "scenes";
        if (*c.file)
            qbtest::WriteFile(scenes / c.file, pngImage());
        run.host.User().Push({{"do", "ok"}});  // the import dialog
        if (c.questions > 0)
            run.host.User().Push({{"do", "alert"}, {"button", 2}});  // "No" to a search for a replacement
        run.import(objNamingTexture(scenes, "chair", c.texture));
        ASSERT_NE(run.part("chair"), nullptr) << ::testing::PrintToString(run.host.Log().lines);
        const fs::path target = run.library / "Scenova" / "chair";
        EXPECT_EQ(alertsTitled(run, "Scenova - WARNING"), c.questions);
        EXPECT_TRUE(run.host.User().Faults().empty());
        const std::string script = readFile(target / "chair" / "scripts" / "3d.gdl");
        if (*c.copied) {
            EXPECT_EQ(readFile(target / c.copied), pngImage());
            EXPECT_NE(script.find(std::string("DEFINE TEXTURE \"text_0\" \"") + c.copied + "\",1,1,1,0\n"), std::string::npos)
                << script;
        } else {
            EXPECT_EQ(filesBelow(target).size(), 8u);  // the part's own files only
        }
    }
}

}  // namespace
