// Converting whole scenes: the same cube from three formats, the report lines of a conversion,
// skipped and cleaned meshes, instances, a chain of mesh nodes far deeper than calls may nest,
// mirrored placements, points that are not numbers, and a twisted quad split on the diagonal that
// does not fold it.
#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "SceneFixtures.hpp"
#include "SceneTesting.hpp"
#include "base/ReportLog.hpp"
#include "prefs/ImporterPrefs.hpp"

namespace {

using namespace scenetest;
using Lines = std::vector<std::string>;

bool endsWith(const std::string& text, const std::string& end) { return text.size() >= end.size() && text.ends_with(end); }

TEST(MeshConversion, ACubeInObjFbxAndDaeGivesTheSameRecord)
{
    const fixtures::Scene scene = fixtures::singleModel(fixtures::cube());
    std::vector<meshRecord> records;
    for (const std::string file : {"cube.obj", "cube.fbx", "cube.dae"}) {
        sessionRun run;
        const std::string content = file == "cube.obj" ? fixtures::obj(scene) : file == "cube.fbx" ? fixtures::fbxAscii(scene) : fixtures::dae(scene);
        // The fixture's FBX unit is the centimetre; the OBJ unit chosen here matches it.
        run.session.prefs->set(prefKey::objImportUnits, Int32(prefValue::unitCm));
        ASSERT_TRUE(run.read(fixtures::write(run.attached.temp.Path(), file, content)));
        run.convert();
        ASSERT_EQ(run.session.data.meshes.size(), 1u) << file;
        records.push_back(run.session.data.meshes[0]);
    }
    const meshRecord& obj = records[0];
    EXPECT_EQ(obj.vertices.size(), 24u);
    EXPECT_EQ(obj.edges.size(), 36u);
    EXPECT_EQ(outputPolygons(obj).size(), 6u);
    for (size_t edge = 0; edge < 12; ++edge) {
        EXPECT_EQ(obj.edges[3 * edge + 2], 90);
    }
    for (size_t other = 1; other < records.size(); ++other) {
        SCOPED_TRACE(other == 1 ? "fbx" : "dae");
        const meshRecord& record = records[other];
        ASSERT_EQ(record.vertices.size(), obj.vertices.size());
        // The DAE arrives in metres; the others in centimetres converted to metres.
        const double factor = other == 2 ? 0.01 : 1.0;
        for (size_t k = 0; k < obj.vertices.size(); ++k) {
            EXPECT_NEAR(record.vertices[k] * factor, obj.vertices[k], 1e-9);
        }
        EXPECT_EQ(record.edges, obj.edges);
        EXPECT_EQ(record.polygons, obj.polygons);
        for (size_t k = 0; k < obj.normals.size(); ++k) {
            EXPECT_NEAR(record.normals[k], obj.normals[k], 1e-9);
        }
    }
}

TEST(MeshConversion, WritesItsStatisticsToTheReport)
{
    meshShape shape = cubeShape();
    shape.points.emplace_back(5, 5, 5);  // used by no polygon
    shape.polygons.push_back({0, 1});        // too short
    shape.polygons.push_back({0, 1, 1, 0});  // two positions only
    memoryScene scene([&shape](FbxScene& s) { addMeshNode(s, "Cube", shape); });
    sessionRun run;
    ASSERT_TRUE(run.read("cube.fbx"));
    run.newReportLines();
    run.convert();
    const Lines lines = run.newReportLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Scenova - Info: \n********************************************");
    EXPECT_TRUE(endsWith(lines[1], " - Mesh name: Cube")) << lines[1];
    EXPECT_EQ(lines[1].rfind("Scenova - Info: ", 0), 0u);
    const Lines expected = {"Scenova - Warning: 2 degenerate polygons (fewer than 3 distinct corners or no area) were dropped!",
                            "Scenova - Info: Orig. FBX polyCount: 6",
                            "Scenova - Info: Orig. FBX vertexCount: 9",
                            "Scenova - Info: FBX edgeCount: 12",
                            "Scenova - Info: New. vertexCount: 8",
                            "Scenova - Info: Number of material indexes (should be equal with polyCount or 1 or 0): 0",
                            "Scenova - Info: MATERIAL count: 0",
                            "Scenova - DEBUG: No UV for object!!! FBX UV mode is: 0",
                            "Scenova - Info: ADDED DEFAULT material"};
    EXPECT_EQ(Lines(lines.begin() + 2, lines.end()), expected);
}

struct polygonCountCase {
    const char* name;
    int degenerate;  // polygons with two positions only, which the platform removes
    int nonFinite;   // polygons with a point that is no number, which the cleaning removes
};

// "Orig. FBX polyCount" counts what the platform leaves; "CLEANED" only what the cleaning after
// it removes; the degenerate polygons have their own line.
TEST(MeshConversion, ThePolygonCountsKeepTheirMeaning)
{
    const polygonCountCase cases[] = {{"degenerate only", 2, 0}, {"cleaned only", 0, 3}, {"both", 1, 2}, {"neither", 0, 0}};
    for (const polygonCountCase& c : cases) {
        SCOPED_TRACE(c.name);
        meshShape shape = cubeShape();
        for (int k = 0; k < c.degenerate; ++k)
            shape.polygons.push_back({0, 1, 1, 0});
        shape.points.emplace_back(std::numeric_limits<double>::quiet_NaN(), 0, 0);
        for (int k = 0; k < c.nonFinite; ++k)
            shape.polygons.push_back({8, k + 1, k});
        memoryScene scene([&shape](FbxScene& s) { addMeshNode(s, "Cube", shape); });
        sessionRun run;
        ASSERT_TRUE(run.read("cube.fbx"));
        run.convert();
        const Lines lines = run.allReportLines();
        EXPECT_TRUE(contains(lines, "Scenova - Info: Orig. FBX polyCount: " + std::to_string(6 + c.nonFinite)));
        EXPECT_EQ(contains(lines, "Scenova - Warning: " + std::to_string(c.degenerate) +
                                      " degenerate polygons (fewer than 3 distinct corners or no area) were dropped!"),
                  c.degenerate > 0);
        EXPECT_EQ(contains(lines, "Scenova - Info: " + std::to_string(c.nonFinite) + " Polygons were CLEANED!"), c.nonFinite > 0);
        EXPECT_EQ(contains(lines, "Scenova - Info: New FBX polyCount: 6"), c.nonFinite > 0);
        int cleanedLines = 0;
        for (const std::string& line : lines)
            cleanedLines += line.find("CLEANED") != std::string::npos ? 1 : 0;
        EXPECT_EQ(cleanedLines, c.nonFinite > 0 ? 1 : 0);
    }
}

TEST(MeshConversion, AMeshOfLinesOnlyIsSkippedAndAdvancesTheProgressByTwo)
{
    sessionRun run;
    const std::string lines = "o Wire\nv 0 0 0\nv 1 0 0\nv 1 1 0\nl 1 2\nl 2 3\no Plate\nv 0 0 1\nv 1 0 1\nv 1 1 1\nf 4 5 6\n";
    ASSERT_TRUE(run.read(fixtures::write(run.attached.temp.Path(), "wire.obj", lines)));
    ASSERT_EQ(run.session.sceneItems.size(), 2u);
    // Lines are no polygons: the wire is a mesh without any, and its points count for nothing.
    EXPECT_EQ(run.session.sceneItems[0].polygonCount, 0);
    EXPECT_EQ(run.session.sceneItems[0].vertexCount, 0);
    EXPECT_EQ(run.session.sceneItems[1].polygonCount, 1);
    EXPECT_EQ(run.session.sceneItems[1].vertexCount, 3);
    EXPECT_EQ(run.session.polygonTotal, 1);
    EXPECT_EQ(run.session.vertexTotal, 3);
    run.session.progressCount = 0;
    run.convert();
    ASSERT_EQ(run.session.data.meshes.size(), 1u);
    EXPECT_EQ(run.session.data.meshes[0].itemIndex, 1);
    EXPECT_EQ(run.session.progressCount, 3);
    const Lines report = run.allReportLines();
    EXPECT_EQ(countOf(report, "Scenova - Warning: Mesh export skipped, no valid polygons were found!"), 1);
}

TEST(MeshConversion, InstancesGetRecordsOfTheirOwnAndTheirNodesMaterialsFirst)
{
    memoryScene scene([](FbxScene& s) {
        FbxNode* first = addMeshNode(s, "First", cubeShape());
        FbxMesh* mesh = first->GetMesh();
        FbxLayerElementMaterial* slots = mesh->CreateElementMaterial();
        slots->SetMappingMode(FbxLayerElement::eAllSame);
        slots->GetIndexArray() = {0};
        first->AddMaterial(FbxSurfaceLambert::Create(&s, "Oak"));
        FbxNode* second = FbxNode::Create(&s, "Second");
        s.GetRootNode()->AddChild(second);
        second->SetNodeAttribute(mesh);
        second->SetLocalTransform(FbxAMatrix::Translation(0, 0, 5));
        second->AddMaterial(FbxSurfaceLambert::Create(&s, "Pine"));
        FbxNode* third = FbxNode::Create(&s, "Third");  // an instance without materials of its own
        s.GetRootNode()->AddChild(third);
        third->SetNodeAttribute(mesh);
    });
    sessionRun run;
    ASSERT_TRUE(run.read("instances.fbx"));
    run.convert();
    const auto& meshes = run.session.data.meshes;
    ASSERT_EQ(meshes.size(), 3u);
    EXPECT_EQ(meshes[0].fbxMesh, meshes[1].fbxMesh);
    EXPECT_DOUBLE_EQ(meshes[1].vertices[2] - meshes[0].vertices[2], 5.0);
    const auto& materials = run.session.data.materials;
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(outputPolygons(meshes[0])[0].material, 1);
    EXPECT_EQ(std::string(materials[0].fbxMaterial->GetName()), "Oak");
    EXPECT_EQ(outputPolygons(meshes[1])[0].material, 2);
    EXPECT_EQ(std::string(materials[1].fbxMaterial->GetName()), "Pine");
    EXPECT_EQ(outputPolygons(meshes[2])[0].material, 1);  // found on the node that carried the mesh first
    EXPECT_EQ(countOf(run.allReportLines(), "Scenova - Info: This is an instance mesh!"), 2);
}

// Runs the work on a thread of its own whose stack is that many bytes.
void runOnStackOf(std::size_t bytes, const std::function<void()>& work)
{
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    const auto run = [](void* given) -> void* {
        (*static_cast<const std::function<void()>*>(given))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// A chain of nodes 200,000 deep, each carrying the same triangle and each 1 cm above the one it
// hangs from: every level becomes a record of its own, at its height. The conversion walks the
// chain on a stack of 1 MB, which a walk by nested calls, a few dozen bytes a level, would overrun
// several times over.
TEST(MeshConversion, WalksAChainOfMeshNodesFarDeeperThanCallsMayNest)
{
    constexpr int depth = 200000;
    memoryScene scene([](FbxScene& s) {
        FbxNode* above = addMeshNode(s, "level", {{FbxVector4(0, 0, 0), FbxVector4(1, 0, 0), FbxVector4(0, 1, 0)}, {{0, 1, 2}}});
        FbxMesh* triangle = above->GetMesh();
        for (int level = 2; level <= depth; ++level) {
            FbxNode* node = FbxNode::Create(&s, "level");
            above->AddChild(node);
            node->SetNodeAttribute(triangle);
            node->SetLocalTransform(FbxAMatrix::Translation(0, 0, 0.01));
            above = node;
        }
    });
    sessionRun run(msgError);
    ASSERT_TRUE(run.read("chain.fbx"));
    runOnStackOf(std::size_t(1) << 20, [&] { run.convert(); });
    const auto& meshes = run.session.data.meshes;
    ASSERT_EQ(meshes.size(), size_t(depth));
    EXPECT_NEAR(meshes.back().vertices[2], 0.01 * (depth - 1), 1e-6);
}

TEST(MeshConversion, AMirroredPlacementKeepsTheFacesOutward)
{
    memoryScene scene([](FbxScene& s) {
        addMeshNode(s, "Mirrored", cubeShape())->SetLocalTransform(FbxAMatrix::Scaling(-1, 1, 1));
    });
    sessionRun run;
    ASSERT_TRUE(run.read("mirror.fbx"));
    run.convert();
    const meshRecord& record = run.session.data.meshes.at(0);
    for (const outputPolygon& polygon : outputPolygons(record)) {
        const size_t p = size_t(polygon.number) - 1;
        const Int32 firstVertex = record.edges[3 * size_t(std::abs(polygon.refs[0]) - 1)];
        double outward = 0.0;
        const double centre[3] = {-0.5, 0.5, 0.5};
        for (int axis = 0; axis < 3; ++axis) {
            outward += record.normals[3 * p + axis] * (record.vertices[3 * size_t(firstVertex - 1) + axis] - centre[axis]);
        }
        EXPECT_GT(outward, 0.0) << "polygon " << p;
    }
}

TEST(MeshConversion, PolygonsWithPointsThatAreNotNumbersAreDroppedWithAWarning)
{
    meshShape shape = cubeShape();
    shape.points.emplace_back(std::numeric_limits<double>::quiet_NaN(), 0, 0);
    shape.points.emplace_back(std::numeric_limits<double>::infinity(), 1, 0);
    shape.polygons.push_back({8, 1, 0});
    shape.polygons.push_back({9, 2, 1});
    memoryScene scene([&shape](FbxScene& s) { addMeshNode(s, "Spiky", shape); });
    sessionRun run;
    ASSERT_TRUE(run.read("spiky.fbx"));
    run.convert();
    const meshRecord& record = run.session.data.meshes.at(0);
    EXPECT_EQ(outputPolygons(record).size(), 6u);
    EXPECT_EQ(record.vertices.size(), 24u);
    const Lines lines = run.allReportLines();
    EXPECT_TRUE(contains(lines, "Scenova - Warning: 2 polygons with a vertex that is not a finite number were dropped!"));
    EXPECT_TRUE(contains(lines, "Scenova - Info: 2 Polygons were CLEANED!"));
}

// A twisted quad of a bike model, as its OBJ file has it: split between its first and third corners,
// its two triangles facing the same side (between the second and fourth they fold back onto each
// other), with the area of that split.
TEST(MeshConversion, ATwistedQuadOfAnObjFileIsSplitOnTheDiagonalThatDoesNotFoldIt)
{
    const std::string bike = "v -22.399963 31.744530 -35.986416\n"
                             "v -17.379354 40.167339 -25.476261\n"
                             "v -22.563818 30.968685 -35.709602\n"
                             "v -22.146082 22.522926 -46.211571\n"
                             "f 1 2 3 4\n";
    sessionRun run;
    run.session.prefs->set(prefKey::objImportUnits, Int32(prefValue::unitM));
    ASSERT_TRUE(run.read(fixtures::write(run.attached.temp.Path(), "bike.obj", bike)));
    run.convert();
    const meshRecord& record = run.session.data.meshes.at(0);
    ASSERT_EQ(record.vertices.size(), 12u);
    ASSERT_EQ(record.edges.size(), 15u);
    EXPECT_EQ(std::min(record.edges[12], record.edges[13]), 1);
    EXPECT_EQ(std::max(record.edges[12], record.edges[13]), 3);
    const auto triangles = outputPolygons(record);
    ASSERT_EQ(triangles.size(), 2u);
    double normals[2][3] = {}, area = 0.0;
    for (size_t t = 0; t < 2; ++t) {
        ASSERT_EQ(triangles[t].refs.size(), 3u);
        const double* corner[3];
        for (size_t k = 0; k < 3; ++k) {
            const Int32 ref = triangles[t].refs[k];
            const size_t edge = size_t(std::abs(ref)) - 1;
            corner[k] = &record.vertices[3 * size_t(record.edges[3 * edge + (ref > 0 ? 0 : 1)] - 1)];
        }
        double u[3], w[3];
        for (int axis = 0; axis < 3; ++axis) {
            u[axis] = corner[1][axis] - corner[0][axis];
            w[axis] = corner[2][axis] - corner[0][axis];
        }
        normals[t][0] = u[1] * w[2] - u[2] * w[1];
        normals[t][1] = u[2] * w[0] - u[0] * w[2];
        normals[t][2] = u[0] * w[1] - u[1] * w[0];
        const double* n = normals[t];
        area += std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2.0;
    }
    const double dotted = normals[0][0] * normals[1][0] + normals[0][1] * normals[1][1] + normals[0][2] * normals[1][2];
    EXPECT_GT(dotted, 0.0);
    EXPECT_NEAR(area, 10.98, 0.005 * 10.98);
}

TEST(MeshConversion, UvsFollowTheWrittenCornersAndPolygonChecksAreRecorded)
{
    const fixtures::Scene scene = [] {
        fixtures::Mesh quad;
        quad.name = "Quad";
        quad.points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        quad.polygons = {{0, 1, 2, 3}};
        quad.cornerUvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        return fixtures::singleModel(quad);
    }();
    sessionRun run;
    run.session.prefs->set(prefKey::checkPolygons, 1);
    run.session.prefs->set(prefKey::checkPolyNormScale, 10.0);
    run.session.prefs->set(prefKey::objImportUnits, Int32(prefValue::unitM));
    ASSERT_TRUE(run.read(fixtures::write(run.attached.temp.Path(), "quad.obj", fixtures::obj(scene))));
    run.convert();
    const meshRecord& record = run.session.data.meshes.at(0);
    ASSERT_EQ(record.uvs.size(), 8u);
    // The written sides start with the last one; each UV is that of the side's first corner.
    const auto polygon = outputPolygons(record).at(0);
    for (size_t j = 0; j < 4; ++j) {
        const Int32 ref = polygon.refs[j];
        const size_t edge = size_t(std::abs(ref)) - 1;
        const Int32 start = ref > 0 ? record.edges[3 * edge] : record.edges[3 * edge + 1];
        const double* p = &record.vertices[3 * size_t(start - 1)];
        // OBJ is Y up: the file's (x, y) is (x, z) here.
        EXPECT_NEAR(record.uvs[2 * j], p[0], 1e-6);
        EXPECT_NEAR(record.uvs[2 * j + 1], p[2], 1e-6);
    }
    EXPECT_TRUE(contains(run.allReportLines(), "Scenova - Info: We have UV: on diffuse channel (byPolygonVertex)"));
    ASSERT_EQ(record.debugNormals.size(), 9u);
    EXPECT_EQ(record.debugNormals[0], 1.0);
    EXPECT_EQ(record.debugNormals[1], 4.0);
    EXPECT_EQ(record.debugNormals[2], 1.0);
    EXPECT_NEAR(record.debugNormals[3], 0.5, 1e-12);
    EXPECT_NEAR(record.debugNormals[7] - record.debugNormals[4], -1.0, 1e-12);  // normal -y, length 10 x 0.1
}

}  // namespace
