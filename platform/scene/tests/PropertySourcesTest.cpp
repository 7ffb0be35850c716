// A property's sources of one class, as it answers them: the same list, still valid, however many
// other classes are asked for after it, until a source is connected.
#include <gtest/gtest.h>

#include "PlatformTesting.hpp"

namespace {

std::vector<std::string> namesOf(const std::vector<FbxObject*>& sources)
{
    std::vector<std::string> names;
    for (const FbxObject* source : sources) {
        names.push_back(source->GetName());
    }
    return names;
}

TEST(PropertySources, TheListOfAClassStaysValidWhileOtherClassesAreAskedFor)
{
    TestScene t;
    FbxSurfacePhong* phong = FbxSurfacePhong::Create(t.scene, "Mixed");
    FbxProperty diffuse = phong->FindProperty("DiffuseColor");
    diffuse.ConnectSrcObject(FbxFileTexture::Create(t.scene, "wood.png"));
    diffuse.ConnectSrcObject(FbxLayeredTexture::Create(t.scene, "layers"));
    diffuse.ConnectSrcObject(FbxTexture::Create(t.scene, "plain"));
    diffuse.ConnectSrcObject(FbxFileTexture::Create(t.scene, "grain.png"));

    const std::vector<FbxObject*>* files = diffuse.sourcesOf<FbxFileTexture>();
    ASSERT_NE(files, nullptr);
    // Each class asked for after it adds a list of its own.
    const std::vector<FbxObject*>* layered = diffuse.sourcesOf<FbxLayeredTexture>();
    const std::vector<FbxObject*>* textures = diffuse.sourcesOf<FbxTexture>();
    EXPECT_TRUE(diffuse.sourcesOf<FbxSurfaceMaterial>()->empty());
    EXPECT_TRUE(diffuse.sourcesOf<FbxSurfaceLambert>()->empty());
    EXPECT_TRUE(diffuse.sourcesOf<FbxNode>()->empty());
    EXPECT_TRUE(diffuse.sourcesOf<FbxMesh>()->empty());

    EXPECT_EQ(diffuse.sourcesOf<FbxFileTexture>(), files);
    EXPECT_EQ(diffuse.sourcesOf<FbxLayeredTexture>(), layered);
    EXPECT_EQ(namesOf(*files), (std::vector<std::string>{"wood.png", "grain.png"}));
    EXPECT_EQ(namesOf(*layered), (std::vector<std::string>{"layers"}));
    EXPECT_EQ(namesOf(*textures), (std::vector<std::string>{"wood.png", "layers", "plain", "grain.png"}));
    EXPECT_EQ(namesOf(*diffuse.sourcesOf<FbxObject>()), namesOf(*textures));

    diffuse.ConnectSrcObject(FbxFileTexture::Create(t.scene, "later.png"));
    EXPECT_EQ(namesOf(*diffuse.sourcesOf<FbxFileTexture>()),
              (std::vector<std::string>{"wood.png", "grain.png", "later.png"}));
    EXPECT_EQ(FbxProperty().sourcesOf<FbxFileTexture>(), nullptr);
}

}  // namespace
