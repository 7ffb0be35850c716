/*
 * Turns a mesh held in memory into an Open Asset Import Library scene and writes it with that
 * library's exporter in the requested format. libraryScene copies the points, narrowed to ai_real,
 * and the triangle indices into one aiMesh. That mesh hangs under a root node and uses one default
 * material. The objects are allocated with new because aiScene's destructor frees its nodes,
 * meshes and materials. exportByLibrary holds the scene only for the export call and reports
 * failures on stderr.
 */
#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include <cstdio>
#include <memory>

#include "BenchMeshData.hpp"

namespace {

// The mesh as the library's scene: one node, one mesh, one material.
std::unique_ptr<aiScene> libraryScene(const benchMeshData& data)
{
    auto scene = std::make_unique<aiScene>();
    scene->mRootNode = new aiNode("Mesh");
    scene->mRootNode->mNumMeshes = 1;
    // The root node refers to mesh 0, the only entry in mMeshes.
    scene->mRootNode->mMeshes = new unsigned[1]{0};
    scene->mNumMaterials = 1;
    // The mesh's default material index 0 refers to this single material.
    scene->mMaterials = new aiMaterial*[1]{new aiMaterial};
    scene->mNumMeshes = 1;
    auto* mesh = new aiMesh;
    scene->mMeshes = new aiMesh*[1]{mesh};
    mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    // Counts are sizes divided by 3, so a trailing incomplete point or triangle is dropped.
    mesh->mNumVertices = unsigned(data.points.size() / 3);
    mesh->mVertices = new aiVector3D[mesh->mNumVertices];
    for (size_t point = 0; point < mesh->mNumVertices; ++point) {
        const double* p = data.points.data() + 3 * point;
        mesh->mVertices[point] = aiVector3D(ai_real(p[0]), ai_real(p[1]), ai_real(p[2]));
    }
    mesh->mNumFaces = unsigned(data.triangles.size() / 3);
    mesh->mFaces = new aiFace[mesh->mNumFaces];
    for (size_t face = 0; face < mesh->mNumFaces; ++face) {
        mesh->mFaces[face].mNumIndices = 3;
        mesh->mFaces[face].mIndices = new unsigned[3]{data.triangles[3 * face], data.triangles[3 * face + 1], data.triangles[3 * face + 2]};
    }
    return scene;
}

}  // namespace

bool exportByLibrary(const benchMeshData& mesh, const char* formatId, const std::filesystem::path& file)
{
    const std::unique_ptr<aiScene> scene = libraryScene(mesh);
    Assimp::Exporter exporter;
    // Anything other than AI_SUCCESS prints the path and the exporter's error string and answers
    // false.
    if (exporter.Export(scene.get(), formatId, file.string()) != AI_SUCCESS) {
        std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), exporter.GetErrorString());
        return false;
    }
    return true;
}
