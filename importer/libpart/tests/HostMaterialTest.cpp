// Host material attributes made from the scene's materials.
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "HostAPI/Attributes.h"
#include "GdlScript.hpp"
#include "HostMaterial.hpp"
#include "MaterialDefinitions.hpp"
#include "WriterSettings.hpp"
#include "ScenovaTestHost.hpp"
#include "project/ProjectArea.hpp"
#include "scene/ImportSession.hpp"

namespace {

// One conversion case: the double handed to hostMaterialField and the Int16 it must store.
struct fieldCase {
    double product;
    Int16 stored;
};

TEST(HostMaterial, SixteenBitFieldsAreTruncatedAndClamped)
{
    const fieldCase cases[] = {
        {0.0, 0},
        {50.0, 50},
        {99.9, 99},
        {-0.5, 0},
        {-12.7, -12},
        {32767.0, 32767},
        {32767.9, 32767},
        {65500.0, 32767},  // an emission attenuation of 65.5, times 1000
        {1e300, 32767},
        {-32768.0, -32768},
        {-40000.0, -32768},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
    };
    // The streamed product names the failing case, since NaN and the infinities have no other
    // label.
    for (const fieldCase& c : cases)
        EXPECT_EQ(hostMaterialField(c.product), c.stored) << c.product;
}

// Google Test builds a new fixture for each test, so each test gets its own attached host; the
// index expectations below count on it starting with no host materials.
class HostMaterials : public ::testing::Test {
protected:
    const sim::project::AttributeEntry* hostMaterial(Int32 index)
    {
        // Looks the attribute up in the simulated project state by type and 1-based index; the
        // tests treat a null answer as no such attribute.
        return attached.host.Get<sim::project::ProjectArea>().State().FindAttribute(HostMaterialID, index);
    }
    Int32 materialCount()
    {
        Int32 count = 0;
        // count starts at 0, so a failed query reads as no materials.
        ACAPI_Attribute_GetNum(HostMaterialID, &count);
        return count;
    }

    scenovatest::attachedHost attached;
};

TEST_F(HostMaterials, AMaterialBecomesAHostMaterialWithItsValues)
{
    materialRecord material;
    material.surfaceColor = vector3D::make(1, 0.5, 0.25);
    material.specularColor = vector3D::make(0.3, 0.3, 0.3);
    material.emissionColor = vector3D::make(0.5, 0.25, 0);
    material.ambientCoeff = 0.4;
    material.diffuseCoeff = 0.999;
    material.specularCoeff = 0.3;
    material.transparentCoeff = 1;
    material.shininess = 25.5;
    material.emissionAtt = 65.5;
    // The host name is the prefix followed by the name; the index the attribute took is written
    // back into the record.
    createHostMaterial(material, "Wood", "Chair_", {});

    ASSERT_EQ(materialCount(), 1);
    EXPECT_EQ(material.hostMaterialIndex, 1);
    const sim::project::AttributeEntry* entry = hostMaterial(1);
    ASSERT_NE(entry, nullptr);
    const HostMaterialRecord& record = entry->record.material;
    EXPECT_STREQ(record.head.name, "Chair_Wood");
    // Coefficients are stored as whole percentages: 0.4 gives 40, and 0.999 gives 99.9, which is
    // cut to 99.
    EXPECT_EQ(record.ambientPc, 40);
    EXPECT_EQ(record.diffusePc, 99);
    EXPECT_EQ(record.specularPc, 30);
    EXPECT_EQ(record.transpPc, 100);
    // Shininess is scaled by 100 (25.5 gives 2550), emission attenuation by 1000.
    EXPECT_EQ(record.shine, 2550);
    EXPECT_EQ(record.emissionAtt, 32767);  // 65500 does not fit the field
    EXPECT_EQ(record.surfaceRGB[0], 1.0);
    EXPECT_EQ(record.surfaceRGB[1], 0.5);
    EXPECT_EQ(record.surfaceRGB[2], 0.25);
    EXPECT_EQ(record.emissionRGB[0], 0.5);
    EXPECT_EQ(record.emissionRGB[1], 0.25);
    EXPECT_EQ(record.emissionRGB[2], 0.0);
    // The specular colour stays 0 in the host record.
    EXPECT_EQ(record.specularRGB[0], 0.0);
    EXPECT_EQ(record.textureFlags, 0);
    EXPECT_TRUE(entry->texturePath.empty());
}

TEST_F(HostMaterials, AnExistingNameIsRewrittenWithTheNewValues)
{
    materialRecord first;
    createHostMaterial(first, "NONAME", "Chair_", {});
    materialRecord other;
    createHostMaterial(other, "Stone", "Chair_", {});
    materialRecord second;
    second.ambientCoeff = 0.1;
    // The same prefixed name reuses index 1 and overwrites its values (ambient 0.1 becomes 10), so
    // the count stays 2 and other keeps index 2.
    createHostMaterial(second, "NONAME", "Chair_", {});

    EXPECT_EQ(materialCount(), 2);
    EXPECT_EQ(first.hostMaterialIndex, 1);
    EXPECT_EQ(other.hostMaterialIndex, 2);
    EXPECT_EQ(second.hostMaterialIndex, 1);
    EXPECT_EQ(hostMaterial(1)->record.material.ambientPc, 10);
}

TEST_F(HostMaterials, TheTextureIsTheCopyInTheLibrary)
{
    // Entry 0 has only a source path and no library location; entry 1 was copied into the library.
    std::vector<textureRecord> textures(2);
    textures[0].sourcePath = "C:\\missing\\gone.jpg";  // not copied
    textures[1].sourcePath = "C:\\scenes\\wood.jpg";
    textures[1].libraryLocation = IO::Location("/library/Scenova/wood.jpg");
    materialRecord copied;
    copied.textureIndex = 1;
    createHostMaterial(copied, "Wood", "", textures);
    materialRecord missing;
    missing.textureIndex = 0;
    createHostMaterial(missing, "Gone", "", textures);
    materialRecord outside;
    // 7 lies outside the two-entry list and must count as no texture, without failing.
    outside.textureIndex = 7;
    createHostMaterial(outside, "Outside", "", textures);

    ASSERT_EQ(materialCount(), 3);
    EXPECT_EQ(hostMaterial(1)->record.material.textureFlags, HostMaterial_HasTexture);
    // The stored path is the library copy's, not the source path.
    EXPECT_EQ(hostMaterial(1)->texturePath, "/library/Scenova/wood.jpg");
    for (const Int32 index : {2, 3}) {
        EXPECT_EQ(hostMaterial(index)->record.material.textureFlags, 0) << index;
        EXPECT_TRUE(hostMaterial(index)->texturePath.empty()) << index;
    }
}

TEST_F(HostMaterials, LongNamesAreCutAtACharacterBoundary)
{
    struct nameCase {
        std::string name;
        size_t kept;  // bytes of the name that fit
    };
    // The name field holds at most 255 bytes, and a multi-byte UTF-8 character is kept whole or
    // dropped whole.
    const std::string euro = "\xe2\x82\xac";  // three bytes
    // For example, 253 'c' plus the three euro bytes make 256, so the euro goes and 253 bytes
    // remain. 254 'e' plus the two-byte umlaut also make 256, so the umlaut and the x after it go.
    const nameCase cases[] = {
        {std::string(255, 'a'), 255},
        {std::string(300, 'b'), 255},
        {std::string(253, 'c') + euro, 253},      // the euro sign would end at byte 256
        {std::string(252, 'd') + euro, 255},      // it ends exactly at byte 255
        {std::string(254, 'e') + "\xc3\xa4x", 254},
    };
    // Every name differs, so each creation takes the next index.
    Int32 index = 0;
    for (const nameCase& c : cases) {
        materialRecord material;
        createHostMaterial(material, c.name, "", {});
        ++index;
        ASSERT_EQ(material.hostMaterialIndex, index) << c.kept;
        EXPECT_EQ(std::string(hostMaterial(index)->record.material.head.name), c.name.substr(0, c.kept));
    }
}

TEST_F(HostMaterials, AFailedCreationIsFollowedByTheRewriteAndStopsNothing)
{
    // The simulated host fails the next attribute creation with APIERR_GENERAL.
    attached.host.FailNext("HostCreateAttribute", APIERR_GENERAL);
    materialRecord material;
    // A stale index of 9 shows that the record is overwritten, not left as it was.
    material.hostMaterialIndex = 9;
    // The call returns normally; after the failure no host material exists and the record holds 0.
    createHostMaterial(material, "Wood", "", {});
    EXPECT_EQ(material.hostMaterialIndex, 0);  // the index the record came back with
    EXPECT_EQ(materialCount(), 0);
}

// One pair of switch settings, the expected binding text, and the host material count expected
// after it. hostMaterials goes to matCreateAC, materialParameters to libAddMatParams.
struct bindingCase {
    bool hostMaterials, materialParameters;
    const char* binding;  // the lines from IF to ENDIF
    Int32 hostCount;
};

// Which material mat[i] takes while its selector parameter is 0, for each pair of switches.
TEST_F(HostMaterials, BindingFollowsTheTwoSwitches)
{
    // An existing host material takes index 1, so the scene's material becomes index 2.
    materialRecord existing;
    // With an empty prefix the name Other cannot collide with Chair_Wood.
    createHostMaterial(existing, "Other", "", {});
    // The cases share one host, so the count builds up. The first two create nothing, the third
    // creates Chair_Wood at index 2, and the fourth rewrites it, leaving 2. With material
    // parameters the selector is _m1, otherwise _m. Only when host materials are made without
    // material parameters does the default bind host index 2 instead of the name 1_Wood.
    const bindingCase cases[] = {
        {false, true, "IF _m1=0 THEN\n mat[1]=\"1_Wood\"\nELSE\n mat[1]=_m1\nENDIF\n", 1},
        {false, false, "IF _m=0 THEN\n mat[1]=\"1_Wood\"\nELSE\n mat[1]=_m\nENDIF\n", 1},
        {true, true, "IF _m1=0 THEN\n mat[1]=\"1_Wood\"\nELSE\n mat[1]=_m1\nENDIF\n", 2},
        {true, false, "IF _m=0 THEN\n mat[1]=2\nELSE\n mat[1]=_m\nENDIF\n", 2},
    };
    for (const bindingCase& c : cases) {
        writerSettings settings;
        settings.matCreateAC = c.hostMaterials;
        settings.libAddMatParams = c.materialParameters;
        settings.materialPrefix = "Chair_";
        materialRecord material;
        gdlScript script;
        writeMaterialDefinition(script, material, 1, "Wood", {}, settings);
        const std::string& text = script.text();
        // Only the text from the first "IF " on is compared.
        EXPECT_EQ(text.substr(text.find("IF ")), c.binding) << c.hostMaterials << c.materialParameters;
        EXPECT_EQ(material.hostMaterialIndex, c.hostMaterials ? 2 : 0);
        EXPECT_EQ(materialCount(), c.hostCount);
    }
    // The host name takes its prefix from the settings.
    EXPECT_STREQ(hostMaterial(2)->record.material.head.name, "Chair_Wood");
}

}  // namespace
