/*
 * Drives the importer's read and convert steps on an importSession inside an attached test host,
 * builds FBX scenes in memory to feed it, and checks the converted model against the scene model's
 * rules. memoryScene installs a reader script globally, and both it and sessionRun clear that
 * factory when destroyed, so a memoryScene must outlive the read it feeds. read runs loadScene,
 * then collects the mesh items, then the box; convert needs a successful read first because it
 * walks fbxScene from its root. The checks decode the flat polygon and edge arrays through
 * outputPolygons and recompute the bounds.
 */
#include "SceneTesting.hpp"

#include "SceneFixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scene/MeshConversion.hpp"
#include "scene/SceneItems.hpp"
#include "scene/SceneReading.hpp"

namespace scenetest {

sessionRun::sessionRun(Int16 threshold) { session.reportThreshold = threshold; }

// Clears any script a memoryScene installed, so none carries into the next test.
sessionRun::~sessionRun() { FbxSetReaderFactory({}); }

bool sessionRun::read(const std::filesystem::path& file)
{
    unicodeBuffer path(GS::UniString(file.string().c_str()));
    // On failure the items and box are left untouched, which is why the failure tests find no
    // items.
    if (!loadScene(session, path)) {
        return false;
    }
    collectMeshNodes(session, nullptr);
    sceneBoundingBox(session);
    return true;
}

void sessionRun::convert()
{
    // Units go to metres first; the identity transform then adds nothing, so the node transforms
    // alone place each mesh.
    applyImportUnits(session, false);
    transform3D none;
    identity(none);
    convertMeshes(session, session.fbxScene->GetRootNode(), none);
    expectSceneInvariants(session.data);
}

std::vector<std::string> sessionRun::newReportLines()
{
    const std::vector<std::string> lines = attached.reportLines();
    // min keeps the start inside the list if it now holds fewer lines than were seen, giving an
    // empty result rather than running past the end.
    std::vector<std::string> fresh(lines.begin() + long(std::min(seenLines, lines.size())), lines.end());
    seenLines = lines.size();
    return fresh;
}

FbxMemoryReader::Script fbxScript()
{
    FbxMemoryReader::Script script;
    // 7 and 4 give the 7.4.0 the report lines show.
    script.info.isFbx = true;
    script.info.version[0] = 7;
    script.info.version[1] = 4;
    return script;
}

memoryScene::memoryScene(std::function<void(FbxScene&)> build, FbxMemoryReader::Script script)
{
    // The axes and unit are set before the caller's function runs, so that function can still
    // override them.
    script.build = [build](FbxScene& scene) {
        scene.GetGlobalSettings().SetAxisSystem(FbxAxisSystem(FbxAxisSystem::eZUpRightHanded));
        scene.GetGlobalSettings().SetSystemUnit(FbxSystemUnit::m);
        build(scene);
    };
    FbxMemoryReader::Install(script);
}

memoryScene::~memoryScene() { FbxSetReaderFactory({}); }

FbxNode* addMeshNode(FbxScene& scene, const char* name, const meshShape& shape, FbxNode* parent)
{
    // The mesh and its node share the name; control points go in before the polygons, whose corner
    // numbers index them from 0.
    FbxMesh* mesh = FbxMesh::Create(&scene, name);
    for (const FbxVector4& point : shape.points) {
        mesh->AddControlPoint(point);
    }
    for (const auto& polygon : shape.polygons) {
        mesh->AppendPolygon(polygon.data(), int(polygon.size()));
    }
    FbxNode* node = FbxNode::Create(&scene, name);
    (parent ? parent : scene.GetRootNode())->AddChild(node);
    node->SetNodeAttribute(mesh);
    return node;
}

meshShape cubeShape(double size)
{
    const fixtures::Mesh cube = fixtures::cube(size);
    meshShape shape;
    for (const auto& p : cube.points) {
        shape.points.emplace_back(p[0], p[1], p[2]);
    }
    shape.polygons = cube.polygons;
    return shape;
}

std::vector<outputPolygon> outputPolygons(const meshRecord& record)
{
    std::vector<outputPolygon> polygons;
    // The flat layout is material, number, side count, then that many edge references; the loop
    // stops once fewer than three values remain. Example: {2, 0, 3, 1, 2, -3, ...} gives material
    // 2, polygon 0, refs 1, 2, -3, and the next polygon starts at 6.
    for (size_t at = 0; at + 2 < record.polygons.size();) {
        outputPolygon polygon{record.polygons[at], record.polygons[at + 1], {}};
        const Int32 sides = record.polygons[at + 2];
        polygon.refs.assign(record.polygons.begin() + long(at) + 3, record.polygons.begin() + long(at) + 3 + sides);
        polygons.push_back(polygon);
        at += 3 + size_t(sides);
    }
    return polygons;
}

// Edges are triples of two 1-based vertex numbers and an angle; reference -3 reads edges[8], the
// angle of edge 3.
Int32 edgeAngle(const meshRecord& record, Int32 ref) { return record.edges[3 * size_t(std::abs(ref) - 1) + 2]; }

namespace {

void expectRecordInvariants(const meshRecord& record, size_t recordIndex, size_t materialCount)
{
    SCOPED_TRACE("mesh record " + std::to_string(recordIndex));
    const size_t vertexCount = record.vertices.size() / 3;
    const size_t edgeCount = record.edges.size() / 3;
    ASSERT_EQ(record.vertices.size() % 3, 0u);
    ASSERT_EQ(record.edges.size() % 3, 0u);
    // Both ends must name a vertex from 1 to the vertex count; the angle is -99 or a whole number
    // of degrees from 0 to 180.
    for (size_t edge = 0; edge < edgeCount; ++edge) {
        for (int end = 0; end < 2; ++end) {
            const Int32 vertex = record.edges[3 * edge + end];
            EXPECT_TRUE(vertex >= 1 && size_t(vertex) <= vertexCount) << "edge " << edge;
        }
        const Int32 angle = record.edges[3 * edge + 2];
        EXPECT_TRUE(angle == -99 || (angle >= 0 && angle <= 180)) << "edge " << edge << " angle " << angle;
    }
    for (double value : record.vertices) {
        EXPECT_TRUE(std::isfinite(value));
    }
    for (double value : record.normals) {
        EXPECT_TRUE(std::isfinite(value));
    }

    std::vector<int> uses(edgeCount, 0);
    size_t corners = 0;
    for (const outputPolygon& polygon : outputPolygons(record)) {
        EXPECT_TRUE(polygon.material >= 1 && size_t(polygon.material) <= materialCount);
        EXPECT_GE(polygon.refs.size(), 3u);
        corners += polygon.refs.size();
        std::vector<std::pair<Int32, Int32>> runs;
        // A positive reference walks its edge from first to second end, a negative one backwards;
        // each walk must end where the next begins, wrapping to the first, so every polygon
        // closes.
        for (Int32 ref : polygon.refs) {
            const size_t edge = size_t(std::abs(ref)) - 1;
            ASSERT_TRUE(ref != 0 && edge < edgeCount) << "reference " << ref;
            ++uses[edge];
            const Int32 a = record.edges[3 * edge], b = record.edges[3 * edge + 1];
            runs.push_back(ref > 0 ? std::make_pair(a, b) : std::make_pair(b, a));
        }
        for (size_t k = 0; k < runs.size(); ++k) {
            EXPECT_EQ(runs[k].second, runs[(k + 1) % runs.size()].first) << "polygon " << polygon.number << " side " << k;
        }
    }
    // No edge may serve more than two polygons.
    for (size_t edge = 0; edge < edgeCount; ++edge) {
        EXPECT_LE(uses[edge], 2) << "edge " << edge;
    }
    // UVs are either absent or two per polygon corner over the whole record.
    EXPECT_TRUE(record.uvs.empty() || record.uvs.size() == 2 * corners) << record.uvs.size() << " for " << corners;

    const size_t polygons = record.polygonStart.size();
    EXPECT_EQ(record.uvStart.size(), polygons);
    EXPECT_EQ(record.nextInMaterial.size(), polygons);
    EXPECT_EQ(record.normals.size(), 3 * polygons);
    std::vector<int> chained(polygons, 0);
    // Each chain starts at firstPolygon and follows nextInMaterial until a negative value, ending
    // at lastPolygon; the assert stops at a second visit, so a looping chain cannot run forever,
    // and every polygon must sit in exactly one chain.
    for (const materialListEntry& entry : record.materialLists) {
        Int32 last = -1;
        for (Int32 polygon = entry.firstPolygon; polygon >= 0; polygon = record.nextInMaterial[polygon]) {
            ASSERT_LT(size_t(polygon), polygons);
            ++chained[polygon];
            last = polygon;
            ASSERT_LE(chained[polygon], 1) << "a material chain loops";
        }
        EXPECT_EQ(last, entry.lastPolygon);
    }
    for (size_t polygon = 0; polygon < polygons; ++polygon) {
        EXPECT_EQ(chained[polygon], 1) << "polygon " << polygon << " in the material chains";
    }
}

}  // namespace

void expectSceneInvariants(const sceneData& data)
{
    // Bounds are recomputed from every vertex, the first one seeding both min and max; with no
    // vertices they stay all 0 and boundsValid must be 0, compared exactly.
    double bounds[6] = {0, 0, 0, 0, 0, 0};
    bool any = false;
    for (size_t index = 0; index < data.meshes.size(); ++index) {
        const meshRecord& record = data.meshes[index];
        expectRecordInvariants(record, index, data.materials.size());
        for (size_t at = 0; at + 2 < record.vertices.size(); at += 3) {
            for (int axis = 0; axis < 3; ++axis) {
                const double value = record.vertices[at + axis];
                bounds[axis] = any ? std::min(bounds[axis], value) : value;
                bounds[axis + 3] = any ? std::max(bounds[axis + 3], value) : value;
            }
            any = true;
        }
    }
    EXPECT_EQ(bool(data.boundsValid), any);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(data.bounds[k], bounds[k]) << "bound " << k;
    }
    for (const materialRecord& material : data.materials) {
        // -1 means no texture; any other index must name one of the textures.
        EXPECT_TRUE(material.textureIndex >= -1 && material.textureIndex < Int32(data.textures.size()));
    }
}

bool contains(const std::vector<std::string>& lines, const std::string& line) { return countOf(lines, line) > 0; }

int countOf(const std::vector<std::string>& lines, const std::string& line)
{
    return int(std::count(lines.begin(), lines.end(), line));
}

}  // namespace scenetest
