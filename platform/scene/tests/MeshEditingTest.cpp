// Removing polygons, removing bad ones and triangulating keep the mesh and its layer elements in
// step with each other.
#include <string>

#include <gtest/gtest.h>

#include "PlatformTesting.hpp"

namespace {

using Corners = std::vector<int>;

TEST(MeshEditing, RemovalTakesEffectAtOnceAndKeepsLowerIndices)
{
    TestScene t;
    FbxMesh* mesh = t.mesh(std::vector<FbxVector4>(6), {{0, 1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}});
    FbxLayerElementMaterial* materials = mesh->CreateElementMaterial();
    materials->SetMappingMode(FbxLayerElement::eByPolygon);
    materials->GetIndexArray() = {10, 11, 12, 13};

    mesh->RemovePolygon(2);
    EXPECT_EQ(mesh->GetPolygonCount(), 3);
    EXPECT_EQ(cornersOf(mesh, 1), (Corners{1, 2, 3}));  // below the removed one: unchanged
    mesh->RemovePolygon(0);
    EXPECT_EQ(mesh->GetPolygonCount(), 2);
    EXPECT_EQ(cornersOf(mesh, 0), (Corners{1, 2, 3}));
    EXPECT_EQ(cornersOf(mesh, 1), (Corners{3, 4, 5}));
    EXPECT_EQ(mesh->GetPolygonVertexIndex(1), 3);
    EXPECT_EQ(mesh->GetPolygonVertexCount(), 6);
    EXPECT_EQ(mesh->GetElementMaterial()->GetIndexArray(), (Corners{11, 13}));
    EXPECT_EQ(mesh->GetPolygonVertexIndex(2), -1);
}

TEST(MeshEditing, RemovalInFallingOrderKeepsUvIndicesWithTheirCorners)
{
    TestScene t;
    FbxMesh* mesh = FbxMesh::Create(t.scene, "uv");
    mesh->InitControlPoints(5);
    FbxLayerElementUV* uvs = mesh->CreateElementUV();
    uvs->SetMappingMode(FbxLayerElement::eByPolygonVertex);
    uvs->SetReferenceMode(FbxLayerElement::eIndexToDirect);
    const std::vector<Corners> polygons = {{0, 1}, {0, 1, 2}, {2, 3}, {2, 3, 4}};
    int uv = 0;
    for (const Corners& polygon : polygons) {
        mesh->BeginPolygon();
        for (int corner : polygon) {
            mesh->AddPolygon(corner, uv++);
        }
        mesh->EndPolygon();
    }
    for (int polygon = mesh->GetPolygonCount() - 1; polygon >= 0; --polygon) {
        if (mesh->GetPolygonSize(polygon) < 3) {
            mesh->RemovePolygon(polygon);
        }
    }
    ASSERT_EQ(mesh->GetPolygonCount(), 2);
    EXPECT_EQ(mesh->GetTextureUVIndex(0, 0), 2);
    EXPECT_EQ(mesh->GetTextureUVIndex(1, 2), 9);
    EXPECT_EQ(mesh->GetTextureUVIndex(1, 3), -1);
}

// A mesh of the points and polygons, with a material slot per polygon (firstMaterial, then one
// more for each next polygon) and each corner's UV index 100 + its point.
FbxMesh* layeredMesh(TestScene& t, const std::vector<FbxVector4>& points, const std::vector<Corners>& polygons,
                     int firstMaterial)
{
    FbxMesh* mesh = FbxMesh::Create(t.scene, "layered");
    for (const FbxVector4& point : points) {
        mesh->AddControlPoint(point);
    }
    FbxLayerElementMaterial* materials = mesh->CreateElementMaterial();
    materials->SetMappingMode(FbxLayerElement::eByPolygon);
    FbxLayerElementUV* uvs = mesh->CreateElementUV();
    uvs->SetMappingMode(FbxLayerElement::eByPolygonVertex);
    uvs->SetReferenceMode(FbxLayerElement::eIndexToDirect);
    for (size_t polygon = 0; polygon < polygons.size(); ++polygon) {
        mesh->BeginPolygon(firstMaterial + int(polygon));
        for (int corner : polygons[polygon]) {
            mesh->AddPolygon(corner, 100 + corner);
        }
        mesh->EndPolygon();
    }
    return mesh;
}

// Every corner's UV index still follows its point.
void expectUvsFollowPoints(FbxMesh* mesh, const std::string& what)
{
    for (int polygon = 0; polygon < mesh->GetPolygonCount(); ++polygon) {
        for (int corner = 0; corner < mesh->GetPolygonSize(polygon); ++corner) {
            EXPECT_EQ(mesh->GetTextureUVIndex(polygon, corner), 100 + mesh->GetPolygonVertex(polygon, corner)) << what;
        }
    }
}

// Positive for a counter-clockwise triangle.
double signedArea(const FbxVector4& a, const FbxVector4& b, const FbxVector4& c)
{
    return ((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])) / 2.0;
}

// The area of each of the first `count` polygons, which must be triangles wound as their face.
std::vector<double> triangleAreas(FbxMesh* mesh, const std::vector<FbxVector4>& points, int count)
{
    std::vector<double> areas;
    for (int polygon = 0; polygon < count; ++polygon) {
        EXPECT_EQ(mesh->GetPolygonSize(polygon), 3);
        const double area = signedArea(points[mesh->GetPolygonVertex(polygon, 0)], points[mesh->GetPolygonVertex(polygon, 1)],
                                       points[mesh->GetPolygonVertex(polygon, 2)]);
        EXPECT_GT(area, 0.0) << "triangle " << polygon << " keeps the polygon's winding";
        areas.push_back(area);
    }
    return areas;
}

struct cleaningCase {
    const char* name;
    Corners corners;
    Corners kept;    // empty: removed as degenerate
    bool collapses;  // two corners that follow one another stand at one position
};

// Points 0 to 3 are a unit square, 4 stands where 1 stands, 5 lies on the line through 0 and 1,
// 6 to 9 are a hole inside a square of size 4 made of 10 to 13.
std::vector<FbxVector4> cleaningPoints()
{
    return {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 0}, {2, 0, 0},  //
            {1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0},                        //
            {0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
}

TEST(MeshEditing, RepeatedCornersCollapseAndPolygonsWithoutAreaGo)
{
    const cleaningCase cases[] = {
        {"triangle", {0, 1, 2}, {0, 1, 2}, false},
        {"quad", {0, 1, 2, 3}, {0, 1, 2, 3}, false},
        {"a corner named twice in a row", {0, 1, 1, 2}, {0, 1, 2}, true},
        {"two points at one position in a row", {0, 1, 4, 2}, {0, 1, 2}, true},
        {"the last corner at the first", {0, 1, 2, 3, 0}, {0, 1, 2, 3}, true},
        {"a zero-length side and the closing corner", {1, 2, 2, 3, 0, 1}, {1, 2, 3, 0}, true},
        {"a keyhole", {10, 11, 12, 13, 10, 6, 9, 8, 7, 6}, {10, 11, 12, 13, 10, 6, 9, 8, 7, 6}, false},
        {"a point that does not exist", {0, 1, 99}, {}, false},
        {"two corners", {0, 1}, {}, false},
        {"one corner", {2}, {}, false},
        {"no corner", {}, {}, false},
        {"two positions", {0, 1, 1, 0}, {}, true},
        {"two positions, taken turns", {0, 1, 0, 4}, {}, false},
        {"on one line", {0, 1, 5}, {}, false},
        {"out and back", {0, 1, 2, 1}, {}, false},
        {"all at one position", {1, 4, 1}, {}, true},
    };
    for (const cleaningCase& c : cases) {
        TestScene t;
        // The case between two good triangles.
        FbxMesh* mesh = layeredMesh(t, cleaningPoints(), {Corners{0, 1, 3}, c.corners, Corners{1, 2, 3}}, 10);

        EXPECT_EQ(mesh->CollapsesCorners(1), c.collapses) << c.name;
        EXPECT_FALSE(mesh->CollapsesCorners(0)) << c.name;
        EXPECT_EQ(mesh->RemoveBadPolygons(), c.kept.empty() ? 1 : 0) << c.name;
        ASSERT_EQ(mesh->GetPolygonCount(), c.kept.empty() ? 2 : 3) << c.name;
        EXPECT_EQ(cornersOf(mesh, 0), (Corners{0, 1, 3})) << c.name;
        EXPECT_EQ(cornersOf(mesh, mesh->GetPolygonCount() - 1), (Corners{1, 2, 3})) << c.name;
        if (!c.kept.empty()) {
            EXPECT_EQ(cornersOf(mesh, 1), c.kept) << c.name;
        }
        EXPECT_EQ(mesh->GetElementMaterial()->GetIndexArray(), c.kept.empty() ? Corners({10, 12}) : Corners({10, 11, 12}))
            << c.name;
        expectUvsFollowPoints(mesh, c.name);
    }
}

TEST(MeshEditing, TriangulationCoversConcavePolygonsAndKeepsMaterialsAndUvs)
{
    TestScene t;
    // An L-shaped hexagon (area 3), a quad (area 1) and a triangle.
    const std::vector<FbxVector4> points = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {3, 0, 0}, {3, 1, 0}};
    FbxMesh* mesh = layeredMesh(t, points, {{0, 1, 2, 3, 4, 5}, {1, 6, 7, 2}, {0, 1, 3}}, 5);
    FbxGeometryConverter(t.manager).Triangulate(mesh, true);

    ASSERT_EQ(mesh->GetPolygonCount(), 4 + 2 + 1);
    const std::vector<int> expectedMaterials = {5, 5, 5, 5, 6, 6, 7};
    EXPECT_EQ(mesh->GetElementMaterial()->GetIndexArray(), expectedMaterials);
    expectUvsFollowPoints(mesh, "L, quad and triangle");
    const std::vector<double> areas = triangleAreas(mesh, points, 7);
    EXPECT_DOUBLE_EQ(areas[0] + areas[1] + areas[2] + areas[3], 3.0);
}

// Faces that come back to a position are triangulated over what they enclose: a keyhole (a square
// of side 3 with a centred square hole, run out to the hole and back along a bridge edge), a
// pentagon with a zero-length side, and a face without area, which stays for the removal.
TEST(MeshEditing, TriangulationCoversKeyholesOnceAndLeavesDegenerateFaces)
{
    TestScene t;
    const std::vector<FbxVector4> points = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0},  //
                                            {1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0},  //
                                            {4, 0, 0}, {5, 0, 0}, {5, 1, 0}, {5, 1, 0}, {4, 1, 0}};
    const std::vector<Corners> polygons = {{0, 1, 2, 3, 0, 4, 5, 6, 7, 4}, {8, 9, 10, 11, 12}, {0, 1, 8, 1}};
    FbxMesh* mesh = layeredMesh(t, points, polygons, 0);
    FbxGeometryConverter(t.manager).Triangulate(mesh, true);

    // 10 - 2 triangles of the keyhole, 4 - 2 of the pentagon, the degenerate face as it was.
    ASSERT_EQ(mesh->GetPolygonCount(), 8 + 2 + 1);
    const std::vector<int> expectedMaterials = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2};
    EXPECT_EQ(mesh->GetElementMaterial()->GetIndexArray(), expectedMaterials);
    expectUvsFollowPoints(mesh, "keyhole, pentagon and face without area");
    const std::vector<double> areas = triangleAreas(mesh, points, 10);
    double keyholeArea = 0.0;
    for (int triangle = 0; triangle < 8; ++triangle) {
        keyholeArea += areas[size_t(triangle)];
    }
    EXPECT_DOUBLE_EQ(keyholeArea, 9.0 - 1.0);
    EXPECT_DOUBLE_EQ(areas[8] + areas[9], 1.0);
    EXPECT_EQ(cornersOf(mesh, 10), polygons[2]);
    EXPECT_EQ(mesh->RemoveBadPolygons(), 1);
    EXPECT_EQ(mesh->GetPolygonCount(), 10);
}

// A mesh reset holds nothing more, and is built again as a new one is.
TEST(MeshEditing, ResetLetsGoOfEverythingAndTheMeshCanBeBuiltAgain)
{
    TestScene t;
    FbxMesh* mesh = t.mesh(std::vector<FbxVector4>(4), {{0, 1, 2}, {0, 2, 3}});
    mesh->CreateElementMaterial()->GetIndexArray() = {0, 1};
    mesh->CreateElementUV()->GetDirectArray().resize(4);
    mesh->BuildMeshEdgeArray();
    ASSERT_EQ(mesh->GetMeshEdgeCount(), 5);

    mesh->Reset();
    EXPECT_EQ(mesh->GetControlPointsCount(), 0);
    EXPECT_EQ(mesh->GetPolygonCount(), 0);
    EXPECT_EQ(mesh->GetPolygonVertexCount(), 0);
    EXPECT_EQ(mesh->GetMeshEdgeCount(), 0);
    EXPECT_EQ(mesh->GetElementMaterial(), nullptr);
    EXPECT_EQ(mesh->GetElementUV(), nullptr);

    mesh->InitControlPoints(3);
    const int corners[] = {0, 1, 2};
    mesh->AppendPolygon(corners, 3);
    mesh->BuildMeshEdgeArray();
    EXPECT_EQ(mesh->GetPolygonCount(), 1);
    EXPECT_EQ(mesh->GetMeshEdgeCount(), 3);
}

}  // namespace
