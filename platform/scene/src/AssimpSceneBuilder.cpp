/*
 * Rebuilds the library's scene in the platform scene, in a fixed order. Embedded images are copied
 * first, so materials can refer to them by scene index, and the materials are converted before any
 * node. build then walks the node tree. convertNode folds the library's pivot helper nodes into
 * the next real node's local and geometric transforms. attachMeshes gives each node one joined
 * mesh, cached by its exact list of mesh indices, so nodes with the same list share the mesh and
 * its materials.
 */
#include "AssimpSceneBuilder.hpp"

#include <cstring>

#include "SceneText.hpp"

namespace {

constexpr const char* helperMarker = "$AssimpFbx$_";

// The part after the marker for a pivot helper node of the library, else null.
const char* helperSuffix(const aiNode& node)
{
    // The marker may stand anywhere in the name; the suffix is whatever follows its first
    // occurrence.
    const char* marker = std::strstr(node.mName.C_Str(), helperMarker);
    return marker ? marker + std::strlen(helperMarker) : nullptr;
}

bool startsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

bool endsWith(const char* text, const char* suffix)
{
    const size_t length = std::strlen(text);
    const size_t suffixLength = std::strlen(suffix);
    return length >= suffixLength && std::strcmp(text + length - suffixLength, suffix) == 0;
}

}  // namespace

// Transposes the matrix: row i of the result is column i of the library's matrix. A translation in
// a4, b4 and c4 thus lands in mData[3][0..2].
FbxAMatrix fbxMatrixOf(const aiMatrix4x4& m)
{
    FbxAMatrix r;
    const double rows[4][4] = {{m.a1, m.a2, m.a3, m.a4}, {m.b1, m.b2, m.b3, m.b4}, {m.c1, m.c2, m.c3, m.c4}, {m.d1, m.d2, m.d3, m.d4}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            r.mData[i][j] = rows[j][i];
        }
    }
    return r;
}

std::vector<int> copyEmbeddedImages(const aiScene& source, FbxScene& scene)
{
    std::vector<int> indices;
    for (unsigned index = 0; index < source.mNumTextures; ++index) {
        const aiTexture* image = source.mTextures[index];
        // Keeps one entry per library image, so index n here is library image n. An image with a
        // height holds raw pixels and gets -1, as does an empty or missing one.
        if (!image || image->mHeight != 0 || !image->pcData || image->mWidth == 0) {
            indices.push_back(-1);
            continue;
        }
        FbxEmbeddedImage copy;
        copy.fileName = sceneTextToUtf8(image->mFilename.C_Str());
        if (copy.fileName.empty()) {
            // A nameless image gets one from its number and format hint, e.g. image 3 with hint
            // "png" gives "image3.png". strnlen bounds the hint, which may fill its array without
            // a terminator.
            copy.fileName = "image" + std::to_string(index) + (image->achFormatHint[0] ? "." : "") +
                            std::string(image->achFormatHint, strnlen(image->achFormatHint, sizeof image->achFormatHint));
        }
        // For a compressed image, mWidth is the byte count of its data.
        copy.content.assign(reinterpret_cast<const char*>(image->pcData), image->mWidth);
        indices.push_back(scene.AddEmbeddedImage(std::move(copy)));
    }
    return indices;
}

AssimpSceneBuilder::AssimpSceneBuilder(const aiScene& source, FbxScene& target, const std::string& sceneFolder,
                                       const shadingSource& shading)
    : source(source), target(target), sceneFolder(sceneFolder), shading(shading)
{
}

void AssimpSceneBuilder::build()
{
    // Images, and then materials, come before nodes: materials need the image indices, and meshes
    // look materials up by library index.
    const std::vector<int> embeddedImages = copyEmbeddedImages(source, target);
    const textureSources sources{source, target, sceneFolder, embeddedImages};
    for (unsigned index = 0; index < source.mNumMaterials; ++index) {
        materials.push_back(convertAssimpMaterial(*source.mMaterials[index], shading, sources));
    }
    FbxNode* root = target.GetRootNode();
    const aiNode* sourceRoot = source.mRootNode;
    // Without a root node the scene keeps only the images and materials.
    if (!sourceRoot) {
        return;
    }
    // The library's root carries the format's own corrections; its meshes go to a node of their
    // own, since the scene's root never carries geometry.
    root->SetLocalTransform(fbxMatrixOf(sourceRoot->mTransformation));
    if (sourceRoot->mNumMeshes > 0) {
        FbxNode* carrier = FbxNode::Create(&target, sceneTextToUtf8(sourceRoot->mName.C_Str()).c_str());
        root->AddChild(carrier);
        attachMeshes(*sourceRoot, *carrier);
    }
    for (unsigned child = 0; child < sourceRoot->mNumChildren; ++child) {
        // Children of the root start with no pending helper transforms.
        convertNode(*sourceRoot->mChildren[child], *root, FbxAMatrix(), FbxAMatrix());
    }
}

// pendingLocal and pendingGeometric hold the transforms of the helper nodes met since the last
// real node, applied in order from the lowest.
void AssimpSceneBuilder::convertNode(const aiNode& node, FbxNode& parent, const FbxAMatrix& pendingLocal,
                                     const FbxAMatrix& pendingGeometric)
{
    const FbxAMatrix transform = fbxMatrixOf(node.mTransformation);
    if (const char* suffix = helperSuffix(node)) {
        // A helper's transform is applied before those of the helpers above it. The geometric
        // ones belong to the node's geometry only; their inverses, which keep the node's
        // children free of them, are dropped with them.
        FbxAMatrix local = pendingLocal;
        FbxAMatrix geometric = pendingGeometric;
        if (startsWith(suffix, "Geometric")) {
            if (!endsWith(suffix, "Inverse")) {
                geometric = transform * pendingGeometric;
            }
        } else {
            // For the chain helper A, then helper B, then node N, B passes on B·A and N gets N·B·A
            // as its local matrix.
            local = transform * pendingLocal;
        }
        for (unsigned child = 0; child < node.mNumChildren; ++child) {
            // A helper makes no node of its own: its children attach to the helper's parent, and
            // any meshes of the helper itself are not attached.
            convertNode(*node.mChildren[child], parent, local, geometric);
        }
        return;
    }
    FbxNode* converted = FbxNode::Create(&target, sceneTextToUtf8(node.mName.C_Str()).c_str());
    converted->SetLocalTransform(transform * pendingLocal);
    converted->SetGeometricTransform(pendingGeometric);
    parent.AddChild(converted);
    attachMeshes(node, *converted);
    for (unsigned child = 0; child < node.mNumChildren; ++child) {
        // A real node has taken all pending transforms, so its children start over from identity.
        convertNode(*node.mChildren[child], *converted, FbxAMatrix(), FbxAMatrix());
    }
}

void AssimpSceneBuilder::attachMeshes(const aiNode& node, FbxNode& carrier)
{
    // A node already holding an attribute gets no second mesh.
    if (node.mNumMeshes == 0 || carrier.GetNodeAttribute()) {
        return;
    }
    // The key is the ordered list: nodes with 1, 2 and with 2, 1 get separate meshes.
    std::vector<unsigned> indices(node.mMeshes, node.mMeshes + node.mNumMeshes);
    auto found = meshesByIndices.find(indices);
    if (found == meshesByIndices.end()) {
        // A failed join is cached as well, so nodes with the same list do not try again.
        found = meshesByIndices.emplace(indices, joinMeshes(indices, sceneTextToUtf8(node.mName.C_Str()).c_str())).first;
    }
    if (!found->second.mesh) {
        return;
    }
    carrier.SetNodeAttribute(found->second.mesh);
    for (FbxSurfaceMaterial* material : found->second.materials) {
        carrier.AddMaterial(material);
    }
}

// Out-of-range mesh indices are skipped. Each material gets one slot in order of first use, so
// materials M0, M1, M0 give slots 0, 1, 0 and the list M0, M1. A mesh without a converted material
// gets slot -1.
AssimpSceneBuilder::NodeMesh AssimpSceneBuilder::joinMeshes(const std::vector<unsigned>& meshIndices, const char* name)
{
    NodeMesh joined;
    std::vector<const aiMesh*> meshes;
    std::vector<int> slots;
    for (unsigned index : meshIndices) {
        if (index >= source.mNumMeshes) {
            continue;
        }
        const aiMesh* mesh = source.mMeshes[index];
        FbxSurfaceMaterial* material = mesh->mMaterialIndex < materials.size() ? materials[mesh->mMaterialIndex] : nullptr;
        int slot = -1;
        if (material) {
            for (size_t known = 0; known < joined.materials.size() && slot < 0; ++known) {
                slot = joined.materials[known] == material ? int(known) : -1;
            }
            if (slot < 0) {
                joined.materials.push_back(material);
                slot = int(joined.materials.size()) - 1;
            }
        }
        meshes.push_back(mesh);
        slots.push_back(slot);
    }
    // With no mesh in range, the result has a null mesh and attachMeshes leaves the node bare.
    if (!meshes.empty()) {
        joined.mesh = joinAssimpMeshes(meshes, slots, target, name);
    }
    return joined;
}
