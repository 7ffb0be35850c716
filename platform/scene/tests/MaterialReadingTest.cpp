// Materials as scene files of common tools write them: the effective FBX transparency, specular
// values that make a material Phong, images carried inside an FBX file, and names in the Windows
// code page instead of UTF-8.
#include <gtest/gtest.h>

#include "QbTesting.hpp"
#include "ReaderTesting.hpp"
#include "SceneFixtures.hpp"

namespace {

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

struct shadingCase {
    const char* name;
    bool specular;  // the MTL states Ks and Ns
    fixtures::Point specularColor;
    double exponent;
    bool statesIllumination;
    bool phong;
};

TEST(MaterialReading, AnMtlMaterialWithSpecularValuesIsPhongWithOrWithoutAnIlluminationModel)
{
    const shadingCase cases[] = {
        {"illum 2", true, {0.5, 0.5, 0.5}, 30, true, true},
        {"specular colour and exponent, no illum", true, {0.5, 0.4, 0.3}, 30, false, true},
        {"black specular with an exponent, no illum", true, {0, 0, 0}, 12, false, true},
        {"specular colour without exponent, no illum", true, {0.5, 0.5, 0.5}, 0, false, true},
        {"neither, no illum", false, {0, 0, 0}, 0, false, false},
        {"neither, illum 1", false, {0, 0, 0}, 0, true, false},
    };
    qbtest::TempFolder folder;
    for (const shadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::Material shiny{"Shiny"};
        shiny.phong = c.specular;
        shiny.specular = c.specularColor;
        shiny.shininess = c.exponent;
        shiny.statesIllumination = c.statesIllumination;
        const fixtures::Scene scene = fixtures::singleModel(fixtures::cube(), {shiny});
        fixtures::write(folder.Path(), "shiny.mtl", fixtures::mtl(scene));
        TestScene t;
        FbxSurfaceMaterial* material = readFirstMaterial(t, fixtures::write(folder.Path(), "shiny.obj", fixtures::obj(scene, "shiny.mtl")));
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->Is<FbxSurfacePhong>(), c.phong);
        if (c.phong) {
            const FbxDouble3 color = material->FindProperty("SpecularColor").Get<FbxDouble3>();
            EXPECT_NEAR(color[0], c.specularColor[0], 1e-6);
            EXPECT_NEAR(color[2], c.specularColor[2], 1e-6);
            EXPECT_NEAR(material->FindProperty("ShininessExponent").Get<double>(), c.exponent, 1e-6);
        }
    }
}

TEST(MaterialReading, AnImageInsideAnFbxFileIsCarriedAsDataUnderItsFileName)
{
    qbtest::TempFolder folder;
    const std::string bytes = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\1\2 image", 10);
    fixtures::Material wood{"Wood"};
    wood.texture = "C:\\Users\\someone\\maps\\Wood.PNG";
    wood.embeddedImage = bytes;
    fixtures::Material bare{"Bare"};
    bare.texture = "D:\\elsewhere\\stone.png";  // named only
    fixtures::Mesh mesh = fixtures::cube();
    mesh.polygonMaterials = {0, 0, 0, 1, 1, 1};
    TestScene t;
    ASSERT_TRUE(readInto(t, fixtures::write(folder.Path(), "carried.fbx", fixtures::fbxAscii(fixtures::singleModel(mesh, {wood, bare})))).imported);
    ASSERT_EQ(t.scene->GetEmbeddedImageCount(), 1);
    const FbxEmbeddedImage* image = t.scene->GetEmbeddedImage(0);
    EXPECT_EQ(image->content, bytes);
    EXPECT_EQ(image->fileName.substr(image->fileName.find_last_of("\\/") + 1), "Wood.PNG");
    EXPECT_EQ(t.scene->GetEmbeddedImage(1), nullptr);

    FbxNode* node = firstMeshNode(t.scene->GetRootNode());
    ASSERT_EQ(node->GetMaterialCount(), 2);
    for (int slot = 0; slot < 2; ++slot) {
        FbxSurfaceMaterial* material = node->GetMaterial(slot);
        FbxProperty diffuse = material->FindProperty("DiffuseColor");
        ASSERT_EQ(diffuse.GetSrcObjectCount<FbxFileTexture>(), 1);
        const FbxFileTexture* texture = diffuse.GetSrcObject<FbxFileTexture>(0);
        const bool isWood = std::string(material->GetName()) == "Wood";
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
        fixtures::Scene scene = fixtures::singleModel(fixtures::cube(1.0, std::string("Box") + c.written), {material});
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

}  // namespace
