// Texture and material definitions of the 3D script's head, and the debug text style.
#include <gtest/gtest.h>

#include "GdlReader.hpp"
#include "GdlScript.hpp"
#include "MaterialDefinitions.hpp"
#include "WriterSettings.hpp"
#include "scene/ImportSession.hpp"

namespace {

// Only the two switches that choose the binding and the host material are set; everything else
// keeps its defaults.
writerSettings settingsWith(bool matParams, bool hostMaterials)
{
    writerSettings settings;
    settings.libAddMatParams = matParams;
    settings.matCreateAC = hostMaterials;
    return settings;
}

// The defaults give material type 0 and eight lines, in order: surface colour, the four
// coefficients, shininess, transparency attenuation, specular colour, emission colour and emission
// attenuation.
TEST(MaterialDefinitions, UntexturedMaterialIsEightLinesAndItsBinding)
{
    materialRecord material;  // the defaults
    gdlScript script;
    // Number 1 and NONAME form the GDL name 1_NONAME; with material parameters on, the selector is
    // the material's own _m1.
    writeMaterialDefinition(script, material, 1, "NONAME", {}, settingsWith(true, false));
    EXPECT_EQ(script.text(), "DEFINE MATERIAL \"1_NONAME\" 0,\n"
                             "0.7,0.7,0.7,\n"
                             "0.5,0.8,0,0,\n"
                             "0,\n"
                             "0,\n"
                             "0.9,0.9,0.9,\n"
                             "0,0,0,\n"
                             "0\n"
                             "IF _m1=0 THEN\n"
                             " mat[1]=\"1_NONAME\"\n"
                             "ELSE\n"
                             " mat[1]=_m1\n"
                             "ENDIF\n");
    // matCreateAC is off, so no host material is made and the index stays 0.
    EXPECT_EQ(material.hostMaterialIndex, 0);
}

TEST(MaterialDefinitions, TexturedMaterialNamesItsTexture)
{
    std::vector<textureRecord> textures(2);
    textures[1].gdlName = "text_1";
    materialRecord material;  // the defaults
    material.textureIndex = 1;
    material.surfaceColor = vector3D::make(1, 0.5, 0.25);
    material.specularColor = vector3D::make(0.125, 0.0625, 1.0 / 3.0);
    material.emissionColor = vector3D::make(0.5, 0.25, 0);
    material.ambientCoeff = 0.4;
    material.diffuseCoeff = 1;
    material.specularCoeff = 0.3;
    material.transparentCoeff = 0.7;
    material.shininess = 25;
    material.transparencyAtt = 0.1;
    material.emissionAtt = 32.75;
    gdlScript script;
    // Number 2 without material parameters, so the selector is the shared _m.
    writeMaterialDefinition(script, material, 2, "Wood", textures, settingsWith(false, false));
    // A texture turns the type into 20 and adds two 1 values and the IND(TEXTURE, ...) line after
    // the emission attenuation. 1/3 is written with six significant digits as 0.333333.
    EXPECT_EQ(script.text(), "DEFINE MATERIAL \"2_Wood\" 20,\n"
                             "1,0.5,0.25,\n"
                             "0.4,1,0.3,0.7,\n"
                             "25,\n"
                             "0.1,\n"
                             "0.125,0.0625,0.333333,\n"
                             "0.5,0.25,0,\n"
                             "32.75,\n"
                             "1,\n"
                             "1,\n"
                             "IND(TEXTURE, \"text_1\")\n"
                             "IF _m=0 THEN\n"
                             " mat[2]=\"2_Wood\"\n"
                             "ELSE\n"
                             " mat[2]=_m\n"
                             "ENDIF\n");

    // Read back, the statement carries every value in order.
    const gdltest::readScript read = gdltest::readGdl3D(script.text());
    ASSERT_EQ(read.materials.size(), 1u);
    EXPECT_EQ(read.materials[0].name, "2_Wood");
    EXPECT_EQ(read.materials[0].type, 20);
    EXPECT_EQ(read.materials[0].texture, "text_1");
    // 18 values: 16 from the eight lines plus the two 1 values a texture adds.
    const std::vector<double> values = {1,     0.5,    0.25, 0.4, 1,   0.3,  0.7,   25,   0.1, 0.125,
                                        0.0625, 1.0 / 3, 0.5, 0.25, 0, 32.75, 1, 1};
    ASSERT_EQ(read.materials[0].values.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(read.materials[0].values[i], values[i], 1e-6) << i;
    // The binding holds the two branches in order: the quoted material name, then the selector.
    EXPECT_EQ(read.materialBindings.at(2), (std::vector<std::string>{"\"2_Wood\"", "_m"}));
}

TEST(MaterialDefinitions, ATextureIndexOutsideTheListCountsAsNoTexture)
{
    materialRecord material;  // the defaults
    // Index 3 is past the two-entry list, so the material is written as untextured.
    material.textureIndex = 3;
    gdlScript script;
    writeMaterialDefinition(script, material, 1, "M", std::vector<textureRecord>(2), settingsWith(true, false));
    // rfind from position 0 can only match at the start, so this checks that the text begins with
    // the type-0 head.
    EXPECT_EQ(script.text().rfind("DEFINE MATERIAL \"1_M\" 0,\n", 0), 0u);
    EXPECT_EQ(script.text().find("IND(TEXTURE"), std::string::npos);
}

TEST(MaterialDefinitions, SceneNamesCannotBreakTheirStrings)
{
    materialRecord material;  // the defaults
    std::vector<textureRecord> textures(1);
    textures[0].gdlName = "text_0";
    // The part after the last backslash holds a double quote, a line feed and more text.
    textures[0].sourcePath = "C:\\tex\\evil\".jpg\n!";
    material.textureIndex = 0;
    gdlScript script;
    writeTextureDefinition(script, textures[0]);
    writeMaterialDefinition(script, material, 1, "a\"b\r\nENDIF\n", textures, settingsWith(true, false));
    // The double quote becomes a single quote and the line feed is removed, giving evil'.jpg! as
    // the file name.
    EXPECT_NE(script.text().find("DEFINE TEXTURE \"text_0\" \"evil'.jpg!\",1,1,1,0\n"), std::string::npos)
        << script.text();
    // The material name is handled the same way: CR and LF are removed, so ENDIF stays inside the
    // string and cannot close the IF block.
    EXPECT_NE(script.text().find("DEFINE MATERIAL \"1_a'bENDIF\" 20,\n"), std::string::npos);
    EXPECT_NE(script.text().find(" mat[1]=\"1_a'bENDIF\"\n"), std::string::npos);
    // Reading back finds exactly one texture and one material, so nothing broke out of the
    // strings.
    const gdltest::readScript read = gdltest::readGdl3D(script.text());
    ASSERT_EQ(read.textures.size(), 1u);
    ASSERT_EQ(read.materials.size(), 1u);
    EXPECT_EQ(read.materials[0].name, "1_a'bENDIF");
}

struct textureCase {
    const char* sourcePath;
    // An empty string means no copy, so no library location is set.
    const char* copiedTo;  // empty: not copied
    const char* fileName;
};

TEST(MaterialDefinitions, TextureDefinitionNamesTheFileInTheLibrary)
{
    // Without a copy, the name is the source path's part after the last slash or backslash,
    // whichever separator is used; with a copy it is the copy's own name, which can differ
    // (wood_1.jpg).
    const textureCase cases[] = {
        {"C:\\scenes\\tex\\wood.jpg", "", "wood.jpg"},
        {"/home/me/tex/stone.png", "", "stone.png"},
        {"plain.bmp", "", "plain.bmp"},
        {"C:\\a/b\\mixed.tga", "", "mixed.tga"},
        {"C:\\scenes\\tex\\wood.jpg", "/lib/Scenova/Chair/wood.jpg", "wood.jpg"},
        {"C:\\scenes\\tex\\wood.jpg", "/lib/Scenova/Chair/wood_1.jpg", "wood_1.jpg"},
    };
    for (const textureCase& c : cases) {
        textureRecord texture;
        texture.sourcePath = c.sourcePath;
        texture.gdlName = "text_4";
        if (*c.copiedTo != '\0')
            texture.libraryLocation = IO::Location(c.copiedTo);
        gdlScript script;
        writeTextureDefinition(script, texture);
        EXPECT_EQ(script.text(), std::string("DEFINE TEXTURE \"text_4\" \"") + c.fileName + "\",1,1,1,0\n")
            << c.sourcePath;
    }
}

TEST(MaterialDefinitions, DebugTextStyleScalesWithTheTextScale)
{
    // The text size is 20 times the scale: 0.0001 gives 0.002 and 10000 gives 200000, written
    // without an exponent.
    const std::pair<double, const char*> cases[] = {{1.0, "20"}, {0.5, "10"}, {0.0001, "0.002"}, {10000, "200000"}};
    for (const auto& [scale, size] : cases) {
        gdlScript script;
        writeDebugTextStyle(script, scale);
        EXPECT_EQ(script.text(), std::string("DEFINE STYLE \"aa\" \"New York\", ") + size + ", 5, 0\nSET STYLE \"aa\"\n");
    }
}

}  // namespace
