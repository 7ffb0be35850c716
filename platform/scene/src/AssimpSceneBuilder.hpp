// Turns a scene of the Open Asset Import Library into a platform scene: materials and textures,
// one mesh per node (the library's per-material meshes joined again, corners welded into
// control points, shared by every node that uses the same meshes), and the node tree with the
// library's FBX pivot helper nodes folded back into their node.
#pragma once
#include <assimp/scene.h>

#include <map>
#include <string>
#include <vector>

#include "FbxMaterial.hpp"
#include "FbxMesh.hpp"
#include "FbxShadingModels.hpp"
#include "MtlIllumination.hpp"

// What decides whether a material is Lambert or Phong: the shading model the file states; for an
// OBJ file, whose material libraries state none, the illumination models they give.
struct shadingSource {
    bool fromMtl = false;
    illuminationModels illumination;
    fbxShadingModels fbxModels;  // an FBX file's own, where the library leaves models out
};

class AssimpSceneBuilder {
public:
    // Relative texture paths are resolved against the scene folder.
    AssimpSceneBuilder(const aiScene& source, FbxScene& target, const std::string& sceneFolder, const shadingSource& shading);
    void build();

private:
    struct NodeMesh {
        FbxMesh* mesh = nullptr;
        std::vector<FbxSurfaceMaterial*> materials;
    };

    void convertNode(const aiNode& node, FbxNode& parent, const FbxAMatrix& pendingLocal, const FbxAMatrix& pendingGeometric);
    void attachMeshes(const aiNode& node, FbxNode& carrier);
    NodeMesh joinMeshes(const std::vector<unsigned>& meshIndices, const char* name);

    const aiScene& source;
    FbxScene& target;
    std::string sceneFolder;
    const shadingSource& shading;
    std::vector<FbxSurfaceMaterial*> materials;  // per library material; null for its default one
    std::map<std::vector<unsigned>, NodeMesh> meshesByIndices;
};

// What a material's textures are made from: the library's scene with its embedded images, the
// platform scene with the copies of those images (embeddedImages[n]: the scene's index of the
// library's image n, -1 for one it could not take) and the folder of relative paths.
struct textureSources {
    const aiScene& source;
    FbxScene& scene;
    const std::string& sceneFolder;
    const std::vector<int>& embeddedImages;
};

// The library's matrix (column vectors) as a platform matrix (row vectors).
FbxAMatrix fbxMatrixOf(const aiMatrix4x4& matrix);
// The material the library makes up for geometry without one (no material of the file).
bool isLibraryDefault(const aiMaterial& material);
// A Lambert or Phong material with the library's values, and its diffuse texture(s); null for
// the library's default material, which stands for "no material".
FbxSurfaceMaterial* convertAssimpMaterial(const aiMaterial& material, const shadingSource& shading, const textureSources& sources);
// Copies the library's compressed embedded images (the file's own PNG, JPEG ... bytes) into the
// scene; answers the scene's index per library image, -1 for raw pixel data.
std::vector<int> copyEmbeddedImages(const aiScene& source, FbxScene& scene);
// Joins the meshes into one platform mesh: corners welded by exact position, polygons in mesh
// order, per-polygon material slots and per-corner UVs. Lines and points are no polygons: they,
// and the points that only they use, are left out.
FbxMesh* joinAssimpMeshes(const std::vector<const aiMesh*>& meshes, const std::vector<int>& materialSlots, FbxScene& scene,
                          const char* name);
