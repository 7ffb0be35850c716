// Materials as scene files of common tools write them: the effective FBX transparency, the
// shading model the file states (for MTL: its illumination model or specular values), images
// carried inside an FBX file, and names in the Windows code page instead of UTF-8.
#include <gtest/gtest.h>

#include "FbxBinaryRecords.hpp"
#include "QbTesting.hpp"
#include "ReaderTesting.hpp"
#include "SceneFixtures.hpp"

namespace {

// Reads the file, records a failed read through EXPECT, and returns the first mesh node's first
// material. Returns nullptr when there is none.
FbxSurfaceMaterial* readFirstMaterial(TestScene& t, const std::filesystem::path& file)
{
    const ReadResult read = readInto(t, file);
    EXPECT_TRUE(read.imported) << read.error;
    FbxNode* node = read.imported ? firstMeshNode(t.scene->GetRootNode()) : nullptr;
    return node && node->GetMaterialCount() > 0 ? node->GetMaterial(0) : nullptr;
}

struct transparencyCase {
    const char* name;
    double factor;
    bool hasColor;
    fixtures::Point color;
    double opacity;  // below 0: not written
    double expected;
};

TEST(MaterialReading, FbxTransparencyIsTheFactorTimesTheTransparentColourOrOneMinusOpacity)
{
    const transparencyCase cases[] = {
        {"factor 1, black colour: opaque", 1.0, true, {0, 0, 0}, -1, 0.0},
        {"factor 1, white colour", 1.0, true, {1, 1, 1}, -1, 1.0},
        {"factor 0.5, white colour", 0.5, true, {1, 1, 1}, -1, 0.5},
        {"factor 1, grey colour: its mean", 1.0, true, {0.5, 0.2, 0.2}, -1, 0.3},
        {"factor 0.5, grey colour", 0.5, true, {0.6, 0.6, 0.6}, -1, 0.3},
        {"opacity given", 1.0, false, {0, 0, 0}, 0.4, 0.6},
        {"no colour: the factor", 0.25, false, {0, 0, 0}, -1, 0.25},
    };
    // One folder serves all cases, and glass.fbx is rewritten for each.
    qbtest::TempFolder folder;
    for (const transparencyCase& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::Material glass{"Glass"};
        glass.transparency = c.factor;
        glass.hasTransparentColor = c.hasColor;
        glass.transparentColor = c.color;
        glass.opacity = c.opacity;
        TestScene t;
        FbxSurfaceMaterial* material =
            readFirstMaterial(t, fixtures::write(folder.Path(), "glass.fbx", fixtures::fbxAscii(fixtures::singleModel(fixtures::cube(), {glass}))));
        ASSERT_NE(material, nullptr);
        EXPECT_NEAR(material->FindProperty("TransparencyFactor").Get<double>(), c.expected, 1e-6);
    }
}

// An illumination of -1 means the material states none. statesIllumination is derived from that.
fixtures::Material shadedMaterial(const char* shadingModel, bool specular, fixtures::Point specularColor = {0.5, 0.5, 0.5},
                                  double exponent = 30, int illumination = -1)
{
    fixtures::Material material{"Shiny"};
    material.shadingModel = shadingModel;
    material.phong = specular;
    material.specular = specularColor;
    material.shininess = exponent;
    material.statesIllumination = illumination >= 0;
    material.illumination = illumination;
    return material;
}

struct shadingCase {
    const char* name;
    const char* file;  // its type
    fixtures::Material material;
    bool phong;
};

TEST(MaterialReading, TheShadingModelTheFileStatesHoldsAndAnMtlMaterialIsPhongByItsIlluminationOrSpecularValues)
{
    // The stated model wins: an FBX lambert with specular values stays Lambert. An MTL illum of 2
    // or 3 makes Phong even without Ks, while illum 0 or 1 keeps Lambert despite Ks and Ns.
    // Without illum, either a specular colour (even black) or an exponent makes Phong, and only
    // neither keeps Lambert.
    const shadingCase cases[] = {
        {"COLLADA lambert", "shiny.dae", shadedMaterial("lambert", false), false},
        {"COLLADA phong", "shiny.dae", shadedMaterial("phong", true), true},
        {"COLLADA blinn", "shiny.dae", shadedMaterial("blinn", true), true},
        {"COLLADA constant", "shiny.dae", shadedMaterial("constant", false), false},
        {"FBX Lambert with specular values", "shiny.fbx", shadedMaterial("lambert", true), false},
        {"FBX Lambert", "shiny.fbx", shadedMaterial("Lambert", false), false},
        {"FBX Phong", "shiny.fbx", shadedMaterial("Phong", true), true},
        {"FBX Blinn", "shiny.fbx", shadedMaterial("Blinn", true), true},
        {"MTL illum 1 with Ks and Ns", "shiny.obj", shadedMaterial("", true, {0.5, 0.5, 0.5}, 30, 1), false},
        {"MTL illum 0 with Ks and Ns", "shiny.obj", shadedMaterial("", true, {0.5, 0.5, 0.5}, 30, 0), false},
        {"MTL illum 2", "shiny.obj", shadedMaterial("", true, {0.5, 0.5, 0.5}, 30, 2), true},
        {"MTL illum 2 without Ks", "shiny.obj", shadedMaterial("", false, {0, 0, 0}, 0, 2), true},
        {"MTL illum 3", "shiny.obj", shadedMaterial("", false, {0, 0, 0}, 0, 3), true},
        {"MTL neither, illum 1", "shiny.obj", shadedMaterial("", false, {0, 0, 0}, 0, 1), false},
        {"MTL specular colour and exponent, no illum", "shiny.obj", shadedMaterial("", true, {0.5, 0.4, 0.3}, 30), true},
        {"MTL black specular with an exponent, no illum", "shiny.obj", shadedMaterial("", true, {0, 0, 0}, 12), true},
        {"MTL specular colour without exponent, no illum", "shiny.obj", shadedMaterial("", true, {0.5, 0.5, 0.5}, 0), true},
        {"MTL neither, no illum", "shiny.obj", shadedMaterial("", false, {0, 0, 0}, 0), false},
    };
    for (const shadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        qbtest::TempFolder folder;
        TestScene t;
        FbxSurfaceMaterial* material =
            readFirstMaterial(t, fixtures::writeScene(folder.Path(), c.file, fixtures::singleModel(fixtures::cube(), {c.material})));
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->Is<FbxSurfacePhong>(), c.phong);
        // Every material is a Lambert. Phong is read as a kind of Lambert, so this holds in both
        // outcomes.
        EXPECT_TRUE(material->Is<FbxSurfaceLambert>());
        // The colour is compared only when specular values were written and Phong is expected.
        // Only its first and last components are checked.
        if (c.phong && c.material.phong) {
            const FbxDouble3 color = material->FindProperty("SpecularColor").Get<FbxDouble3>();
            EXPECT_NEAR(color[0], c.material.specular[0], 1e-6);
            EXPECT_NEAR(color[2], c.material.specular[2], 1e-6);
        }
    }
}

TEST(MaterialReading, AnMtlTextureNameLosesTheBlanksAndTabsAfterIt)
{
    // Trailing blanks, tabs and a carriage return are dropped. The file name resolves against the
    // obj's folder, while the texture's name stays the bare file name.
    for (const char* written : {"Plain001.jpg\t\t", "Plain001.jpg  ", "Plain001.jpg \t\r"}) {
        SCOPED_TRACE(written);
        qbtest::TempFolder folder;
        fixtures::Material plain{"Plain"};
        plain.texture = written;
        TestScene t;
        FbxSurfaceMaterial* material = readFirstMaterial(t, fixtures::writeScene(folder.Path(), "plain.obj", fixtures::singleModel(fixtures::cube(), {plain})));
        ASSERT_NE(material, nullptr);
        FbxProperty diffuse = material->FindProperty("DiffuseColor");
        ASSERT_EQ(diffuse.GetSrcObjectCount<FbxFileTexture>(), 1);
        EXPECT_EQ(std::string(diffuse.GetSrcObject<FbxFileTexture>(0)->GetFileName()), (folder.Path() / "Plain001.jpg").string());
        EXPECT_STREQ(diffuse.GetSrcObject<FbxFileTexture>(0)->GetName(), "Plain001.jpg");
    }
}

TEST(MaterialReading, AnImageInsideAnFbxFileIsCarriedAsDataUnderItsFileName)
{
    qbtest::TempFolder folder;
    // The strings are built with explicit lengths so the NUL bytes in both parts are kept.
    const std::string bytes = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\1\2 image", 10);
    fixtures::Material wood{"Wood"};
    wood.texture = "C:\\Users\\someone\\maps\\Wood.PNG";
    wood.embeddedImage = bytes;
    fixtures::Material bare{"Bare"};
    bare.texture = "D:\\elsewhere\\stone.png";  // named only
    fixtures::Mesh mesh = fixtures::cube();
    // Polygons 0–2 use slot 0 (Wood) and polygons 3–5 use slot 1 (Bare).
    mesh.polygonMaterials = {0, 0, 0, 1, 1, 1};
    TestScene t;
    ASSERT_TRUE(readInto(t, fixtures::write(folder.Path(), "carried.fbx", fixtures::fbxAscii(fixtures::singleModel(mesh, {wood, bare})))).imported);
    ASSERT_EQ(t.scene->GetEmbeddedImageCount(), 1);
    const FbxEmbeddedImage* image = t.scene->GetEmbeddedImage(0);
    EXPECT_EQ(image->content, bytes);
    // Only the last path component of the stored name is compared, whichever separator the name
    // uses.
    EXPECT_EQ(image->fileName.substr(image->fileName.find_last_of("\\/") + 1), "Wood.PNG");
    // An index past the count gives nullptr.
    EXPECT_EQ(t.scene->GetEmbeddedImage(1), nullptr);

    FbxNode* node = firstMeshNode(t.scene->GetRootNode());
    ASSERT_EQ(node->GetMaterialCount(), 2);
    for (int slot = 0; slot < 2; ++slot) {
        FbxSurfaceMaterial* material = node->GetMaterial(slot);
        FbxProperty diffuse = material->FindProperty("DiffuseColor");
        ASSERT_EQ(diffuse.GetSrcObjectCount<FbxFileTexture>(), 1);
        const FbxFileTexture* texture = diffuse.GetSrcObject<FbxFileTexture>(0);
        const bool isWood = std::string(material->GetName()) == "Wood";
        // Only Wood points at the image, at index 0; the named-only texture has -1. Both file
        // names are kept as written, not resolved against the folder.
        EXPECT_EQ(texture->GetEmbeddedImageIndex(), isWood ? 0 : -1);
        EXPECT_STREQ(texture->GetFileName(), isWood ? "C:\\Users\\someone\\maps\\Wood.PNG" : "D:\\elsewhere\\stone.png");
    }
}

struct nameCase {
    const char* written;
    const char* read;
};

TEST(MaterialReading, NamesThatAreNotUtf8AreReadInTheWindowsCodePage)
{
    // Each expected name follows sceneTextToUtf8. For "Half\xc3", the lone C3 at the end fails the
    // length check, so the whole name is decoded as Windows-1252 and 0xC3 becomes U+00C3, written
    // C3 83.
    const nameCase cases[] = {
        {"Terraind\xe6k", "Terraind\xc3\xa6k"},                 // Latin-1 æ
        {"Price\x80", "Price\xe2\x82\xac"},                      // the euro sign of Windows-1252
        {"Odd\x81", "Odd\xef\xbf\xbd"},                          // undefined in Windows-1252
        {"Tr\xc3\xa6k", "Tr\xc3\xa6k"},                          // already UTF-8: unchanged
        {"Half\xc3", "Half\xc3\x83"},                            // a cut UTF-8 sequence is no UTF-8
    };
    qbtest::TempFolder folder;
    for (const nameCase& c : cases) {
        SCOPED_TRACE(c.read);
        fixtures::Material material{c.written};
        // The written name is used for the mesh as well as for the material, so both the node's
        // name and the material's name go through the conversion.
        fixtures::Scene scene = fixtures::singleModel(fixtures::cube(1.0, std::string("Box") + c.written), {material});
        // The MTL file is written first, and the obj names it.
        fixtures::write(folder.Path(), "named.mtl", fixtures::mtl(scene));
        TestScene t;
        ASSERT_TRUE(readInto(t, fixtures::write(folder.Path(), "named.obj", fixtures::obj(scene, "named.mtl"))).imported);
        FbxNode* node = firstMeshNode(t.scene->GetRootNode());
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(std::string(node->GetName()), std::string("Box") + c.read);
        ASSERT_EQ(node->GetMaterialCount(), 1);
        EXPECT_EQ(std::string(node->GetMaterial(0)->GetName()), c.read);
    }
}

// A binary FBX file's own model holds too, also those the library does not pass on (all but
// Phong), in both record widths.
TEST(MaterialReading, TheShadingModelABinaryFbxFileStatesHolds)
{
    namespace fbx = fixtures::fbxbinary;
    const std::vector<double> points = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // One triangle. FBX marks a polygon's last corner by storing its index as the bitwise
    // complement, so -3 stands for corner 2.
    const std::vector<std::int32_t> corners = {0, 1, -3};
    // Blinn and phong must come out as Phong; lambert must not.
    const std::pair<const char*, bool> models[] = {{"Blinn", true}, {"lambert", false}, {"phong", true}};
    for (const std::uint32_t version : {7400u, 7500u}) {
        for (const auto& [model, phong] : models) {
            SCOPED_TRACE(std::string(model) + " in " + std::to_string(version));
            qbtest::TempFolder folder;
            TestScene t;
            const std::string file = fbx::encode(fbx::singleMeshScene(points, corners, fbx::material("Shiny", model), version, "tests"), version);
            FbxSurfaceMaterial* material = readFirstMaterial(t, qbtest::WriteFile(folder.Path() / "shiny.fbx", file));
            ASSERT_NE(material, nullptr);
            EXPECT_STREQ(material->GetName(), "Shiny");
            EXPECT_EQ(material->Is<FbxSurfacePhong>(), phong);
        }
    }
}

}  // namespace
