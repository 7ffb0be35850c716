// Attributes: fonts with deleted holes, layers and their flags, layer combinations with their
// statuses, materials created once by name and modified.
#include <cstring>

#include "IO/Location.hpp"
#include "ProjectFixture.hpp"

namespace projecttest {
namespace {

// Fonts sit at indices 1 and 3, leaving 2 as a hole. Layer 2 (Walls) is hidden and layer 3 (Notes)
// is locked, and the one combination lists layers 2 and 3.
class Attributes : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        LoadProject(R"({
            "fonts": [{"index": 1, "name": "Arial"}, {"index": 3, "name": "Courier"}],
            "layers": [{"name": "ArchiCAD Layer"}, {"name": "Walls", "hidden": true}, {"name": "Notes", "locked": true}],
            "layerCombinations": [{"name": "Plan", "layers": [{"layer": 2, "hidden": false, "locked": true},
                                                                {"layer": 3, "hidden": true}]}]})");
    }
};

TEST_F(Attributes, FontsWithAHole)
{
    Int32 count = 0;
    ASSERT_EQ(ACAPI_Attribute_GetNum(HostFontID, &count), NoError);
    // The count is 3 with only two fonts, because it runs up to the highest index, hole included.
    EXPECT_EQ(count, 3);
    struct Case {
        Int16 index;
        GSErrCode expected;
        const char* name;
    };
    // Index 2 is the hole, so it reads as deleted. Index 4 lies past the last font and 0 below the
    // first, so both are bad indexes.
    const std::vector<Case> cases = {
        {1, NoError, "Arial"}, {2, APIERR_DELETED, ""}, {3, NoError, "Courier"},
        {4, APIERR_BADINDEX, ""}, {0, APIERR_BADINDEX, ""},
    };
    for (const Case& c : cases) {
        HostAttribute attribute{};
        GS::UniString name;
        attribute.header.typeID = HostFontID;
        attribute.header.index = c.index;
        attribute.header.uniStringNamePtr = &name;
        EXPECT_EQ(ACAPI_Attribute_Get(&attribute), c.expected) << c.index;
        // The caller's UniString is filled only on success; for the failing indexes it stays
        // empty.
        EXPECT_EQ(name.ToUtf8(), c.name);
        if (c.expected == NoError) {
            EXPECT_STREQ(attribute.header.name, c.name);
            EXPECT_EQ(attribute.header.uniStringNamePtr, &name);
        }
    }
    // 77 is not an attribute type, so the count call refuses it.
    EXPECT_EQ(ACAPI_Attribute_GetNum(77, &count), APIERR_BADID);
}

TEST_F(Attributes, LayerFlagsAreSearchedReadAndModified)
{
    HostAttribute layer{};
    layer.header.typeID = HostLayerID;
    std::strcpy(layer.header.name, "Walls");
    // Search matches the name and fills in the index, which the following Get then uses.
    ASSERT_EQ(ACAPI_Attribute_Search(&layer.header), NoError);
    EXPECT_EQ(layer.header.index, 2);
    ASSERT_EQ(ACAPI_Attribute_Get(&layer), NoError);
    EXPECT_EQ(layer.header.flags, HostLayerFlag_Hidden);
    // XOR flips both bits: Hidden goes off and Locked comes on, so the read-back expects Locked
    // alone.
    layer.header.flags ^= HostLayerFlag_Hidden | HostLayerFlag_Locked;
    ASSERT_EQ(HostModifyAttribute(&layer, nullptr), NoError);
    HostAttribute again{};
    again.header.typeID = HostLayerID;
    again.header.index = 2;
    ASSERT_EQ(ACAPI_Attribute_Get(&again), NoError);
    EXPECT_EQ(again.header.flags, HostLayerFlag_Locked);

    HostAttrHead unknown{};
    unknown.typeID = HostLayerID;
    std::strcpy(unknown.name, "walls");  // names compare exactly
    EXPECT_EQ(ACAPI_Attribute_Search(&unknown), APIERR_BADNAME);
    std::strcpy(again.header.name, "Notes");
    // Renaming layer 2 to Notes, the name of another layer, is refused.
    EXPECT_EQ(HostModifyAttribute(&again, nullptr), APIERR_ATTREXIST);
}

TEST_F(Attributes, LayerCombinationDetailsListTheStatuses)
{
    HostAttribute combination{};
    combination.header.typeID = HostLayerCombID;
    std::strcpy(combination.header.name, "Plan");
    ASSERT_EQ(ACAPI_Attribute_Search(&combination.header), NoError);
    ASSERT_EQ(ACAPI_Attribute_Get(&combination), NoError);
    EXPECT_EQ(combination.layerComb.lNumb, 2);
    HostAttributeDetails details{};
    ASSERT_EQ(HostGetAttributeDetails(HostLayerCombID, combination.header.index, &details), NoError);
    // Two status entries in 16 bytes means each layer status takes 8 bytes.
    ASSERT_EQ(BMhGetSize(reinterpret_cast<GSConstHandle>(details.layerStats)), 16);
    EXPECT_EQ((*details.layerStats)[0].lInd, 2);
    // Layer 2 was loaded as not hidden and locked, so only the Locked flag is set.
    EXPECT_EQ((*details.layerStats)[0].lFlags, HostLayerFlag_Locked);
    EXPECT_EQ((*details.layerStats)[1].lFlags, HostLayerFlag_Hidden);
    HostDisposeAttributeDetails(&details);
    // Disposing nulls the handle, so a second dispose finds nothing to free.
    EXPECT_EQ(details.layerStats, nullptr);
    // There is no combination at index 5.
    EXPECT_EQ(HostGetAttributeDetails(HostLayerCombID, 5, &details), APIERR_BADINDEX);
}

TEST_F(Attributes, MaterialCreatedOnceByNameThenModified)
{
    HostAttribute material{};
    material.header.typeID = HostMaterialID;
    std::strcpy(material.header.name, "Scene_Brick");
    material.material.diffusePc = 80;
    material.material.surfaceRGB[0] = 0.5;
    IO::Location texture("/textures/brick.jpg");
    material.material.texture = &texture;
    material.material.textureFlags = HostMaterial_HasTexture;
    // The texture is handed over as a location object; the first material created gets index 1.
    ASSERT_EQ(HostCreateAttribute(&material, nullptr), NoError);
    EXPECT_EQ(material.header.index, 1);

    HostAttribute second = material;
    second.header.index = 0;
    second.material.diffusePc = 60;
    // A taken name is refused, but the existing material's index is written back into the header,
    // so the modify that follows targets it.
    EXPECT_EQ(HostCreateAttribute(&second, nullptr), APIERR_ATTREXIST);
    EXPECT_EQ(second.header.index, 1);  // the existing material's index
    ASSERT_EQ(HostModifyAttribute(&second, nullptr), NoError);

    HostAttribute read{};
    read.header.typeID = HostMaterialID;
    read.header.index = 1;
    ASSERT_EQ(ACAPI_Attribute_Get(&read), NoError);
    // second was copied from material, so only diffusePc differs: 60 replaces 80, while surfaceRGB
    // keeps 0.5.
    EXPECT_EQ(read.material.diffusePc, 60);
    EXPECT_EQ(read.material.surfaceRGB[0], 0.5);
    EXPECT_EQ(read.material.texture, nullptr);  // the host keeps the path, not the caller's object
    EXPECT_EQ(State().FindAttribute(HostMaterialID, 1)->texturePath, "/textures/brick.jpg");

    HostAttribute unnamed{};
    unnamed.header.typeID = HostMaterialID;
    // A zero-initialised header has an empty name, which create refuses.
    EXPECT_EQ(HostCreateAttribute(&unnamed, nullptr), APIERR_BADNAME);
}

}  // namespace
}  // namespace projecttest
