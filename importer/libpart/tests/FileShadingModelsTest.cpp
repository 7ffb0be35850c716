// The shading model a scene file states, or for an MTL material its illumination model or its
// specular values, decides the report's shading-model line and the written material values.
#include <gtest/gtest.h>

#include "GdlScript.hpp"
#include "GdlText.hpp"
#include "MaterialDefinitions.hpp"
#include "SceneFixtures.hpp"
#include "SceneTesting.hpp"
#include "WriterSettings.hpp"

namespace {

struct fileMaterialCase {
    const char* name;
    const char* file;  // its type
    const char* shadingModel;
    bool specular;      // the file gives specular colour (0.5, 0.5, 0.5) and exponent 30
    int illumination;   // MTL: -1 for none
    bool phong;
};

TEST(FileShadingModels, TheReportLineAndTheWrittenMaterialFollowTheFile)
{
    const fileMaterialCase cases[] = {
        {"COLLADA lambert", "scene.dae", "lambert", false, -1, false},
        {"COLLADA phong", "scene.dae", "phong", true, -1, true},
        {"COLLADA blinn", "scene.dae", "blinn", true, -1, true},
        {"FBX Lambert", "scene.fbx", "lambert", true, -1, false},
        {"FBX Phong", "scene.fbx", "Phong", true, -1, true},
        {"FBX Blinn", "scene.fbx", "Blinn", true, -1, true},
        {"MTL illum 1 with Ks", "scene.obj", "", true, 1, false},
        {"MTL illum 2", "scene.obj", "", true, 2, true},
        {"MTL without illum, with Ks", "scene.obj", "", true, -1, true},
        {"MTL without illum and Ks", "scene.obj", "", false, -1, false},
    };
    for (const fileMaterialCase& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::Material material{"Matte"};
        material.shadingModel = c.shadingModel;
        material.phong = c.specular;
        material.specular = {0.5, 0.5, 0.5};
        material.shininess = 30;
        material.statesIllumination = c.illumination >= 0;
        material.illumination = c.illumination;
        scenetest::sessionRun run;
        ASSERT_TRUE(run.read(fixtures::writeScene(run.attached.temp.Path(), c.file, fixtures::singleModel(fixtures::cube(), {material}))));
        run.convert();
        const std::vector<std::string> report = run.allReportLines();
        EXPECT_TRUE(scenetest::contains(report, c.phong ? "Scenova - DEBUG: With shading model PHONG"
                                                        : "Scenova - DEBUG: With shading model LAMBERT"));
        EXPECT_FALSE(scenetest::contains(report, c.phong ? "Scenova - DEBUG: With shading model LAMBERT"
                                                         : "Scenova - DEBUG: With shading model PHONG"));

        sceneData& data = run.session.data;
        ASSERT_FALSE(data.materials.empty());
        gdlScript script;
        writeMaterialDefinition(script, data.materials[0], 1, "Matte", data.textures, writerSettings{});
        const std::vector<std::string> lines = gdltest::linesOf(script.text());
        ASSERT_GE(lines.size(), 6u);
        // The specular coefficient, the shininess and the specular colour: the file's for Phong,
        // the defaults for Lambert.
        const std::string coefficients = lines[2];
        EXPECT_EQ(coefficients.substr(coefficients.find(',', coefficients.find(',') + 1) + 1, 2), c.phong ? "1," : "0,");
        EXPECT_EQ(lines[3], c.phong ? "100," : "0,");
        EXPECT_EQ(lines[5], c.phong ? "0.5,0.5,0.5," : "0.9,0.9,0.9,");
    }
}

}  // namespace
