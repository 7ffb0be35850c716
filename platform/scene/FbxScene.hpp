// The scene: its node tree, global settings (axes, unit), axis and unit conversion, and the
// evaluator of node transforms. Scenes hold no animation: every time is the same.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "FbxCore.hpp"

class FbxNode;
class FbxScene;
class FbxSurfaceMaterial;
class FbxMesh;

// What a node carries (a mesh, or nothing). A mesh shared by several nodes lists them all.
class FbxNodeAttribute : public FbxObject {
public:
    virtual const char* GetTypeName() const = 0;
    int GetNodeCount() const { return int(nodes.size()); }
    FbxNode* GetNode(int index = 0) const { return index >= 0 && index < GetNodeCount() ? nodes[index] : nullptr; }

protected:
    using FbxObject::FbxObject;

private:
    friend class FbxNode;
    std::vector<FbxNode*> nodes;
};

class FbxNode : public FbxObject {
public:
    static FbxNode* Create(FbxScene* scene, const char* name);

    int GetChildCount() const { return int(children.size()); }
    FbxNode* GetChild(int index) const { return children[index]; }
    FbxNode* GetParent() const { return parent; }
    bool AddChild(FbxNode* child);

    // "Mesh" for a node that carries a mesh, "Null" otherwise.
    const char* GetTypeName() const;
    FbxNodeAttribute* GetNodeAttribute() const { return attribute; }
    void SetNodeAttribute(FbxNodeAttribute* newAttribute);
    FbxMesh* GetMesh() const;

    bool GetVisibility() const { return visibility != 0.0; }
    void SetVisibility(bool visible) { visibility = visible ? 1.0 : 0.0; }

    const FbxAMatrix& GetLocalTransform() const { return local; }
    void SetLocalTransform(const FbxAMatrix& matrix);
    // The offset of the node's own geometry, which its children do not inherit.
    const FbxAMatrix& GetGeometricTransform() const { return geometric; }
    void SetGeometricTransform(const FbxAMatrix& matrix) { geometric = matrix; }

    int GetMaterialCount() const { return int(materials.size()); }
    FbxSurfaceMaterial* GetMaterial(int index) const;
    int AddMaterial(FbxSurfaceMaterial* material);

    // The box of the node's geometry in world coordinates; false (and zeros) without geometry.
    bool EvaluateGlobalBoundingBoxMinMaxCenter(FbxVector4& min, FbxVector4& max, FbxVector4& center) const;

private:
    using FbxObject::FbxObject;
    FbxScene* scene = nullptr;  // the one it was made in, told when a matrix or a link changes
    FbxNode* parent = nullptr;
    std::vector<FbxNode*> children;
    FbxNodeAttribute* attribute = nullptr;
    std::vector<FbxSurfaceMaterial*> materials;
    double visibility = 1.0;
    FbxAMatrix local;
    FbxAMatrix geometric;
};

// The length unit of a scene: centimetres per unit times a multiplier.
class FbxSystemUnit {
public:
    FbxSystemUnit(double scaleFactor = 1.0, double multiplier = 1.0) : scaleFactor(scaleFactor), multiplier(multiplier) {}
    double GetScaleFactor() const { return scaleFactor; }
    double GetMultiplier() const { return multiplier; }
    // How many of `other` make one of this unit.
    double GetConversionFactorTo(const FbxSystemUnit& other) const;
    // Scales the scene from its unit to this one and stamps the scene with this unit.
    void ConvertScene(FbxScene* scene) const;
    bool operator==(const FbxSystemUnit& other) const = default;

    static const FbxSystemUnit mm, cm, dm, m, km, Inch, Foot, Mile, Yard;

private:
    double scaleFactor;
    double multiplier;
};

// Which way is up, front and right in a scene, each a signed axis (0 X, 1 Y, 2 Z).
class FbxAxisSystem {
public:
    enum EPreDefinedAxisSystem { eZUpRightHanded = 0, eYUpRightHanded = 1 };
    struct SignedAxis {
        int axis;
        int sign;
    };

    explicit FbxAxisSystem(EPreDefinedAxisSystem system = eYUpRightHanded);
    FbxAxisSystem(SignedAxis up, SignedAxis front, SignedAxis coord);

    SignedAxis GetUpVector() const { return up; }
    // Up, front and coord, in that order.
    std::array<SignedAxis, 3> GetSignedAxes() const { return {up, front, coord}; }
    // False when two of the three name the same axis.
    bool IsValid() const;
    // The matrix that turns coordinates of this system into those of the target.
    FbxAMatrix ConversionTo(const FbxAxisSystem& target) const;
    // Turns the scene into this system and stamps the scene with it.
    void ConvertScene(FbxScene* scene) const;
    bool operator==(const FbxAxisSystem& other) const;

private:
    SignedAxis up;
    SignedAxis front;
    SignedAxis coord;
};

class FbxGlobalSettings {
public:
    const FbxAxisSystem& GetAxisSystem() const { return axisSystem; }
    void SetAxisSystem(const FbxAxisSystem& system) { axisSystem = system; }
    // The up axis the file states (0 X, 1 Y, 2 Z), -1 when it states none; conversions keep it.
    int GetOriginalUpAxis() const { return originalUpAxis; }
    void SetOriginalUpAxis(int axis) { originalUpAxis = axis; }
    const FbxSystemUnit& GetSystemUnit() const { return systemUnit; }
    void SetSystemUnit(const FbxSystemUnit& unit) { systemUnit = unit; }

private:
    FbxAxisSystem axisSystem;
    int originalUpAxis = -1;
    FbxSystemUnit systemUnit;
};

// Evaluates the nodes' world matrices. For a node fewer than `checkpointSpacing` levels below the
// root, the world matrix is its local matrix times those of its ancestors, multiplied from the node
// up. Deeper down, the matrices of the nodes at every `checkpointSpacing`-th level are kept, each
// its own product up to the kept one above times that one's matrix, and a node's world matrix is
// its product up to the nearest kept one times that: a node costs at most that many products,
// however deep the tree (a handover may nest nodes a hundred thousand levels deep, each with a
// mesh). What is kept is dropped when a node's local matrix or place in the tree changes, which
// the evaluator learns from its scene: it evaluates the nodes of that scene only.
class FbxAnimEvaluator {
public:
    static constexpr int checkpointSpacing = 64;

    explicit FbxAnimEvaluator(const FbxScene& scene) : scene(scene) {}
    // Nothing to forget: what is kept is dropped by itself when the tree changes.
    void Flush(FbxNode*) {}
    FbxAMatrix GetNodeGlobalTransform(const FbxNode* node) const;

private:
    struct checkpoint {
        std::uint64_t depth;
        FbxAMatrix world;
    };
    // The kept checkpoint among the node and the `checkpointSpacing` - 1 nodes above it, or null.
    const std::pair<const FbxNode* const, checkpoint>* nearestCheckpoint(const FbxNode* node) const;
    // Keeps the checkpoints from the node up to the root or to one kept already.
    void keepCheckpointsAbove(const FbxNode* node) const;

    const FbxScene& scene;
    mutable std::uint64_t treeVersionKept = 0;
    mutable std::unordered_map<const FbxNode*, checkpoint> checkpoints;
};

// An image carried inside the scene file: the file name the scene gives it and its bytes as
// stored (PNG, JPEG ...). Nothing is written to disk for it by the platform.
struct FbxEmbeddedImage {
    std::string fileName;
    std::string content;
};

class FbxScene : public FbxObject {
public:
    static FbxScene* Create(FbxManager* manager, const char* name);
    void Destroy();

    FbxNode* GetRootNode() const { return root; }
    FbxGlobalSettings& GetGlobalSettings() { return globalSettings; }
    const FbxGlobalSettings& GetGlobalSettings() const { return globalSettings; }
    FbxAnimEvaluator* GetAnimationEvaluator() { return &evaluator; }
    // Counts the changes of the node tree's matrices and links, for what the evaluator keeps.
    std::uint64_t GetTreeVersion() const { return treeVersion; }
    void NoteTreeChange() { ++treeVersion; }

    // The images the scene file carries; file textures name theirs by index.
    int AddEmbeddedImage(FbxEmbeddedImage image);
    int GetEmbeddedImageCount() const { return int(embeddedImages.size()); }
    // Null for an index out of range.
    const FbxEmbeddedImage* GetEmbeddedImage(int index) const;

    // Takes a node, attribute, material or texture into the scene's ownership.
    template <class T>
    T* Adopt(std::unique_ptr<T> object)
    {
        T* raw = object.get();
        content.push_back(std::move(object));
        return raw;
    }

private:
    using FbxObject::FbxObject;
    std::vector<std::unique_ptr<FbxObject>> content;
    FbxNode* root = nullptr;
    FbxGlobalSettings globalSettings;
    FbxAnimEvaluator evaluator{*this};
    std::uint64_t treeVersion = 0;
    std::vector<FbxEmbeddedImage> embeddedImages;
};
