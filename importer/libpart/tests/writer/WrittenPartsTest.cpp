// Whole imports of a few small scenes under a few settings, compared byte for byte with the files
// that the writer wrote for them when they were recorded (in written/, one folder per case). Any
// change of the written bytes shows here; a change that is meant is recorded again by running the
// test with QB_RECORD_WRITTEN_PARTS=1 and the new files are reviewed like code.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "QbTesting.hpp"
#include "WriterTesting.hpp"
#include "base/UnicodeBuffer.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/SceneItems.hpp"
#include "scene/SceneReading.hpp"
#include "shell/ImportDriver.hpp"

namespace {

using namespace writertest;

const fs::path recorded = WRITTEN_PARTS;

// Two objects: one with two materials used in turn, a textured square, a raised (so split)
// square and a flat 100-corner polygon whose line is continued; one with very small, very large
// and negative coordinates and no texture coordinates.
std::string mixedScene()
{
    std::string obj = "mtllib mixed.mtl\no Patchwork\n";
    obj += "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 2 0 0\nv 2 1 0.002\nv 3 0 0\nv 3 1 0\n";
    obj += "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvt 0.25 0.125\n";
    for (int k = 0; k < 100; ++k) {
        const double angle = 6.283185307179586 * k / 100.0;
        obj += "v " + std::to_string(5.0 + std::cos(angle)) + " " + std::to_string(5.0 + std::sin(angle)) + " 0\n";
    }
    obj += "usemtl Tiles\nf 1/1 2/2 3/3 4/4\n";
    obj += "usemtl Paint\nf 2/1 5/2 6/3 3/4\n";
    obj += "usemtl Tiles\nf 5/1 7/2 8/3 6/5\n";
    obj += "usemtl Paint\nf";
    for (int k = 0; k < 100; ++k)
        obj += " " + std::to_string(9 + k) + "/" + std::to_string(k % 5 + 1);
    obj += "\no Far\n";
    obj += "v 0.0000001 -0.000123456789 12345678.9\nv 1234.56789 -98765.4321 0.5\nv -3.75 2e-9 1e-5\nv 0.1 0.2 0.3\n";
    obj += "usemtl Paint\nf 109 110 111\nf 109 111 112\nf 109 112 110\nf 110 112 111\n";
    return obj;
}

const char* const mixedMaterials = "newmtl Tiles\nKa 0.1 0.1 0.1\nKd 0.6 0.3 0.2\nKs 0.3 0.3 0.3\nNs 40\nmap_Kd tiles.png\n"
                                   "newmtl Paint\nKd 0.2 0.4 0.9\nd 0.75\n";

struct settingsCase {
    const char* name;
    std::function<fs::path(const fs::path& folder)> scene;  // writes or finds the scene file
    std::function<void(plugin::prefsClass& prefs)> settings;
};

fs::path mixedSceneIn(const fs::path& folder)
{
    qbtest::WriteFile(folder / "tiles.png", pngImage());
    qbtest::WriteFile(folder / "mixed.mtl", mixedMaterials);
    return qbtest::WriteFile(folder / "mixed.obj", mixedScene());
}

std::vector<settingsCase> settingsCases()
{
    return {
        {"cube", [](const fs::path&) { return writertest::ExampleScenes / "cube.obj"; }, [](plugin::prefsClass&) {}},
        {"crate", [](const fs::path&) { return writertest::ExampleScenes / "crate.obj"; }, [](plugin::prefsClass&) {}},
        {"mixed", mixedSceneIn, [](plugin::prefsClass&) {}},
        {"mixedDebug", mixedSceneIn,
         [](plugin::prefsClass& prefs) {
             prefs.set(prefKey::checkGDLDebug, 1);
             prefs.set(prefKey::checkVertices, 1);
             prefs.set(prefKey::checkEdges, 1);
             prefs.set(prefKey::checkEdgeColorSmoothness, 1);
             prefs.set(prefKey::checkPolygons, 1);
             prefs.set(prefKey::checkPolyShowNormals, 1);
             prefs.set(prefKey::libAddMeshParams, 0);
             prefs.set(prefKey::libAddMatParams, 0);
             prefs.set(prefKey::planarEdgesAre, 2);
             prefs.set(prefKey::lib2DStyle, 3);
             prefs.set(prefKey::matPrefixType, 2);
             prefs.set(prefKey::matPrefixCustom, GS::UniString("Q"));
         }},
        {"mixedHardTriangles", mixedSceneIn,
         [](plugin::prefsClass& prefs) {
             prefs.set(prefKey::enableSmoothing, 0);
             prefs.set(prefKey::forceTriangulation, 1);
             prefs.set(prefKey::libAdd2DHotspots, 0);
             prefs.set(prefKey::libShowMiniTool3D, 0);
             prefs.set(prefKey::libSceneToCenter, 0);
         }},
    };
}

// The saved part's unique id is new on every import; it is left out of the comparison.
std::string withoutUniqueId(std::string text)
{
    const std::string open = "<UniqueId>", close = "</UniqueId>";
    const size_t begin = text.find(open);
    const size_t end = text.find(close);
    if (begin != std::string::npos && end != std::string::npos && end > begin)
        text.replace(begin + open.size(), end - begin - open.size(), "(new on every import)");
    return text;
}

// Imports the scene as the import command does after an OK in the dialog, with the settings
// changed first; answers the library folder the part and its textures were written into.
fs::path importCase(scenovatest::attachedHost& attached, const settingsCase& c)
{
    importSession session;
    const fs::path scene = c.scene(attached.temp.Path() / "scenes");
    c.settings(*session.prefs);
    attached.host.CallAddOn(*attached.addOn, "import", [&] {
        if (loadScene(session, unicodeBuffer(GS::UniString(scene.string().c_str())))) {
            session.libPrefs->set(prefKey::libObjectName, GS::UniString(c.name));  // as if typed in the dialog
            collectMeshNodes(session, nullptr);
            sceneBoundingBox(session);
            importScene(session);
        }
        return NoError;
    });
    const sim::library::LibraryPart* part = attached.host.Get<sim::Libraries>().PartByName(c.name);
    return part != nullptr ? part->location.parent_path() : fs::path();
}

// The file as it is compared.
std::string comparable(const fs::path& folder, const std::string& file)
{
    const std::string content = readFile(folder / file);
    return fs::path(file).filename() == "libpartdata.xml" ? withoutUniqueId(content) : content;
}

// Where two texts part: the first line that differs, with both versions.
std::string firstDifference(const std::string& written, const std::string& expected)
{
    size_t line = 1, at = 0;
    while (at < written.size() && at < expected.size() && written[at] == expected[at]) {
        if (written[at] == '\n')
            ++line;
        ++at;
    }
    auto lineAround = [at](const std::string& text) {
        const size_t begin = text.rfind('\n', at == 0 ? 0 : at - 1);
        const size_t from = begin == std::string::npos || at == 0 ? 0 : begin + 1;
        return text.substr(from, std::min(text.find('\n', from), text.size()) - from);
    };
    return "line " + std::to_string(line) + ": written \"" + lineAround(written) + "\", recorded \"" +
           lineAround(expected) + "\" (sizes " + std::to_string(written.size()) + " and " + std::to_string(expected.size()) + ")";
}

// What the host logged besides the report window.
std::string hostLines(scenovatest::attachedHost& attached)
{
    std::string lines;
    for (const std::string& line : attached.host.Log().lines)
        if (line.rfind("[report]", 0) != 0)
            lines += line + "\n";
    return lines;
}

void record(const fs::path& written, const fs::path& expected)
{
    std::error_code ec;
    fs::remove_all(expected, ec);
    for (const std::string& file : filesBelow(written))
        qbtest::WriteFile(expected / file, comparable(written, file));
}

TEST(WrittenParts, EveryFileIsWrittenAsRecorded)
{
    const char* recording = std::getenv("QB_RECORD_WRITTEN_PARTS");
    for (const settingsCase& c : settingsCases()) {
        SCOPED_TRACE(c.name);
        scenovatest::attachedHost attached;
        const fs::path written = importCase(attached, c);
        ASSERT_FALSE(written.empty()) << "no part was written: " << hostLines(attached);
        const fs::path expected = recorded / c.name;
        if (recording != nullptr && std::string(recording) == "1") {
            record(written, expected);
            continue;
        }
        const std::vector<std::string> files = filesBelow(written);
        ASSERT_EQ(files, filesBelow(expected));
        for (const std::string& file : files) {
            const std::string content = comparable(written, file);
            const std::string wanted = readFile(expected / file);
            EXPECT_TRUE(content == wanted) << file << " differs from " << (expected / file).string() << ", "
                                           << firstDifference(content, wanted);
        }
    }
}

}  // namespace
