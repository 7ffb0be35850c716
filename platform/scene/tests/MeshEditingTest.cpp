// Removing polygons, removing bad ones and triangulating keep the mesh and its layer elements in
// step with each other.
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

TEST(MeshEditing, BadPolygonsAreThoseNamingAPointTwiceOrNone)
{
    TestScene t;
    FbxMesh* mesh = t.mesh(std::vector<FbxVector4>(4), {{0, 1, 2}, {0, 1, 1, 2}, {0, 1, 9}, {0, 1}, {1, 2, 3, 1}, {1, 2, 3}});
    EXPECT_EQ(mesh->RemoveBadPolygons(), 3);
    ASSERT_EQ(mesh->GetPolygonCount(), 3);
    EXPECT_EQ(cornersOf(mesh, 0), (Corners{0, 1, 2}));
    EXPECT_EQ(cornersOf(mesh, 1), (Corners{0, 1}));  // short polygons are left to the caller
    EXPECT_EQ(cornersOf(mesh, 2), (Corners{1, 2, 3}));
}

// Positive for a counter-clockwise triangle.
double signedArea(const FbxVector4& a, const FbxVector4& b, const FbxVector4& c)
{
    return ((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])) / 2.0;
}

TEST(MeshEditing, TriangulationCoversConcavePolygonsAndKeepsMaterialsAndUvs)
{
    TestScene t;
    // An L-shaped hexagon (area 3), a quad (area 1) and a triangle.
    const std::vector<FbxVector4> points = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {3, 0, 0}, {3, 1, 0}};
    FbxMesh* mesh = FbxMesh::Create(t.scene, "l");
    for (const FbxVector4& point : points) {
        mesh->AddControlPoint(point);
    }
    FbxLayerElementMaterial* materials = mesh->CreateElementMaterial();
    materials->SetMappingMode(FbxLayerElement::eByPolygon);
    FbxLayerElementUV* uvs = mesh->CreateElementUV();
    uvs->SetMappingMode(FbxLayerElement::eByPolygonVertex);
    uvs->SetReferenceMode(FbxLayerElement::eIndexToDirect);
    const std::vector<Corners> polygons = {{0, 1, 2, 3, 4, 5}, {1, 6, 7, 2}, {0, 1, 3}};
    for (size_t polygon = 0; polygon < polygons.size(); ++polygon) {
        mesh->BeginPolygon(int(polygon) + 5);
        for (int corner : polygons[polygon]) {
            mesh->AddPolygon(corner, 100 + corner);
        }
        mesh->EndPolygon();
    }
    FbxGeometryConverter(t.manager).Triangulate(mesh, true);

    ASSERT_EQ(mesh->GetPolygonCount(), 4 + 2 + 1);
    const std::vector<int> expectedMaterials = {5, 5, 5, 5, 6, 6, 7};
    EXPECT_EQ(mesh->GetElementMaterial()->GetIndexArray(), expectedMaterials);
    double lArea = 0.0;
    for (int polygon = 0; polygon < mesh->GetPolygonCount(); ++polygon) {
        ASSERT_EQ(mesh->GetPolygonSize(polygon), 3);
        for (int corner = 0; corner < 3; ++corner) {
            EXPECT_EQ(mesh->GetTextureUVIndex(polygon, corner), 100 + mesh->GetPolygonVertex(polygon, corner));
        }
        const double area = signedArea(points[mesh->GetPolygonVertex(polygon, 0)], points[mesh->GetPolygonVertex(polygon, 1)],
                                       points[mesh->GetPolygonVertex(polygon, 2)]);
        EXPECT_GT(area, 0.0) << "triangle " << polygon << " keeps the polygon's winding";
        if (polygon < 4) {
            lArea += area;
        }
    }
    EXPECT_DOUBLE_EQ(lArea, 3.0);
}

}  // namespace
