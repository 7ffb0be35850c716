// Real scene files imported whole through the deliverable: texture paths as Windows users' files
// write them, and names that GDL would misread.
#include <algorithm>

#include <gtest/gtest.h>

#include "GdlReader.hpp"
#include "SceneFixtures.hpp"
#include "ScenePlatform.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "WriterTesting.hpp"

namespace {

using namespace writertest;
using Names = std::vector<std::string>;

// An OBJ scene "name.obj" in `folder` with one material whose diffuse map is named `texture`.
fs::path objNamingTexture(const fs::path& folder, const std::string& name, const std::string& texture,
                          const std::string& materialName = "Wood")
{
    // The MTL is written first and the OBJ names it by file name, so the importer finds it beside
    // the OBJ; the OBJ's path is returned.
    fixtures::Material material{materialName};
    material.texture = texture;
    const fixtures::Scene scene = fixtures::singleModel(fixtures::cube(), {material});
    fixtures::write(folder, name + ".mtl", fixtures::mtl(scene));
    return fixtures::write(folder, name + ".obj", fixtures::obj(scene, name + ".mtl"));
}

// Counts the alerts with the given title; the tests use it for the questions that offer a search
// for a replacement.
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
    // The number of replacement questions the import is expected to ask.
    int questions;
};

TEST(SceneTextures, PathsAreResolvedAsOnTheSystemTheSceneWasMadeOn)
{
    // Lookups below the scene's folder ignore case and accept backslashes. An absolute Windows
    // path falls back to its file name beside the scene. Where neither finds the image, one
    // question is asked and nothing is copied.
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
        // Answers are taken in the order the dialogs come, so the import dialog's answer goes
        // first.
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
            // The DEFINE TEXTURE line must name the copy by its bare file name.
            EXPECT_NE(script.find(std::string("DEFINE TEXTURE \"text_0\" \"") + c.copied + "\",1,1,1,0\n"), std::string::npos)
                << script;
        } else {
            EXPECT_EQ(filesBelow(target).size(), 8u);  // the part's own files only
        }
    }
}

// Counts code points by skipping continuation bytes, those of the form 10xxxxxx: "x\xc3\xa6" is
// three bytes and two characters.
size_t characters(const std::string& utf8)
{
    size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// Returns the longest prefix of at most count whole characters, cutting only before a lead byte.
std::string firstCharacters(const std::string& utf8, size_t count)
{
    size_t at = 0;
    // The loop stops just after the lead byte of character count+1, so at-1 is that byte's index.
    // For "ab\xc3\xa6c" and count 2 it stops at 3, and substr(0, 2) gives "ab".
    for (size_t taken = 0; at < utf8.size() && taken <= count; ++at)
        taken += (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80 ? 1 : 0;
    // A text of count characters or fewer is returned whole, since at-1 would otherwise drop its
    // last byte.
    return characters(utf8) <= count ? utf8 : utf8.substr(0, at - 1);
}

// Every double-quoted string of the script, as GDL reads it.
std::vector<std::string> stringsOf(const std::string& script)
{
    std::vector<std::string> strings;
    std::string current;
    bool inString = false, inComment = false;
    for (size_t at = 0; at < script.size(); ++at) {
        const char c = script[at];
        if (c == '\n') {
            inComment = false;
            EXPECT_FALSE(inString) << "a string runs past its line";
            inString = false;
        } else if (!inString && (c == '!' || inComment)) {
            inComment = true;
        } else if (inString && c == '\\' && at + 1 < script.size()) {
            current += script[++at];
        } else if (c == '"') {
            if (inString)
                strings.push_back(current);
            current.clear();
            inString = !inString;
        } else if (inString) {
            current += c;
        }
    }
    return strings;
}

struct hostileNameCase {
    const char* name;
    std::string scene;    // as the scene names the mesh's node, the material and the texture file
    std::string cleaned;  // as the script carries it
};

std::string repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST(SceneTextures, NamesThatGdlWouldMisreadAreWrittenAsGdlReadsThem)
{
    // Backslashes become slashes, every kind of quote becomes an apostrophe, line breaks vanish
    // and commas stay. The last case is 300 characters but 450 bytes, so any cut must count
    // characters.
    const hostileNameCase cases[] = {
        {"backslash at the end", "Oak\\", "Oak/"},
        {"escape inside", "Oak\\nPine", "Oak/nPine"},
        {"typographic quotes", "\xe2\x80\x9cOak\xe2\x80\x9d\xe2\x80\x98s\xe2\x80\x99", "'Oak''s'"},
        {"backtick and acute accent", "`Oak\xc2\xb4", "'Oak'"},
        {"double quote", "Oak\"s", "Oak's"},
        {"line break", "Oak\nPine", "OakPine"},
        {"trailing comma", "Oak,", "Oak,"},
        {"300 characters", std::string(300, 'x'), std::string(300, 'x')},
        {"300 characters, not ASCII", std::string(150, 'x') + repeated("\xc3\xa6", 150), std::string(150, 'x') + repeated("\xc3\xa6", 150)},
    };
    for (const hostileNameCase& c : cases) {
        SCOPED_TRACE(c.name);
        writerRun run;
        run.buildModel(1, 1);
        // A real FBX scene gives the node and the material the hostile name, since these are the
        // objects whose names the writer reads.
        FbxManager* manager = FbxManager::Create();
        FbxScene* scene = FbxScene::Create(manager, "");
        run.session.data.meshes[0].fbxNode = FbxNode::Create(scene, c.scene.c_str());
        run.session.data.materials[0].fbxMaterial = FbxSurfaceLambert::Create(scene, c.scene.c_str());
        // Only names under 200 bytes with no slash, backslash or line break can be the image's own
        // file name; the others use wood.png.
        const bool fileNameFits = c.scene.size() < 200 && c.scene.find_first_of("/\\\n") == std::string::npos;
        const std::string fileName = (fileNameFits ? c.scene : "wood") + ".png";
        run.addTexture(qbtest::WriteFile(run.attached.temp.Path() / "maps" / fileName, pngImage()).string(), 0);
        // Turns on the debug PRINT statements that the checks below look for.
        run.setPref(prefKey::checkGDLDebug, 1);
        run.setName("hostile");
        const bool written = run.write();
        // The manager is destroyed before the assertion, which would otherwise leave the test
        // early without destroying it.
        manager->Destroy();
        ASSERT_TRUE(written);
        const std::string script = run.part("hostile")->FindSection(HostSect_3DScript)->data.value();

        gdltest::readScript read;
        ASSERT_NO_THROW(read = gdltest::readGdl3D(script)) << script;
        // The scene's name is cut to fit one string; the number that keeps it unique stays.
        const auto material = std::find_if(read.materials.begin(), read.materials.end(),
                                           [](const gdltest::readMaterialDefinition& m) { return m.texture == "text_0"; });
        ASSERT_NE(material, read.materials.end());
        // The material name is "1_" plus at most 253 characters, 255 in all, so one GDL string
        // holds it.
        EXPECT_EQ(material->name, "1_" + firstCharacters(c.cleaned, 253));
        EXPECT_EQ(read.materialBindings[1].front(), "\"" + material->name + "\"");
        ASSERT_EQ(read.textures.size(), 1u);
        const std::string copied = fileNameFits ? firstCharacters(c.cleaned, 255) + ".png" : "wood.png";
        // Names with a double quote or a comma are left out of this check on the file name.
        if (fileNameFits && c.scene.find('"') == std::string::npos && c.scene.find(',') == std::string::npos) {
            EXPECT_EQ(read.textures[0].file, copied);
        }
        // The file the definition names is the copy beside the part.
        EXPECT_EQ(readFile(run.embeddedLibrary() / "Scenova" / "hostile" / read.textures[0].file), pngImage());
        ASSERT_EQ(read.bodies.size(), 1u);
        // The mesh's comment is a statement of its own: it goes on into no other line.
        const std::string cleanedComment = c.cleaned.back() == ',' ? c.cleaned.substr(0, c.cleaned.size() - 1) : c.cleaned;
        EXPECT_NE(std::find(read.statements.begin(), read.statements.end(), "!!! Mesh Name: " + cleanedComment),
                  read.statements.end())
            << script;
        const std::string printed = "GDL DEBUG - mesh(0): ";
        // The PRINT string holds the fixed prefix too, so the name is cut to 255 minus the
        // prefix's length.
        EXPECT_NE(std::find(read.statements.begin(), read.statements.end(),
                            "PRINT \"" + printed + firstCharacters(c.cleaned, 255 - printed.size()) + "\""),
                  read.statements.end());
        // No string anywhere in the script may be longer than 255 characters.
        for (const std::string& text : stringsOf(script))
            EXPECT_LE(characters(text), 255u) << text;
    }
}

// Reads a sequence length from each lead byte and needs that many continuation bytes after it. A
// lone continuation byte, or a lead of 0xC0, 0xC1 or above 0xF4, gives length 0 and fails.
bool isUtf8(const std::string& text)
{
    for (size_t at = 0; at < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        // A Latin-1 "\xe6" followed by plain text fails, because 0xE6 asks for two continuation
        // bytes that do not follow.
        const size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
        if (length == 0 || at + length > text.size())
            return false;
        for (size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

TEST(SceneTextures, AnMtlWithALatin1NameGivesTheSameUtf8NameInScriptsXmlAndDialog)
{
    deliverableRun run;
    const fs::path scenes = run.temp.Path() / "scenes";
    // The MTL and OBJ hold these names as single Latin-1 bytes; each output must hold them as
    // two-byte UTF-8, with "\xe6" becoming "\xc3\xa6".
    fixtures::Material material{"Terraind\xe6k"};
    fixtures::Scene model = fixtures::singleModel(fixtures::cube(1.0, "Sk\xf8r"), {material});
    fixtures::write(scenes, "legacy.mtl", fixtures::mtl(model));
    run.host.User().Push({{"do", "ok"}});
    run.import(fixtures::write(scenes, "legacy.obj", fixtures::obj(model, "legacy.mtl")));
    ASSERT_NE(run.part("legacy"), nullptr);
    const fs::path folder = run.library / "Scenova" / "legacy" / "legacy";
    // Each of the three written files is checked whole for valid UTF-8.
    for (const std::string file : {"scripts/3d.gdl", "paramlist.xml", "libpartdata.xml"}) {
        const std::string text = readFile(folder / file);
        EXPECT_TRUE(isUtf8(text)) << file;
        EXPECT_EQ(text.find("\xef\xbf\xbd"), std::string::npos) << file;  // no replacement character
    }
    const std::string script = readFile(folder / "scripts" / "3d.gdl");
    EXPECT_NE(script.find("DEFINE MATERIAL \"1_Terraind\xc3\xa6k\""), std::string::npos) << script;
    EXPECT_NE(script.find("!!! Mesh Name: Sk\xc3\xb8r"), std::string::npos);
    const std::string parameters = readFile(folder / "paramlist.xml");
    EXPECT_NE(parameters.find("Terraind\xc3\xa6k"), std::string::npos) << parameters;
    EXPECT_NE(parameters.find("Sk\xc3\xb8r"), std::string::npos);
    // The import dialog's scene tree shows the node by the same name.
    bool shown = false;
    for (const std::string& line : run.host.Log().lines)
        shown = shown || line.find("Sk\xc3\xb8r") != std::string::npos;
    EXPECT_TRUE(shown);
    // Every line of the host log, which carries the dialog, must be valid UTF-8 too.
    for (const std::string& line : run.host.Log().lines)
        EXPECT_TRUE(isUtf8(line)) << line;
}

}  // namespace
