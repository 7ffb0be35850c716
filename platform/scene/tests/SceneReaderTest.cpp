// Reading scene files through the Open Asset Import Library: one mesh per node with welded
// control points, pivot helpers folded away, instancing, materials, textures, UVs, axes, units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CasePrinting.hpp"
#include "FbxBinaryRecords.hpp"
#include "QbTesting.hpp"
#include "ReaderTesting.hpp"
#include "SceneFixtures.hpp"

namespace {

using qbtest::PrintTo;
using Points = std::vector<std::array<double, 3>>;

// The control points of the node's mesh in world coordinates after turning the scene Z up.
Points worldPointsZUp(TestScene& t, FbxNode* node)
{
    // Converts the test scene itself, so it is called once per scene; the placement combines the
    // geometric transform with the evaluated global transform.
    FbxAxisSystem(FbxAxisSystem::eZUpRightHanded).ConvertScene(t.scene);
    const FbxAMatrix placement = node->GetGeometricTransform() * t.scene->GetAnimationEvaluator()->GetNodeGlobalTransform(node);
    Points points;
    const FbxMesh* mesh = node->GetMesh();
    for (int index = 0; index < mesh->GetControlPointsCount(); ++index) {
        const FbxVector4 p = placement.MultT(mesh->GetControlPointAt(index));
        // Rounding to 1e-6 absorbs conversion error, and adding 0.0 turns -0.0 into +0.0 so
        // sorting and == treat both zeros alike: -1e-9 rounds to -0.0 and ends as 0.0.
        points.push_back({std::round(p[0] * 1e6) / 1e6 + 0.0, std::round(p[1] * 1e6) / 1e6 + 0.0, std::round(p[2] * 1e6) / 1e6 + 0.0});
    }
    // Sorted, so the comparison ignores the order in which the file lists its points.
    std::sort(points.begin(), points.end());
    return points;
}

// A Y-up point (x, y, z) becomes (x, -z, y) in a Z-up scene, e.g. (1, 2, 3) gives (1, -3, 2);
// otherwise the cube's points are kept as written.
Points cubeTurned(bool fromYUp)
{
    Points points;
    for (const auto& p : fixtures::cube().points) {
        points.push_back(fromYUp ? std::array<double, 3>{p[0], -p[2] + 0.0, p[1]} : p);
    }
    std::sort(points.begin(), points.end());
    return points;
}

// The file name picks the writer below; polygons is the count the reader must give, 12 for the 3DS
// form, and yUp says whether the points must be turned.
struct CubeCase {
    const char* file;
    int polygons;
    bool yUp;
    friend void PrintTo(const CubeCase& c, std::ostream* os) { *os << c.file; }
};

class CubeFiles : public ::testing::TestWithParam<CubeCase> {};

TEST_P(CubeFiles, GiveOneMeshOfEightWeldedPointsTurnedZUp)
{
    const CubeCase& c = GetParam();
    qbtest::TempFolder folder;
    fixtures::Scene scene = fixtures::singleModel(fixtures::cube());
    const std::string name = c.file;
    std::string content;
    // Any name not listed here writes the 3DS form.
    if (name == "cube.obj") {
        content = fixtures::obj(scene);
    } else if (name == "cube.fbx") {
        content = fixtures::fbxAscii(scene);
    } else if (name == "cube.dae") {
        content = fixtures::dae(scene, 1.0, "Y_UP");
    } else if (name == "zup.dae") {
        content = fixtures::dae(scene, 1.0, "Z_UP");
    } else {
        content = fixtures::threeDs(scene);
    }
    TestScene t;
    const ReadResult read = readInto(t, fixtures::write(folder.Path(), c.file, content));
    ASSERT_TRUE(read.imported) << read.error;
    FbxNode* node = firstMeshNode(t.scene->GetRootNode());
    ASSERT_NE(node, nullptr);
    FbxMesh* mesh = node->GetMesh();
    EXPECT_EQ(mesh->GetControlPointsCount(), 8);
    EXPECT_EQ(mesh->GetPolygonCount(), c.polygons);
    EXPECT_EQ(worldPointsZUp(t, node), cubeTurned(c.yUp));
    // Every polygon keeps the winding of the file: its first corner is the first corner written.
    const auto& cube = fixtures::cube();
    // Runs only where polygon i can be set against face i of the cube, i.e. the six-polygon forms.
    if (c.polygons == 6) {
        for (int polygon = 0; polygon < 6; ++polygon) {
            // Corners are compared by position, not index, so the check holds whatever numbering
            // the welded points take.
            const auto& written = cube.points[cube.polygons[polygon][0]];
            const FbxVector4 read0 = mesh->GetControlPointAt(mesh->GetPolygonVertex(polygon, 0));
            EXPECT_TRUE(read0[0] == written[0] && read0[1] == written[1] && read0[2] == written[2]) << polygon;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, CubeFiles,
                         ::testing::Values(CubeCase{"cube.obj", 6, true}, CubeCase{"cube.fbx", 6, true},
                                           CubeCase{"cube.dae", 6, true}, CubeCase{"zup.dae", 6, false},
                                           CubeCase{"cube.3ds", 12, false}));

// The parent's geometric offset of 5 along Z must stay on the parent's geometric transform and
// must not move the child.
TEST(SceneReader, FbxPivotHelpersFoldIntoTheirNodeAndChildrenSkipTheGeometricOffset)
{
    qbtest::TempFolder folder;
    fixtures::Scene scene;
    scene.meshes.push_back(fixtures::cube());
    fixtures::Model parent;
    parent.name = "Parent";
    parent.mesh = 0;
    parent.translation = {10, 0, 0};
    parent.rotation = {0, 0, 90};
    parent.geometricTranslation = {0, 0, 5};
    fixtures::Model child;
    child.name = "Child";
    child.parent = 0;
    child.mesh = 0;
    child.translation = {0, 20, 0};
    scene.models = {parent, child};
    TestScene t;
    ASSERT_TRUE(readInto(t, fixtures::write(folder.Path(), "pivots.fbx", fixtures::fbxAscii(scene))).imported);

    FbxNode* root = t.scene->GetRootNode();
    ASSERT_EQ(root->GetChildCount(), 1);
    FbxNode* readParent = root->GetChild(0);
    EXPECT_STREQ(readParent->GetName(), "Parent");
    ASSERT_EQ(readParent->GetChildCount(), 1);
    FbxNode* readChild = readParent->GetChild(0);
    EXPECT_STREQ(readChild->GetName(), "Child");
    EXPECT_EQ(readChild->GetChildCount(), 0);

    const FbxAMatrix geometric = readParent->GetGeometricTransform();
    // mData[3] is the translation row, so [3][2] is its Z part.
    EXPECT_DOUBLE_EQ(geometric.mData[3][2], 5.0);
    const FbxAnimEvaluator* evaluator = t.scene->GetAnimationEvaluator();
    // Global transforms come from the animation evaluator, which chains the local transforms down
    // the tree.
    const FbxVector4 parentOrigin = evaluator->GetNodeGlobalTransform(readParent).MultT(FbxVector4(0, 0, 0));
    EXPECT_NEAR(parentOrigin[0], 10.0, 1e-5);
    EXPECT_NEAR(parentOrigin[2], 0.0, 1e-5);
    // The child sits at (0, 20, 0) in the parent, which is turned 90 degrees about Z.
    const FbxVector4 childOrigin = evaluator->GetNodeGlobalTransform(readChild).MultT(FbxVector4(0, 0, 0));
    // (0, 20, 0) turned 90 degrees about Z is (-20, 0, 0); adding the parent's (10, 0, 0) gives
    // -10 in X, with no 5 added from the parent's geometric offset.
    EXPECT_NEAR(childOrigin[0], -10.0, 1e-5);
    EXPECT_NEAR(childOrigin[1], 0.0, 1e-5);
    EXPECT_NEAR(childOrigin[2], 0.0, 1e-5);
    EXPECT_TRUE(readChild->GetGeometricTransform().IsIdentity());
}

// Both models reference mesh 0 and the second is moved by 300 along Z; each format must give one
// FbxMesh that lists both nodes, the first as node 0.
TEST(SceneReader, NodesSharingGeometryShareOneMesh)
{
    qbtest::TempFolder folder;
    fixtures::Scene scene;
    scene.meshes.push_back(fixtures::cube());
    scene.materials.push_back(fixtures::Material{"Paint"});
    for (const char* name : {"First", "Second"}) {
        fixtures::Model model;
        model.name = name;
        model.mesh = 0;
        model.materials = {0};
        scene.models.push_back(model);
    }
    scene.models[1].translation = {0, 0, 300};
    for (const char* file : {"twins.fbx", "twins.dae"}) {
        TestScene t;
        const std::string content = std::string(file) == "twins.fbx" ? fixtures::fbxAscii(scene) : fixtures::dae(scene);
        ASSERT_TRUE(readInto(t, fixtures::write(folder.Path(), file, content)).imported) << file;
        FbxNode* first = findNode(t.scene->GetRootNode(), "First");
        FbxNode* second = findNode(t.scene->GetRootNode(), "Second");
        ASSERT_TRUE(first && second) << file;
        ASSERT_NE(first->GetMesh(), nullptr);
        EXPECT_EQ(first->GetMesh(), second->GetMesh()) << file;
        EXPECT_EQ(first->GetMesh()->GetNodeCount(), 2);
        EXPECT_EQ(first->GetMesh()->GetNode(0), first);
    }
}

// Two quads share the edge from point 1 to point 2; polygonMaterials gives the quad at the origin
// material 1, Blue, and the other Red. Each corner's UV is (x / 2, y) of its point, e.g. point 4
// at (2, 0) has (1, 0). Blue is lambert only, and Red is a phong with a texture path relative to
// the file.
fixtures::Scene twoMaterialQuads()
{
    fixtures::Mesh mesh;
    mesh.name = "Quads";
    mesh.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}};
    mesh.polygons = {{0, 1, 2, 3}, {1, 4, 5, 2}};
    mesh.polygonMaterials = {1, 0};
    mesh.cornerUvs = {{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}, {0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}};
    fixtures::Material red{"Red"};
    red.diffuse = {1, 0, 0};
    red.texture = "maps/red.png";
    fixtures::Material blue{"Blue"};
    blue.phong = false;
    blue.diffuse = {0, 0, 1};
    return fixtures::singleModel(mesh, {red, blue});
}

TEST(SceneReader, PerMaterialMeshesJoinIntoOneMeshWithMaterialSlotsAndCornerUvs)
{
    qbtest::TempFolder folder;
    const fixtures::Scene scene = twoMaterialQuads();
    // Written once; the OBJ form refers to it by name, while the FBX form carries its materials
    // itself.
    fixtures::write(folder.Path(), "quads.mtl", fixtures::mtl(scene));
    for (const char* file : {"quads.obj", "quads.fbx"}) {
        const bool isObj = std::string(file) == "quads.obj";
        TestScene t;
        const std::string content = isObj ? fixtures::obj(scene, "quads.mtl") : fixtures::fbxAscii(scene);
        ASSERT_TRUE(readInto(t, fixtures::write(folder.Path(), file, content)).imported) << file;
        FbxNode* node = firstMeshNode(t.scene->GetRootNode());
        ASSERT_NE(node, nullptr);
        FbxMesh* mesh = node->GetMesh();
        EXPECT_EQ(mesh->GetControlPointsCount(), 6) << file;
        ASSERT_EQ(mesh->GetPolygonCount(), 2) << file;
        ASSERT_EQ(node->GetMaterialCount(), 2) << file;
        FbxLayerElementMaterial* slots = mesh->GetElementMaterial();
        ASSERT_NE(slots, nullptr);
        EXPECT_EQ(slots->GetMappingMode(), FbxLayerElement::eByPolygon);
        for (int polygon = 0; polygon < 2; ++polygon) {
            // The polygon's index picks a slot on the node, not on the mesh.
            FbxSurfaceMaterial* material = node->GetMaterial(slots->GetIndexArray()[polygon]);
            // The quad whose first corner is the origin is the blue one.
            const bool blue = mesh->GetControlPointAt(mesh->GetPolygonVertex(polygon, 0))[0] == 0.0;
            EXPECT_STREQ(material->GetName(), blue ? "Blue" : "Red") << file;
            EXPECT_EQ(material->Is<FbxSurfacePhong>(), !blue) << file;
            EXPECT_TRUE(material->Is<FbxSurfaceLambert>());
        }
        FbxLayerElementUV* uvs = mesh->GetElementUV();
        ASSERT_NE(uvs, nullptr);
        EXPECT_EQ(uvs->GetMappingMode(), FbxLayerElement::eByPolygonVertex);
        for (int polygon = 0; polygon < 2; ++polygon) {
            for (int corner = 0; corner < 4; ++corner) {
                // UVs are reached through the per-corner index, so the check holds whatever order
                // the direct array takes.
                const FbxVector2 uv = uvs->GetDirectArray()[mesh->GetTextureUVIndex(polygon, corner)];
                const FbxVector4 p = mesh->GetControlPointAt(mesh->GetPolygonVertex(polygon, corner));
                EXPECT_NEAR(uv[0], p[0] / 2.0, 1e-6) << file;
                EXPECT_NEAR(uv[1], p[1], 1e-6) << file;
            }
        }
        // The red material is whichever slot holds the phong one, since the test fixes no slot
        // order.
        FbxSurfaceMaterial* red = node->GetMaterial(0)->Is<FbxSurfacePhong>() ? node->GetMaterial(0) : node->GetMaterial(1);
        FbxProperty diffuse = red->FindProperty("DiffuseColor");
        ASSERT_EQ(diffuse.GetSrcObjectCount<FbxFileTexture>(), 1) << file;
        const std::string path = diffuse.GetSrcObject<FbxFileTexture>(0)->GetFileName();
        // The relative path maps/red.png must come back resolved against the folder of the file.
        EXPECT_EQ(path, (folder.Path() / "maps/red.png").string()) << file;
    }
}

// Lines and points are no polygons: they are left out of the mesh with the points only they use,
// and the material slots and UVs stay with the polygons.
TEST(SceneReader, LinesAndPointsAreLeftOutOfTheMesh)
{
    qbtest::TempFolder folder;
    fixtures::write(folder.Path(), "mixed.mtl", "newmtl Red\nKd 1 0 0\nnewmtl Blue\nKd 0 0 1\n");
    // Points 4 (5, 5, 5) and 5 (6, 6, 6) occur only in lines and the point primitive, so points 1,
    // 2, 3 and 6 remain, four in all, each with x below 2. Each vt equals its vertex's x and y,
    // which the UV loop checks.
    const std::string obj = "mtllib mixed.mtl\no Mixed\n"
                            "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 5 5 5\nv 6 6 6\nv 0 1 0\n"
                            "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
                            "usemtl Red\nl 3 4\nf 1/1 2/2 3/3\np 5\n"
                            "usemtl Blue\nf 1/1 3/3 6/4\nl 6 4 5\n";
    TestScene t;
    ASSERT_TRUE(readInto(t, fixtures::write(folder.Path(), "mixed.obj", obj)).imported);
    FbxNode* node = firstMeshNode(t.scene->GetRootNode());
    ASSERT_NE(node, nullptr);
    FbxMesh* mesh = node->GetMesh();
    EXPECT_EQ(mesh->GetControlPointsCount(), 4);
    for (int point = 0; point < mesh->GetControlPointsCount(); ++point) {
        EXPECT_LT(mesh->GetControlPointAt(point)[0], 2.0) << "a point of a line or a point primitive";
    }
    ASSERT_EQ(mesh->GetPolygonCount(), 2);
    ASSERT_EQ(node->GetMaterialCount(), 2);
    const FbxLayerElementMaterial* slots = mesh->GetElementMaterial();
    ASSERT_NE(slots, nullptr);
    // One slot per triangle in file order: the first face was under Red, the second under Blue.
    ASSERT_EQ(slots->GetIndexArray().size(), 2u);
    EXPECT_STREQ(node->GetMaterial(slots->GetIndexArray()[0])->GetName(), "Red");
    EXPECT_STREQ(node->GetMaterial(slots->GetIndexArray()[1])->GetName(), "Blue");
    FbxLayerElementUV* uvs = mesh->GetElementUV();
    ASSERT_NE(uvs, nullptr);
    // Two triangles of three corners give six UV indices; the lines' corners add none.
    EXPECT_EQ(uvs->GetIndexArray().size(), 6u);
    for (int polygon = 0; polygon < 2; ++polygon) {
        for (int corner = 0; corner < 3; ++corner) {
            const FbxVector2 uv = uvs->GetDirectArray()[mesh->GetTextureUVIndex(polygon, corner)];
            const FbxVector4 p = mesh->GetControlPointAt(mesh->GetPolygonVertex(polygon, corner));
            EXPECT_NEAR(uv[0], p[0], 1e-6);
            EXPECT_NEAR(uv[1], p[1], 1e-6);
        }
    }
}

TEST(SceneReader, AMeshWithoutMaterialsHasNoMaterialElement)
{
    qbtest::TempFolder folder;
    TestScene t;
    ASSERT_TRUE(readInto(t, fixtures::write(folder.Path(), "plain.obj", fixtures::obj(fixtures::singleModel(fixtures::cube())))).imported);
    FbxNode* node = firstMeshNode(t.scene->GetRootNode());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetMaterialCount(), 0);
    // Without materials or UVs the mesh must have no element at all, not an empty one.
    EXPECT_EQ(node->GetMesh()->GetElementMaterial(), nullptr);
    EXPECT_EQ(node->GetMesh()->GetElementUV(), nullptr);
}

TEST(SceneReader, FbxMaterialValuesArriveWithTheirFactorsMultipliedIn)
{
    qbtest::TempFolder folder;
    // Diffuse (1, 0.5, 0) at factor 0.5 must arrive as (0.5, 0.25, 0) with factor 1, and emissive
    // likewise; specular keeps colour and factor apart, and transparency, shininess and reflection
    // arrive as written.
    fixtures::Material glow{"Glow"};
    glow.diffuse = {1, 0.5, 0};
    glow.diffuseFactor = 0.5;
    glow.emissive = {1, 0.5, 0};
    glow.emissiveFactor = 0.5;
    glow.transparency = 0.25;
    glow.specular = {0.2, 0.3, 0.4};
    glow.specularFactor = 0.7;
    glow.shininess = 0.25;
    glow.reflection = 0.4;
    TestScene t;
    ASSERT_TRUE(readInto(t, fixtures::write(folder.Path(), "glow.fbx", fixtures::fbxAscii(fixtures::singleModel(fixtures::cube(), {glow})))).imported);
    FbxSurfaceMaterial* material = firstMeshNode(t.scene->GetRootNode())->GetMaterial(0);
    ASSERT_TRUE(material && material->Is<FbxSurfacePhong>());
    auto color = [material](const char* name) { return material->FindProperty(name).Get<FbxDouble3>(); };
    auto number = [material](const char* name) { return material->FindProperty(name).Get<double>(); };
    EXPECT_NEAR(color("DiffuseColor")[0], 0.5, 1e-6);
    EXPECT_NEAR(color("DiffuseColor")[1], 0.25, 1e-6);
    EXPECT_DOUBLE_EQ(number("DiffuseFactor"), 1.0);
    EXPECT_NEAR(color("EmissiveColor")[0], 0.5, 1e-6);
    EXPECT_NEAR(color("EmissiveColor")[1], 0.25, 1e-6);
    EXPECT_DOUBLE_EQ(number("EmissiveFactor"), 1.0);
    EXPECT_NEAR(number("TransparencyFactor"), 0.25, 1e-6);
    EXPECT_NEAR(color("SpecularColor")[2], 0.4, 1e-6);
    EXPECT_NEAR(number("SpecularFactor"), 0.7, 1e-6);
    EXPECT_NEAR(number("ShininessExponent"), 0.25, 1e-6);
    EXPECT_NEAR(number("ReflectionFactor"), 0.4, 1e-6);
}

struct SettingsCase {
    const char* file;
    FbxSystemUnit unit;
    // -1 is expected where the file form gives no up axis, as for the OBJ and 3DS cases below.
    int originalUpAxis;
    friend void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.file; }
};

class GlobalSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(GlobalSettings, CarryTheFileUnitAndUpAxis)
{
    qbtest::TempFolder folder;
    fixtures::Scene scene = fixtures::singleModel(fixtures::cube());
    // Only the FBX form takes unit and axes from these fields; the Collada forms get theirs as
    // arguments below.
    scene.fbx.unitScaleFactor = 5.0;
    scene.fbx.upAxis = 2;
    scene.fbx.frontAxis = 1;
    scene.fbx.frontAxisSign = -1;
    scene.fbx.originalUpAxis = 2;
    const std::string file = GetParam().file;
    // Any name not listed gets the OBJ form.
    const std::string content = file == "five.fbx"  ? fixtures::fbxAscii(scene)
                                : file == "cm.dae"  ? fixtures::dae(scene, 0.01, "Z_UP")
                                : file == "x.dae"   ? fixtures::dae(scene, 1.0, "X_UP")
                                : file == "box.3ds" ? fixtures::threeDs(scene)
                                                    : fixtures::obj(scene);
    TestScene t;
    ASSERT_TRUE(readInto(t, fixtures::write(folder.Path(), file, content)).imported);
    FbxGlobalSettings& settings = t.scene->GetGlobalSettings();
    EXPECT_TRUE(settings.GetSystemUnit() == GetParam().unit) << settings.GetSystemUnit().GetScaleFactor();
    EXPECT_EQ(settings.GetOriginalUpAxis(), GetParam().originalUpAxis);
}

// Collada at 0.01 is expected in metres with original up axis 2, the X_UP file in metres with 0,
// and OBJ and 3DS in centimetres with no original up axis.
INSTANTIATE_TEST_SUITE_P(Files, GlobalSettings,
                         ::testing::Values(SettingsCase{"five.fbx", FbxSystemUnit(5.0), 2}, SettingsCase{"cm.dae", FbxSystemUnit::m, 2},
                                           SettingsCase{"x.dae", FbxSystemUnit::m, 0}, SettingsCase{"box.obj", FbxSystemUnit::cm, -1},
                                           SettingsCase{"box.3ds", FbxSystemUnit::cm, -1}));

TEST(SceneReader, AColladaFileArrivesInMetresWithItsUpAxisApplied)
{
    qbtest::TempFolder folder;
    TestScene t;
    // The cube is written 100 times larger at 0.01 metres per unit with Z up; read back, it must
    // match fixtures::cube() without any turn.
    const auto path = fixtures::write(folder.Path(), "cm.dae", fixtures::dae(fixtures::singleModel(fixtures::cube(100.0)), 0.01, "Z_UP"));
    ASSERT_TRUE(readInto(t, path).imported);
    EXPECT_EQ(worldPointsZUp(t, firstMeshNode(t.scene->GetRootNode())), cubeTurned(false));
}

// One header check: name labels the test, and the FBX flag, version parts and status code are
// compared with what readInto reports.
struct HeaderCase {
    const char* name;
    const char* file;
    std::string content;  // empty: the cube written in the form the file's name says
    bool isFbx;
    int version[3];
    FbxStatus::EStatusCode code;  // eSuccess: the file reads
};

class FileHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(FileHeaders, GiveTheFbxTestAndTheVersion)
{
    qbtest::TempFolder folder;
    fixtures::Scene scene = fixtures::singleModel(fixtures::cube());
    // What the text FBX cases declare, expected back as 7.5.0.
    scene.fbx.version = 7500;
    const HeaderCase& c = GetParam();
    const std::string file = c.file;
    const std::string content = !c.content.empty() ? c.content
                                : file == "cube.dae" ? fixtures::dae(scene)
                                : file == "cube.obj" ? fixtures::obj(scene)
                                                     : fixtures::fbxAscii(scene);
    TestScene t;
    const ReadResult read = readInto(t, fixtures::write(folder.Path(), file, content));
    EXPECT_EQ(read.isFbx, c.isFbx);
    for (int part = 0; part < 3; ++part) {
        EXPECT_EQ(read.version[part], c.version[part]);
    }
    EXPECT_EQ(read.code, c.code) << read.error;
    // A refused file must not even open, and the scene keeps only its root.
    if (c.code == FbxStatus::eSuccess) {
        EXPECT_TRUE(read.imported) << read.error;
        EXPECT_NE(firstMeshNode(t.scene->GetRootNode()), nullptr);
    } else {
        EXPECT_FALSE(read.opened);
        EXPECT_EQ(t.scene->GetRootNode()->GetChildCount(), 0);
    }
}

// A binary FBX file of one triangle.
std::string binaryTriangle(std::uint32_t version)
{
    namespace fbx = fixtures::fbxbinary;
    const std::vector<double> points = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // A polygon's last corner is stored as the bitwise complement of its index, so -3 closes the
    // triangle at point 2: corners 0, 1, 2.
    const std::vector<std::int32_t> corners = {0, 1, -3};
    return fbx::encode(fbx::singleMeshScene(points, corners, fbx::material("Grey", "Phong"), version, "tests"), version);
}

std::vector<HeaderCase> headerCases()
{
    using fixtures::fbxbinary::header;
    const auto unreadable = FbxStatus::eInvalidFile;
    // The expected parts split a version into thousands, hundreds and the last two digits: 7400
    // gives 7.4.0, and the all-ones 4294967295 gives 4294967, 2, 95. The case named .obj has no
    // content, so the FBX text is written and must still be found to be FBX.
    return {
        {"TextFbx", "cube.fbx", "", true, {7, 5, 0}, FbxStatus::eSuccess},
        {"TextFbxNamedObj", "fbx-inside.obj", "", true, {7, 5, 0}, FbxStatus::eSuccess},
        {"Collada", "cube.dae", "", false, {1, 4, 1}, FbxStatus::eSuccess},
        {"Obj", "cube.obj", "", false, {0, 0, 0}, FbxStatus::eSuccess},
        {"Binary7400", "triangle.fbx", binaryTriangle(7400), true, {7, 4, 0}, FbxStatus::eSuccess},
        {"Binary7500", "triangle.fbx", binaryTriangle(7500), true, {7, 5, 0}, FbxStatus::eSuccess},
        // Big-endian files: the library reads none; the version is the file's all the same, and
        // one older than 7.1 is refused for its version.
        {"BigEndian6100", "old.fbx", header(6100, true), true, {6, 1, 0}, FbxStatus::eInvalidFileVersion},
        {"BigEndian7100", "big.fbx", header(7100, true), true, {7, 1, 0}, unreadable},
        {"BigEndian7400", "big.fbx", header(7400, true), true, {7, 4, 0}, unreadable},
        {"BigEndian7500", "big.fbx", header(7500, true), true, {7, 5, 0}, unreadable},
        // A version field of all ones, in either byte order.
        {"VersionAllOnes", "noise.fbx", header(0xFFFFFFFF), true, {4294967, 2, 95}, unreadable},
        {"BigEndianVersionAllOnes", "noise.fbx", header(0xFFFFFFFF, true), true, {4294967, 2, 95}, unreadable},
    };
}

// Each instance is named by its name field, so a failure names its case.
INSTANTIATE_TEST_SUITE_P(Files, FileHeaders, ::testing::ValuesIn(headerCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A big-endian file's refusal says what the file is, with its version.
TEST(BigEndianFbx, IsRefusedWithItsVersion)
{
    qbtest::TempFolder folder;
    TestScene t;
    const ReadResult read = readInto(t, fixtures::write(folder.Path(), "big.fbx", fixtures::fbxbinary::header(7400, true)));
    // The message must state the form and the version 7.4.0 taken from the header.
    EXPECT_EQ(read.error, "The file is a big-endian binary FBX file of version 7.4.0, which the library does not read");
}

}  // namespace
