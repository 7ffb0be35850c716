// A manager and scene for a test, destroyed with it, and meshes built from corner lists.
#pragma once
#include <initializer_list>
#include <vector>

#include "SceneFixtures.hpp"
#include "ScenePlatform.hpp"

// The manager is declared before the scene, so it exists when the scene's initializer passes it to
// FbxScene::Create.
struct TestScene {
    FbxManager* manager = FbxManager::Create();
    FbxScene* scene = FbxScene::Create(manager, "");

    TestScene() = default;
    TestScene(const TestScene&) = delete;
    // Copying is deleted so that no two objects call Destroy on one manager.
    TestScene& operator=(const TestScene&) = delete;
    ~TestScene() { manager->Destroy(); }

    // Control points are added in list order. Each inner list becomes one polygon whose corners
    // index those points. No material or UV elements are made.
    FbxMesh* mesh(const std::vector<FbxVector4>& points, std::initializer_list<std::initializer_list<int>> polygons)
    {
        FbxMesh* made = FbxMesh::Create(scene, "mesh");
        for (const FbxVector4& point : points) {
            made->AddControlPoint(point);
        }
        for (const auto& polygon : polygons) {
            made->BeginPolygon();
            for (int corner : polygon) {
                made->AddPolygon(corner);
            }
            made->EndPolygon();
        }
        return made;
    }

    // A null parent puts the node under the scene's root, and the attribute may be left null.
    FbxNode* node(const char* name, FbxNodeAttribute* attribute = nullptr, FbxNode* parent = nullptr)
    {
        FbxNode* made = FbxNode::Create(scene, name);
        (parent ? parent : scene->GetRootNode())->AddChild(made);
        made->SetNodeAttribute(attribute);
        return made;
    }
};

// Gives the control-point index of each corner of the polygon, in winding order.
inline std::vector<int> cornersOf(FbxMesh* mesh, int polygon)
{
    std::vector<int> corners;
    for (int corner = 0; corner < mesh->GetPolygonSize(polygon); ++corner) {
        corners.push_back(mesh->GetPolygonVertex(polygon, corner));
    }
    return corners;
}

// The eight corners of the fixtures' unit cube.
inline std::vector<FbxVector4> cubePoints()
{
    std::vector<FbxVector4> points;
    for (const auto& p : fixtures::cube().points) {
        points.emplace_back(p[0], p[1], p[2]);
    }
    return points;
}
