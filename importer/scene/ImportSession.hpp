// One import of one scene file: the scene platform's objects, the two preference stores, the
// scene items and the converted scene model. The import command keeps it on its stack and
// destroys it when the import ends, whatever the outcome.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "GSRoot/GSTypes.hpp"
#include "IO/Location.hpp"
#include "base/GeometryTypes.hpp"

class FbxManager;
class FbxScene;
class FbxNode;
class FbxMesh;
class FbxSurfaceMaterial;

namespace plugin {
class prefsClass;
}

// The length unit of a scene: its scale factor in centimetres and its multiplier.
struct sceneUnit {
    double scaleFactor = 1.0;
    double multiplier = 1.0;
};

struct sceneItem {
    FbxNode* node = nullptr;  // owned by the scene
    Int32 vertexCount = 0;
    Int32 polygonCount = 0;
    UInt8 visible = 1;
    UInt8 import = 1;
};

struct materialListEntry {
    Int32 materialIndex = 0;
    Int32 firstPolygon = 0;
    Int32 lastPolygon = 0;
};

struct meshRecord {
    Int32 itemIndex = 0;
    std::vector<double> vertices;      // x, y, z per kept vertex, metres
    std::vector<double> uvs;           // u, v per written polygon corner
    std::vector<Int32> edges;          // (first vertex, second vertex, angle) per edge; vertices 1-based
    std::vector<Int32> polygons;       // (material, polygon number, n, n signed 1-based edge refs) per output polygon
    std::vector<Int32> polygonStart;   // per mesh polygon: where its output begins in `polygons`
    std::vector<Int32> uvStart;        // per mesh polygon: where its corners begin in `uvs`
    std::vector<materialListEntry> materialLists;
    std::vector<Int32> nextInMaterial;  // per mesh polygon; -1 ends the chain
    std::vector<double> normals;        // x, y, z per mesh polygon
    FbxMesh* fbxMesh = nullptr;
    FbxNode* fbxNode = nullptr;
    std::vector<double> debugNormals;     // nine values per mesh polygon (checkPolygons)
    std::vector<Int32> alignSwitchEdges;  // mesh edge indices (checkEdgeColorNormChange)
};

struct materialRecord {
    Int64 fbxUniqueId = -1;
    vector3D surfaceColor = vector3D::make(0.7, 0.7, 0.7);
    vector3D specularColor = vector3D::make(0.9, 0.9, 0.9);
    vector3D emissionColor = vector3D::make(0.0, 0.0, 0.0);
    double ambientCoeff = 0.5;
    double diffuseCoeff = 0.8;
    double specularCoeff = 0.0;
    double transparentCoeff = 0.0;
    double shininess = 0.0;
    double transparencyAtt = 0.0;
    double emissionAtt = 0.0;
    Int32 textureIndex = -1;
    FbxSurfaceMaterial* fbxMaterial = nullptr;
    Int16 hostMaterialIndex = 0;
};

struct textureRecord {
    std::string sourcePath;
    std::string gdlName;
    IO::Location libraryLocation;
};

struct sceneData {
    UInt8 boundsValid = 0;
    double bounds[6] = {0, 0, 0, 0, 0, 0};  // min x, y, z, max x, y, z
    std::vector<materialRecord> materials;
    std::unordered_map<Int64, Int32> materialOfId;  // fbxUniqueId: the index of its entry in materials
    std::vector<textureRecord> textures;
    std::unordered_map<std::string, Int32> textureOfPath;  // sourcePath: the index of its entry in textures
    std::vector<meshRecord> meshes;
};

// Appends a record with empty lists for that mesh and node; the caller sets itemIndex.
meshRecord& appendMeshRecord(sceneData& data, FbxMesh* mesh, FbxNode* node);
// A material record with the defaults (fbxUniqueId left for the caller).
materialRecord materialDefaults();

// Owning handles of the platform's objects; the deleter is set by whoever creates the object.
using FbxManagerHandle = std::unique_ptr<FbxManager, void (*)(FbxManager*)>;
using FbxSceneHandle = std::unique_ptr<FbxScene, void (*)(FbxScene*)>;

class importSession {
public:
    importSession();
    ~importSession();
    importSession(const importSession&) = delete;
    importSession& operator=(const importSession&) = delete;

    FbxManagerHandle fbxManager{nullptr, nullptr};
    FbxSceneHandle fbxScene{nullptr, nullptr};
    Int16 fileType = -1;  // 0 OBJ, 1 3DS, 2 FBX, 3 DXF, 4 DAE; -1 unknown
    std::string scenePath;
    Int32 fileVersion[3] = {0, 0, 0};
    Int32 sdkVersion[3] = {0, 0, 0};
    Int32 animStackCount = 0;
    bool readStopped = false;  // the user stopped the reading of the file
    sceneData data;  // the converted scene model
    Int16 reportThreshold = 1;
    std::unique_ptr<plugin::prefsClass> prefs;
    std::unique_ptr<plugin::prefsClass> libPrefs;
    Int32 vertexTotal = 0;
    Int32 polygonTotal = 0;
    Int32 meshItemCount = 0;
    sceneUnit importUnit;
    vector3D sceneMin = vector3D::make(0, 0, 0);
    vector3D sceneMax = vector3D::make(0, 0, 0);
    std::vector<sceneItem> sceneItems;
    std::vector<std::string> textureFolderFrom;  // folder prefixes as the scene names them
    std::vector<std::string> textureFolderTo;    // the replacement folders chosen for them
    UInt8 noToAll = 0;
    Int32 progressCount = 0;
};
