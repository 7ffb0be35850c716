// The import driver up to the library part: its report lines, units, the dialog's scales, the
// process window, and the hand-over to the library-part writer.
#include <gtest/gtest.h>

#include "SceneFixtures.hpp"
#include "SceneTesting.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "shell/ImportDriver.hpp"

namespace {

using namespace scenetest;
using Lines = std::vector<std::string>;

// A centimetre scene with two 100-unit cubes, of which only "Box" is chosen, and scaleSceneX set
// to 2. The test checks the report's first lines, the single alert, the metre bounds and the state
// of the process window after importScene returns.
TEST(ImportDriver, ConvertsInMetresWithTheDialogsScalesUnderTheProcessWindow)
{
    FbxMemoryReader::Script script = fbxScript();
    memoryScene scene(
        [](FbxScene& s) {
            s.GetGlobalSettings().SetSystemUnit(FbxSystemUnit::cm);
            s.GetGlobalSettings().SetOriginalUpAxis(1);
            addMeshNode(s, "Box", cubeShape(100.0));
            addMeshNode(s, "Other", cubeShape(100.0));
        },
        script);
    sessionRun run(1);
    ASSERT_TRUE(run.read("box.fbx"));
    run.session.libPrefs->set(prefKey::scaleSceneX, 2.0);
    // The second item is unchosen and meshItemCount is lowered to match, so exactly one mesh is
    // converted.
    run.session.sceneItems[1].import = 0;
    run.session.meshItemCount = 1;
    // Drains the lines written while reading, so the next call returns only what importScene
    // wrote.
    run.newReportLines();
    importScene(run.session);

    const Lines lines = run.newReportLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Scenova - ***      NEW SCENE import        ***");
    EXPECT_EQ(lines[1], "Scenova - Info: Global parameter - Original up axis: 1");
    ASSERT_EQ(run.attached.host.Alerts().size(), 1u);
    EXPECT_EQ(run.attached.host.Alerts()[0].title, "Scenova");  // the library part was written

    ASSERT_EQ(run.session.data.meshes.size(), 1u);
    EXPECT_TRUE(run.session.data.meshes[0].normals.empty());  // the writer writes no normals
    // One metre along X and Y; scaleSceneX goes with the scene's Z axis.
    const double* bounds = run.session.data.bounds;
    // Each cube is 100 cm, which is 1.0 m along X and Y; the Z extent is that 1.0 m times the
    // scale of 2.0, which gives 2.0.
    EXPECT_NEAR(bounds[3] - bounds[0], 1.0, 1e-12);
    EXPECT_NEAR(bounds[4] - bounds[1], 1.0, 1e-12);
    EXPECT_NEAR(bounds[5] - bounds[2], 2.0, 1e-12);

    const sim::ProcessWindow& window = run.attached.host.Progress();
    EXPECT_FALSE(window.open);
    EXPECT_EQ(window.title, "Scenova importer");
    EXPECT_EQ(window.phaseText, "Scenova is working...");
    // The window's maximum is one more than the number of chosen mesh items: 1 + 1 = 2 here, and 0
    // + 1 = 1 in the next test. progressCount counts only the mesh that was converted.
    EXPECT_EQ(window.maximum, 2);
    EXPECT_EQ(run.session.progressCount, 1);
    // The last of at least four events is a close, so the window has been shut by the time
    // importScene returns.
    ASSERT_GE(window.events.size(), 4u);
    EXPECT_EQ(window.events.back().kind, "close");
}

// With nothing chosen, no mesh is made, the bounds stay invalid, the window's maximum is 1 and no
// alert is raised.
TEST(ImportDriver, WithNoChosenItemNothingIsConvertedAndTheWriterGetsAnEmptyModel)
{
    memoryScene scene([](FbxScene& s) { addMeshNode(s, "Box", cubeShape()); });
    sessionRun run;
    ASSERT_TRUE(run.read("box.fbx"));
    run.session.sceneItems[0].import = 0;
    run.session.meshItemCount = 0;
    importScene(run.session);
    EXPECT_TRUE(run.session.data.meshes.empty());
    EXPECT_EQ(run.session.data.boundsValid, 0);
    EXPECT_EQ(run.attached.host.Progress().maximum, 1);
    EXPECT_FALSE(run.attached.host.Progress().open);
    EXPECT_TRUE(run.attached.host.Alerts().empty());  // nothing was asked for
}

struct nothingCase {
    const char* name;
    const char* obj;
};

// Files whose meshes hold no polygon that survives: the user is told, and no part is made.
TEST(ImportDriver, AFileWithoutAnyPolygonEndsWithTheAlertAndWritesNothing)
{
    // Each OBJ has vertices but no face with area: "l" lines, "p" points, a face over the
    // collinear vertices (0,0,0), (1,0,0), (2,0,0), a face that repeats vertex 1, and a face that
    // repeats vertex 2.
    const nothingCase cases[] = {
        {"lines", "o Wire\nv 0 0 0\nv 1 0 0\nv 1 1 0\nl 1 2 3\nl 3 1\n"},
        {"points", "o Dots\nv 0 0 0\nv 1 0 0\nv 1 1 0\np 1 2 3\n"},
        {"faces without area", "o Flat\nv 0 0 0\nv 1 0 0\nv 2 0 0\nf 1 2 3\nf 1 2 1\nf 2 2 2 3\n"},
    };
    for (const nothingCase& c : cases) {
        // A new run for each case keeps alerts and host call counts from building up across cases.
        sessionRun run(1);
        ASSERT_TRUE(run.read(fixtures::write(run.attached.temp.Path(), "nothing.obj", c.obj))) << c.name;
        ASSERT_EQ(run.session.sceneItems.size(), 1u) << c.name;
        importScene(run.session);

        EXPECT_TRUE(run.session.data.meshes.empty()) << c.name;
        // The library-part creation call is never reached when no mesh survives.
        EXPECT_EQ(run.attached.host.CallCount("HostCreateLibPart"), 0) << c.name;
        EXPECT_FALSE(run.attached.host.Progress().open) << c.name;
        ASSERT_EQ(run.attached.host.Alerts().size(), 1u) << c.name;
        const auto& alert = run.attached.host.Alerts()[0];
        EXPECT_EQ(alert.title, "Scenova - ERROR") << c.name;
        EXPECT_EQ(alert.largeText, "No mesh could be imported from the file.") << c.name;
        EXPECT_EQ(alert.smallText,
                  "The file holds only lines, points or faces without area, none of which the importer can convert.")
            << c.name;
    }
}

}  // namespace
