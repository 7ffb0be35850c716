// Reading a scene: report lines, file type, path, proposed name, failures, and the unit and axes
// every format arrives in.
#include <gtest/gtest.h>

#include "CasePrinting.hpp"
#include "FbxBinaryRecords.hpp"
#include "SceneFixtures.hpp"
#include "SceneTesting.hpp"
#include "base/TextConversion.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/SceneReading.hpp"

namespace {

using qbtest::PrintTo;
using namespace scenetest;
using Lines = std::vector<std::string>;

// Scales the fixture's unit cube along each axis, so box(1, 2, 3) spans 1, 2 and 3 file units on
// x, y and z and any turn of the axes shows up as swapped extents.
fixtures::Mesh box(double x, double y, double z)
{
    fixtures::Mesh mesh = fixtures::cube(1.0, "Box");
    for (auto& p : mesh.points) {
        p = {p[0] * x, p[1] * y, p[2] * z};
    }
    return mesh;
}

TEST(SceneReading, AnFbxFileWritesItsVersionsAndAnimationStacks)
{
    sessionRun run;
    // Written to disk as text FBX and read from there, since no memoryScene is alive in this test.
    const auto file = fixtures::write(run.attached.temp.Path(), "chair.old.fbx", fixtures::fbxAscii(fixtures::singleModel(box(1, 1, 1))));
    ASSERT_TRUE(run.read(file));
    const std::string path = file.string();
    // The whole report from its start: a bare prefix line, a rule, the init line with the full
    // path, the two version lines, then the animation block, which lists no stacks here.
    const Lines expected = {"Scenova - ",
                            "Scenova - ************************************",
                            "Scenova - *** Init with file:" + path,
                            "Scenova - *** FBX version number for this FBX SDK is 7.4.0",
                            "Scenova - *** FBX version number for file " + path + " is 7.4.0",
                            "Scenova - Info: Animation Stack Information",
                            "Scenova - Info:     Number of animation stacks: 0",
                            "Scenova - Info:     Active animation stack: \"\""};
    EXPECT_EQ(run.newReportLines(), expected);
    // 2 is the FBX type; the FileTypes table below gives obj 0, 3ds 1, dxf 3 and dae 4.
    EXPECT_EQ(run.session.fileType, 2);
    EXPECT_EQ(run.session.scenePath, path);
    // Only the last extension is dropped from the proposed name: chair.old.fbx gives chair.old.
    EXPECT_EQ(uniStringToUtf8(run.session.libPrefs->getString(prefKey::libObjectName, 0)), "chair.old");
    EXPECT_EQ(run.session.fileVersion[0], 7);
    EXPECT_EQ(run.session.sdkVersion[1], 4);
    EXPECT_DOUBLE_EQ(run.session.importUnit.scaleFactor, 1.0);  // the fixture's centimetre
    EXPECT_EQ(run.session.sceneItems.size(), 1u);
}

TEST(SceneReading, EachAnimationStackIsListed)
{
    FbxMemoryReader::Script script = fbxScript();
    script.info.animStacks = {FbxTakeInfo{"Walk", "slow", "Walk", true}, FbxTakeInfo{"Run", "", "RunTake", false}};
    script.info.activeAnimStack = "Run";
    memoryScene scene([](FbxScene&) {}, script);
    // Threshold 1 instead of the debug default; the first five lines are still skipped below, as
    // the header and version lines of the full report above.
    sessionRun run(1);
    ASSERT_TRUE(run.read("anim.fbx"));
    const Lines lines = run.newReportLines();
    const Lines expected = {"Scenova - Info: Animation Stack Information",
                            "Scenova - Info:     Number of animation stacks: 2",
                            "Scenova - Info:     Active animation stack: \"Run\"",
                            "Scenova - Info:     Animation Stack 0",
                            "Scenova - Info:          Name: \"Walk\"",
                            "Scenova - Info:          Description: \"slow\"",
                            "Scenova - Info:          Import Name: \"Walk\"",
                            "Scenova - Info:          Import State: true",
                            "Scenova - Info:     Animation Stack 1",
                            "Scenova - Info:          Name: \"Run\"",
                            "Scenova - Info:          Description: \"\"",
                            "Scenova - Info:          Import Name: \"RunTake\"",
                            "Scenova - Info:          Import State: false"};
    // Guards the slice, which starts right after those five lines.
    ASSERT_GE(lines.size(), 5 + expected.size());
    EXPECT_EQ(Lines(lines.begin() + 5, lines.begin() + 5 + long(expected.size())), expected);
    EXPECT_EQ(run.session.animStackCount, 2);
}

// Through the reader program: a binary FBX file of a few stacks that share one moving layer.
TEST(SceneReading, TheAnimationStacksOfAnFbxFileAreListedInTheirOrder)
{
    namespace fbx = fixtures::fbxbinary;
    // One triangle: three points, and in the corner list the last corner is stored as its bitwise
    // complement, so -3 is point 2 and closes the polygon.
    const std::vector<double> points = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::vector<std::int32_t> corners = {0, 1, -3};
    std::vector<fbx::node> records =
        fbx::singleMeshScene(points, corners, fbx::material("Grey", "Phong"), 7400, "tests");
    // Three stacks over one shared layer; the expected names run Take 1 to Take 3, with the first
    // one active.
    fbx::addAnimationStacks(records, 3);
    sessionRun run;
    ASSERT_TRUE(run.read(fixtures::write(run.attached.temp.Path(), "moving.fbx", fbx::encode(records, 7400))));
    const Lines lines = run.newReportLines();
    Lines expected = {"Scenova - Info: Animation Stack Information",
                      "Scenova - Info:     Number of animation stacks: 3",
                      "Scenova - Info:     Active animation stack: \"Take 1\""};
    // Each stack adds five lines: its index from 0, its name, an empty description, an import name
    // equal to the name, and import state true.
    for (int stack = 0; stack < 3; ++stack) {
        const std::string name = "Take " + std::to_string(stack + 1);
        expected.insert(expected.end(), {"Scenova - Info:     Animation Stack " + std::to_string(stack),
                                         "Scenova - Info:          Name: \"" + name + "\"",
                                         "Scenova - Info:          Description: \"\"",
                                         "Scenova - Info:          Import Name: \"" + name + "\"",
                                         "Scenova - Info:          Import State: true"});
    }
    ASSERT_GE(lines.size(), 5 + expected.size());
    EXPECT_EQ(Lines(lines.begin() + 5, lines.begin() + 5 + long(expected.size())), expected);
    EXPECT_EQ(run.session.animStackCount, 3);
}

// A file name and the type read must find for it; -1 means refused.
struct TypeCase {
    const char* file;
    Int16 type;
    friend void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.file; }
};

class FileTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(FileTypes, ComeFromTheFbxTestOrTheLowerCasedExtension)
{
    // A default script reports the file as not FBX, so FBX is refused here and every other type
    // comes from the extension alone.
    FbxMemoryReader::Script script;  // not FBX
    memoryScene scene([](FbxScene&) {}, script);
    sessionRun run;
    // read succeeds exactly for types 0 and above.
    EXPECT_EQ(run.read(GetParam().file), GetParam().type >= 0);
    EXPECT_EQ(run.session.fileType, GetParam().type);
}

// Case does not matter (A.OBJ, a.3DS), the whole extension must match (a.objx), and a.fbx is
// refused because the FBX test decides that type, not the name.
INSTANTIATE_TEST_SUITE_P(Names, FileTypes,
                         ::testing::Values(TypeCase{"a.obj", 0}, TypeCase{"A.OBJ", 0}, TypeCase{"a.3DS", 1}, TypeCase{"a.dxf", 3},
                                           TypeCase{"a.dae", 4}, TypeCase{"a.objx", -1}, TypeCase{"a.fbx", -1},
                                           TypeCase{"noextension", -1}));

TEST(SceneReading, AFileOfUnknownTypeIsRefused)
{
    FbxMemoryReader::Script script;
    memoryScene scene([](FbxScene&) {}, script);
    sessionRun run;
    // The error line names the file without its directory.
    EXPECT_FALSE(run.read("/models/scene.ply"));
    EXPECT_EQ(run.session.fileType, -1);
    EXPECT_TRUE(contains(run.allReportLines(), "Scenova - ERROR: The file type of scene.ply is not supported."));
}

TEST(SceneReading, AFailedOpeningWritesThePlatformText)
{
    sessionRun run;
    // A cut-off COLLADA document, so opening fails before any scene is read.
    const auto file = fixtures::write(run.attached.temp.Path(), "broken.dae", "<COLLADA version=\"1.4.1\"><asset>");
    EXPECT_FALSE(run.read(file));
    const Lines lines = run.newReportLines();
    // Three lines come before the two error lines; the platform text after "Error returned: " must
    // not be empty, and the manager stays set although the type falls back to -1.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "Scenova - ERROR: Call to FbxImporter::Initialize() failed.");
    EXPECT_EQ(lines[4].rfind("Scenova - ERROR: Error returned: ", 0), 0u);
    EXPECT_GT(lines[4].size(), std::string("Scenova - ERROR: Error returned: ").size());
    EXPECT_EQ(run.session.fileType, -1);
    EXPECT_NE(run.session.fbxManager, nullptr);
}

TEST(SceneReading, AnUnsupportedVersionAlsoWritesBothVersions)
{
    sessionRun run;
    fixtures::Scene old = fixtures::singleModel(box(1, 1, 1));
    // Version 6100 is reported as 6.1.0.
    old.fbx.version = 6100;
    const auto file = fixtures::write(run.attached.temp.Path(), "old.fbx", fixtures::fbxAscii(old));
    EXPECT_FALSE(run.read(file));
    const Lines lines = run.newReportLines();
    // The last two of the seven lines are the versions, and unlike a successful read's version
    // lines they carry the Info: tag.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5], "Scenova - Info: *** FBX version number for this FBX SDK is 7.4.0");
    EXPECT_EQ(lines[6], "Scenova - Info: *** FBX version number for file " + file.string() + " is 6.1.0");
}

TEST(SceneReading, AProtectedFileEndsWithTheErrorLinesAndNoScene)
{
    FbxMemoryReader::Script script = fbxScript();
    // With a password set, the read ends with three error lines, the last one the importer's own,
    // and no items are collected.
    script.password = "secret";
    memoryScene scene([](FbxScene& s) { addMeshNode(s, "hidden", cubeShape()); }, script);
    sessionRun run;
    EXPECT_FALSE(run.read("locked.fbx"));
    const Lines lines = run.allReportLines();
    ASSERT_GE(lines.size(), 3u);
    const Lines tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, (Lines{"Scenova - ERROR: Call to FbxImporter::Import() failed.", "Scenova - ERROR: Error returned: Wrong password",
                           "Scenova - ERROR: Incorrect password: file not imported."}));
    EXPECT_TRUE(run.session.sceneItems.empty());
}

TEST(SceneReading, AnyOtherImportFailureIsReportedWithThePlatformText)
{
    FbxMemoryReader::Script script = fbxScript();
    // The script's failure text comes through unchanged as the last report line.
    script.readFailure = FbxStatus::eInvalidFile;
    script.failureText = "Unexpected end of file";
    memoryScene scene([](FbxScene&) {}, script);
    sessionRun run;
    EXPECT_FALSE(run.read("short.fbx"));
    const Lines lines = run.allReportLines();
    EXPECT_EQ(lines.back(), "Scenova - ERROR: Error returned: Unexpected end of file");
}

// objUnits and threeDsUnits are stored preference values (0 keeps the stored default),
// importUnitCm is the centimetres per file unit the read must find, and convertedSize the metres
// the cube of side size must span.
struct UnitCase {
    const char* name;
    const char* file;
    Int32 objUnits;  // 0: the stored default
    Int32 threeDsUnits;
    double importUnitCm;
    double convertedSize;  // metres, of a cube whose side is `size` file units
    double size;
};

class ImportUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(ImportUnits, TakeTheFileUnitOrTheUsersChoiceAndScaleOnce)
{
    const UnitCase& c = GetParam();
    sessionRun run;
    if (c.objUnits) {
        run.session.prefs->set(prefKey::objImportUnits, c.objUnits);
    }
    if (c.threeDsUnits) {
        run.session.prefs->set(prefKey::_3dsImportUnits, c.threeDsUnits);
    }
    fixtures::Scene scene = fixtures::singleModel(box(c.size, c.size, c.size));
    const std::string name = c.file;
    // Only five.fbx changes the FBX unit, to 5 cm, so its cube of 1 must span 0.05 m.
    if (name == "five.fbx") {
        scene.fbx.unitScaleFactor = 5.0;
    }
    // The dae is written with 0.01, the centimetre of its case name, and Z up.
    const std::string content = name.ends_with(".fbx")   ? fixtures::fbxAscii(scene)
                                : name.ends_with(".dae") ? fixtures::dae(scene, 0.01, "Z_UP")
                                : name.ends_with(".3ds") ? fixtures::threeDs(scene)
                                                         : fixtures::obj(scene);
    ASSERT_TRUE(run.read(fixtures::write(run.attached.temp.Path(), c.file, content)));
    EXPECT_DOUBLE_EQ(run.session.importUnit.scaleFactor, c.importUnitCm) << c.name;
    run.convert();
    ASSERT_EQ(run.session.data.meshes.size(), 1u);
    const double* bounds = run.session.data.bounds;
    for (int axis = 0; axis < 3; ++axis) {
        // A relative tolerance, since the sizes run from 0.0254 m to 1609.344 m.
        EXPECT_NEAR(bounds[axis + 3] - bounds[axis], c.convertedSize, 1e-6 * c.convertedSize) << c.name << " axis " << axis;
    }
}

// Worked: obj in inches stores 6, giving 2.54 cm per unit, so a cube of 1 converts to 0.0254 m;
// the dae case reports 100 cm because it arrives in metres, yet its 100-unit cube still ends at 1
// m, so the centimetre is applied only once.
INSTANTIATE_TEST_SUITE_P(Files, ImportUnits,
                         ::testing::Values(UnitCase{"fbx in cm", "cm.fbx", 0, 0, 1.0, 1.0, 100.0},
                                           UnitCase{"fbx unit factor 5", "five.fbx", 0, 0, 5.0, 0.05, 1.0},
                                           UnitCase{"obj in metres by default", "m.obj", 0, 0, 100.0, 2.0, 2.0},
                                           UnitCase{"obj in inches", "inch.obj", 6, 0, 2.54, 0.0254, 1.0},
                                           UnitCase{"obj in miles", "mile.obj", 8, 0, 160934.4, 1609.344, 1.0},
                                           UnitCase{"3ds in mm by default", "mm.3ds", 0, 0, 0.1, 0.5, 500.0},
                                           UnitCase{"3ds in feet", "ft.3ds", 0, 7, 30.48, 0.3048, 1.0},
                                           UnitCase{"dae in cm arrives in metres", "cm.dae", 0, 0, 100.0, 1.0, 100.0}));

struct AxisCase {
    const char* name;
    const char* file;
    std::array<double, 3> extents;  // converted sizes along x, y, z of a 1 x 2 x 3 box
};

class SceneAxes : public ::testing::TestWithParam<AxisCase> {};

TEST_P(SceneAxes, EndZUpAndRightHanded)
{
    const AxisCase& c = GetParam();
    sessionRun run;
    // Every format is put in metres (3ds by preference, FBX by 100 cm per unit, obj by its
    // default, dae by 1.0), so only the axes can change the extents.
    run.session.prefs->set(prefKey::_3dsImportUnits, Int32(prefValue::unitM));
    fixtures::Scene scene = fixtures::singleModel(box(1, 2, 3));
    scene.fbx.unitScaleFactor = 100.0;
    const std::string name = c.file;
    // zup.fbx declares Z up with the front along y, negative; yup.fbx keeps the fixture's axes,
    // which the expected 1, 3, 2 shows to be Y up.
    if (name == "zup.fbx") {
        scene.fbx.upAxis = 2;
        scene.fbx.frontAxis = 1;
        scene.fbx.frontAxisSign = -1;
    }
    const std::string content = name.ends_with(".fbx")   ? fixtures::fbxAscii(scene)
                                : name == "zup.dae"      ? fixtures::dae(scene, 1.0, "Z_UP")
                                : name == "yup.dae"      ? fixtures::dae(scene, 1.0, "Y_UP")
                                : name.ends_with(".3ds") ? fixtures::threeDs(scene)
                                                         : fixtures::obj(scene);
    ASSERT_TRUE(run.read(fixtures::write(run.attached.temp.Path(), c.file, content)));
    run.convert();
    const double* bounds = run.session.data.bounds;
    for (int axis = 0; axis < 3; ++axis) {
        // Y-up sources swap y and z, so the sides 2 and 3 read 3 then 2; Z-up sources keep 1, 2,
        // 3.
        EXPECT_NEAR(bounds[axis + 3] - bounds[axis], c.extents[axis], 1e-6) << c.name << " axis " << axis;
    }
    // The box's outward faces stay outward whatever turn the axes took.
    const meshRecord& record = run.session.data.meshes.at(0);
    // A face points outward when its normal has a positive dot product with the vector from the
    // box centre to one of its corners; any corner of a box face gives the same sign.
    for (size_t polygon = 0; polygon < record.normals.size() / 3; ++polygon) {
        const double* n = &record.normals[3 * polygon];
        const double centre[3] = {(bounds[0] + bounds[3]) / 2, (bounds[1] + bounds[4]) / 2, (bounds[2] + bounds[5]) / 2};
        const Int32 firstRef = outputPolygons(record)[polygon].refs[0];
        // The first edge reference, sign dropped, picks an edge; that edge's first end is a
        // 1-based vertex number, turned into an offset of three coordinates.
        const double* corner = &record.vertices[3 * size_t(record.edges[3 * size_t(std::abs(firstRef) - 1)] - 1)];
        double outward = 0;
        for (int axis = 0; axis < 3; ++axis) {
            outward += n[axis] * (corner[axis] - centre[axis]);
        }
        EXPECT_GT(outward, 0.0) << c.name << " polygon " << polygon;
    }
}

// Obj and 3ds carry no axis setting, so their fixed conventions decide: obj Y up, 3ds Z up.
INSTANTIATE_TEST_SUITE_P(Files, SceneAxes,
                         ::testing::Values(AxisCase{"obj is Y up", "box.obj", {1, 3, 2}}, AxisCase{"Y-up dae", "yup.dae", {1, 3, 2}},
                                           AxisCase{"Z-up dae", "zup.dae", {1, 2, 3}}, AxisCase{"Y-up fbx", "yup.fbx", {1, 3, 2}},
                                           AxisCase{"Z-up fbx", "zup.fbx", {1, 2, 3}}, AxisCase{"3ds is Z up", "box.3ds", {1, 2, 3}}));

}  // namespace
