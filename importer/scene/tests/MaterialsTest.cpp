// Materials and textures of the scene: one entry per material and per texture path, the values
// of Lambert and Phong materials, and their report lines.
#include <gtest/gtest.h>

#include "SceneFixtures.hpp"
#include "SceneTesting.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/SceneMaterials.hpp"

namespace {

using namespace scenetest;
using Lines = std::vector<std::string>;

// Builds small FBX scenes in memory, each node holding a cube that uses one material, runs them
// through a read-and-convert session, and checks the material records, the texture list and the
// report lines. Material properties are attached as named values, so each test sets only the ones
// it checks and the rest fall back to the converter's defaults. The converting helper sets the
// transparency preference before the scene is read and converted, because the inversion is applied
// during conversion. A final test takes the OBJ path instead, writing a material library beside
// the OBJ file so that it can be found when the OBJ is read.
FbxSurfaceMaterial* withValues(FbxSurfaceMaterial* material, std::initializer_list<std::pair<const char*, double>> numbers,
                               std::initializer_list<std::pair<const char*, FbxDouble3>> colors = {})
{
    for (const auto& [name, value] : numbers) {
        material->AddProperty(name, value);
    }
    for (const auto& [name, value] : colors) {
        material->AddProperty(name, value);
    }
    return material;
}

// A node per material (null: none), each carrying a cube whose polygons all use slot 0.
void cubesWithMaterials(FbxScene& scene, const std::vector<FbxSurfaceMaterial*>& materials)
{
    // Gives each node a distinct name (cube0, cube1, ...) so that the meshes come out in the order
    // the materials were listed.
    int index = 0;
    for (FbxSurfaceMaterial* material : materials) {
        FbxNode* node = addMeshNode(scene, ("cube" + std::to_string(index++)).c_str(), cubeShape());
        // A null entry leaves the cube with no material element, so its polygons fall to the
        // DEFAULT material.
        if (material) {
            FbxLayerElementMaterial* slots = node->GetMesh()->CreateElementMaterial();
            // All-same mapping with the single index 0 sends every polygon to slot 0, which is the
            // one material added to the node just below.
            slots->SetMappingMode(FbxLayerElement::eAllSame);
            slots->GetIndexArray() = {0};
            node->AddMaterial(material);
        }
    }
}

struct convertedMaterials {
    explicit convertedMaterials(std::function<void(FbxScene&)> build, bool invertTransparency = false) : scene(std::move(build))
    {
        run.session.prefs->set(prefKey::invTransparency, Int32(invertTransparency ? 1 : 0));
        EXPECT_TRUE(run.read("materials.fbx"));
        run.newReportLines();
        run.convert();
    }
    // Declared before run, so the scene is built first and is destroyed only after the run.
    memoryScene scene;
    sessionRun run;
};

TEST(Materials, ASharedMaterialAndTheMissingOnesMakeOneEntryEach)
{
    convertedMaterials converted([](FbxScene& s) {
        FbxSurfaceMaterial* shared = FbxSurfaceLambert::Create(&s, "Shared");
        cubesWithMaterials(s, {shared, nullptr, shared, nullptr});
    });
    // The material that is shared by two cubes gives one entry, and the two cubes without a
    // material give one DEFAULT entry between them.
    const auto& materials = converted.run.session.data.materials;
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materialName(materials[0]), "Shared");
    // The DEFAULT entry has no FBX object behind it, so its unique id is -1 and its material
    // pointer is null.
    EXPECT_EQ(materials[1].fbxUniqueId, -1);
    EXPECT_EQ(materials[1].fbxMaterial, nullptr);
    EXPECT_EQ(materialName(materials[1]), "DEFAULT");
    const Lines lines = converted.run.allReportLines();
    EXPECT_EQ(countOf(lines, "Scenova - Info: ADDED DEFAULT material"), 1);
    int added = 0;
    for (const std::string& line : lines) {
        // rfind at position 0 tests for a prefix, because the unique index written after it varies
        // from run to run.
        added += line.rfind("Scenova - Info: + ADDED new material: \"Shared\"   - fbxUniqueIndex: ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(added, 1);
    const auto& meshes = converted.run.session.data.meshes;
    // The polygon's material number is one more than the entry's position: Shared sits at 0 and is
    // used as 1, DEFAULT sits at 1 and is used as 2.
    EXPECT_EQ(outputPolygons(meshes[2])[0].material, 1);
    EXPECT_EQ(outputPolygons(meshes[3])[0].material, 2);
}

TEST(Materials, PhongValuesAreScaledAndLambertKeepsItsAmbient)
{
    convertedMaterials converted([](FbxScene& s) {
        FbxSurfaceMaterial* phong = withValues(FbxSurfacePhong::Create(&s, "Shiny"),
                                               {{"ShininessExponent", 0.25}, {"ReflectionFactor", 0.4}, {"SpecularFactor", 0.6},
                                                {"DiffuseFactor", 0.9}, {"EmissiveFactor", 0.5}, {"TransparencyFactor", 1.2}},
                                               {{"EmissiveColor", FbxDouble3(1, 0.5, 0)}, {"SpecularColor", FbxDouble3(0.1, 0.2, 0.3)}});
        FbxSurfaceMaterial* lambert = withValues(FbxSurfaceLambert::Create(&s, "Matte"), {{"EmissiveFactor", 3.0}});
        FbxSurfaceMaterial* loud = withValues(FbxSurfacePhong::Create(&s, "Loud"), {{"ShininessExponent", 20.0}});
        cubesWithMaterials(s, {phong, lambert, loud});
    });
    const auto& materials = converted.run.session.data.materials;
    ASSERT_EQ(materials.size(), 3u);
    const materialRecord& shiny = materials[0];
    // The shininess exponent is scaled by 100, so 0.25 gives 25; the Loud material's 20 would give
    // 2000 and is clamped to 100.
    EXPECT_DOUBLE_EQ(shiny.shininess, 25.0);
    // For Phong the ambient coefficient is taken from ReflectionFactor (0.4); Lambert keeps its
    // ambient value of 0.5, checked below.
    EXPECT_DOUBLE_EQ(shiny.ambientCoeff, 0.4);
    EXPECT_DOUBLE_EQ(shiny.specularCoeff, 0.6);
    EXPECT_DOUBLE_EQ(shiny.specularColor.z, 0.3);
    EXPECT_DOUBLE_EQ(shiny.diffuseCoeff, 0.9);
    // The emissive colour is scaled by EmissiveFactor 0.5: (1, 0.5, 0) becomes (0.5, 0.25, 0).
    EXPECT_DOUBLE_EQ(shiny.emissionColor.x, 0.5);
    EXPECT_DOUBLE_EQ(shiny.emissionColor.y, 0.25);
    EXPECT_DOUBLE_EQ(shiny.emissionColor.z, 0.0);
    // The attenuation is EmissiveFactor times 65.5, so 0.5 gives 32.75; Matte's 3.0 would give
    // 196.5 and is clamped to 65.5.
    EXPECT_DOUBLE_EQ(shiny.emissionAtt, 32.75);
    // A TransparencyFactor of 1.2 comes out as a coefficient of 1.0.
    EXPECT_DOUBLE_EQ(shiny.transparentCoeff, 1.0);
    EXPECT_DOUBLE_EQ(shiny.transparencyAtt, 0.0);
    const materialRecord& matte = materials[1];
    EXPECT_DOUBLE_EQ(matte.ambientCoeff, 0.5);
    EXPECT_DOUBLE_EQ(matte.shininess, 0.0);
    EXPECT_DOUBLE_EQ(matte.specularColor.x, 0.9);
    EXPECT_DOUBLE_EQ(matte.emissionAtt, 65.5);  // clamped
    EXPECT_DOUBLE_EQ(materials[2].shininess, 100.0);  // clamped
    const Lines lines = converted.run.allReportLines();
    EXPECT_TRUE(contains(lines, "Scenova - DEBUG: With shading model PHONG"));
    EXPECT_TRUE(contains(lines, "Scenova - DEBUG: With shading model LAMBERT"));
    EXPECT_TRUE(contains(lines, "Scenova - DEBUG: diffuseCoeff: 0.900000,ambientCoeff: 0.400000 ,transparentCoeff: 1.000000"));
    EXPECT_TRUE(contains(lines, "Scenova - DEBUG: emissionAtt(0.0-65.5): 32.750000"));
    EXPECT_TRUE(contains(lines, "Scenova - DEBUG: emissionColor: 0.500000,0.250000,0.000000"));
    EXPECT_TRUE(contains(lines, "Scenova - DEBUG: specularCoeff: 0.600000,shining(0.0-100.0): 25.000000"));
}

TEST(Materials, TransparencyCanBeInverted)
{
    convertedMaterials converted(
        [](FbxScene& s) { cubesWithMaterials(s, {withValues(FbxSurfaceLambert::Create(&s, "Glass"), {{"TransparencyFactor", 0.3}})}); },
        true);
    // With inversion on, the coefficient is 1 minus the factor: 1 − 0.3 = 0.7.
    EXPECT_DOUBLE_EQ(converted.run.session.data.materials.at(0).transparentCoeff, 0.7);
    EXPECT_TRUE(contains(converted.run.allReportLines(), "Scenova - DEBUG: Transparency is inverted!!!"));
}

TEST(Materials, OtherShadingModelsKeepTheDefaultsAndShadersAreNamed)
{
    convertedMaterials converted([](FbxScene& s) {
        // A bare surface material is neither Lambert nor Phong, so it keeps the default values and
        // produces the unknown-model warning.
        FbxSurfaceMaterial* shader = FbxSurfaceMaterial::Create(&s, "Shader");
        shader->AddImplementationTarget("ImplementationCGFX");
        FbxSurfaceMaterial* both = FbxSurfaceLambert::Create(&s, "Both");
        // Each implementation target produces its own report line, with the prefix removed from
        // the target's name.
        both->AddImplementationTarget("ImplementationCGFX");
        both->AddImplementationTarget("ImplementationHLSL");
        cubesWithMaterials(s, {shader, both});
    });
    const materialRecord& shader = converted.run.session.data.materials.at(0);
    EXPECT_DOUBLE_EQ(shader.surfaceColor.x, 0.7);
    EXPECT_DOUBLE_EQ(shader.diffuseCoeff, 0.8);
    const Lines lines = converted.run.allReportLines();
    EXPECT_TRUE(contains(lines, "Scenova - Warning: UNKNOWN SHADING MODEL"));
    EXPECT_TRUE(contains(lines, "Scenova - DEBUG: Material with hardware shader - implementation: \"CGFX\""));
    EXPECT_TRUE(contains(lines, "Scenova - DEBUG: Material with hardware shader - implementation: \"HLSL\""));
}

FbxFileTexture* fileTexture(FbxScene& scene, const char* path)
{
    FbxFileTexture* texture = FbxFileTexture::Create(&scene, path);
    // The texture is named by its path as well, so both lookups give the same string.
    texture->SetFileName(path);
    return texture;
}

TEST(Materials, TexturesAreListedOncePerPathAndTheLastFileTextureWins)
{
    convertedMaterials converted([](FbxScene& s) {
        FbxSurfaceMaterial* wood = FbxSurfaceLambert::Create(&s, "Wood");
        wood->FindProperty("DiffuseColor").ConnectSrcObject(fileTexture(s, "/maps/wood.png"));
        FbxSurfaceMaterial* oak = FbxSurfaceLambert::Create(&s, "Oak");
        oak->FindProperty("DiffuseColor").ConnectSrcObject(fileTexture(s, "/maps/wood.png"));
        FbxSurfaceMaterial* layered = FbxSurfaceLambert::Create(&s, "Layered");
        FbxLayeredTexture* layers = FbxLayeredTexture::Create(&s, "layers");
        layers->ConnectSrcObject(fileTexture(s, "/maps/base.png"));
        layers->ConnectSrcObject(FbxTexture::Create(&s, "procedural"));
        layers->ConnectSrcObject(fileTexture(s, "/maps/top.png"));
        layered->FindProperty("DiffuseColor").ConnectSrcObject(layers);
        FbxSurfaceMaterial* bare = FbxSurfaceLambert::Create(&s, "Bare");
        bare->FindProperty("DiffuseColor").ConnectSrcObject(FbxTexture::Create(&s, "procedural"));
        cubesWithMaterials(s, {wood, oak, layered, bare});
    });
    const sceneData& data = converted.run.session.data;
    // wood.png is listed once although two materials use it. Of the layered stack, only top.png,
    // the last file texture, is kept: base.png is replaced and the procedural layer is not a file.
    // Bare's procedural texture gives no entry at all, hence its index of -1.
    ASSERT_EQ(data.textures.size(), 2u);
    EXPECT_EQ(data.textures[0].sourcePath, "/maps/wood.png");
    EXPECT_EQ(data.textures[1].sourcePath, "/maps/top.png");
    EXPECT_TRUE(data.textures[0].gdlName.empty());
    EXPECT_EQ(data.materials[0].textureIndex, 0);
    EXPECT_EQ(data.materials[1].textureIndex, 0);
    EXPECT_EQ(data.materials[2].textureIndex, 1);
    EXPECT_EQ(data.materials[3].textureIndex, -1);
    const Lines lines = converted.run.allReportLines();
    // The path line is written each time a material reaches the path, twice here, even though only
    // one entry is kept.
    EXPECT_EQ(countOf(lines, "Scenova - Info: + ADDED texture path: /maps/wood.png"), 2);
    EXPECT_EQ(countOf(lines, "Scenova - Info: Number of layered textures: 1"), 1);
    // Wood, Oak and Bare each report one normal texture; Layered reports its layered count
    // instead.
    EXPECT_EQ(countOf(lines, "Scenova - Info: Number of normal textures: 1"), 3);
}

TEST(Materials, AnObjMaterialLibraryGivesMaterialsAndATexture)
{
    fixtures::Mesh quads;
    quads.name = "Quads";
    quads.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}};
    // The two quads share the edge from point 1 to point 2, and each quad names its own material
    // by position.
    quads.polygons = {{0, 1, 2, 3}, {1, 4, 5, 2}};
    quads.polygonMaterials = {0, 1};
    fixtures::Material red{"Red"};
    red.diffuse = {1, 0, 0};
    red.texture = "red.png";
    fixtures::Material blue{"Blue"};
    // Blue is written without Phong values, while Red carries a diffuse colour and a texture map.
    blue.phong = false;
    const fixtures::Scene scene = fixtures::singleModel(quads, {red, blue});
    sessionRun run;
    // The library is written before the OBJ, into the same temporary directory, so that reading
    // the OBJ can find quads.mtl.
    fixtures::write(run.attached.temp.Path(), "quads.mtl", fixtures::mtl(scene));
    ASSERT_TRUE(run.read(fixtures::write(run.attached.temp.Path(), "quads.obj", fixtures::obj(scene, "quads.mtl"))));
    run.convert();
    const sceneData& data = run.session.data;
    ASSERT_EQ(data.materials.size(), 2u);
    ASSERT_EQ(data.textures.size(), 1u);
    // The texture's relative name is resolved against the directory of the files that were read.
    EXPECT_EQ(data.textures[0].sourcePath, (run.attached.temp.Path() / "red.png").string());
    const meshRecord& record = data.meshes.at(0);
    ASSERT_EQ(record.materialLists.size(), 2u);
    // Both materials survive into the mesh's material lists, so the two quads keep different
    // material numbers.
    EXPECT_NE(outputPolygons(record)[0].material, outputPolygons(record)[1].material);
}

}  // namespace
