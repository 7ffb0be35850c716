// An import session inside a simulated host, fed from fixture files or from scenes built in
// memory, and the checks that every converted scene must pass.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ScenePlatform.hpp"
#include "ScenovaTestHost.hpp"
#include "scene/ImportSession.hpp"

namespace scenetest {

// A session in a host with Scenova attached; the report threshold starts at debug so that every
// line can be checked.
class sessionRun {
public:
    explicit sessionRun(Int16 threshold = 0);
    ~sessionRun();

    // loadScene, then the items and the box as the import command does.
    bool read(const std::filesystem::path& file);
    // Units to metres, then every chosen item converted without scaling; the converted model is
    // checked against the invariants.
    void convert();
    // The report lines written since the last call (or since the start).
    std::vector<std::string> newReportLines();
    std::vector<std::string> allReportLines() { return attached.reportLines(); }

    scenovatest::attachedHost attached;
    importSession session;

private:
    size_t seenLines = 0;
};

// What opening an FBX 7.4.0 file without animation reports.
FbxMemoryReader::Script fbxScript();

// While it lives, every importer reads the scene the function builds (a file name still decides
// the file type). The scene is Z up and in metres unless the function says otherwise.
class memoryScene {
public:
    explicit memoryScene(std::function<void(FbxScene&)> build, FbxMemoryReader::Script script = fbxScript());
    ~memoryScene();
    memoryScene(const memoryScene&) = delete;
    memoryScene& operator=(const memoryScene&) = delete;
};

struct meshShape {
    std::vector<FbxVector4> points;
    std::vector<std::vector<int>> polygons;
};

// A node carrying a new mesh of that shape, below the parent (null: the root).
FbxNode* addMeshNode(FbxScene& scene, const char* name, const meshShape& shape, FbxNode* parent = nullptr);

// The fixtures' cube, faces wound outward.
meshShape cubeShape(double size = 1.0);

// Checks every record of the model against the rules of the scene model.
void expectSceneInvariants(const sceneData& data);

// The record's output polygons: material number, polygon number and signed edge references.
struct outputPolygon {
    Int32 material;
    Int32 number;
    std::vector<Int32> refs;
};
std::vector<outputPolygon> outputPolygons(const meshRecord& record);
// The record edge's angle for a 1-based reference of either sign.
Int32 edgeAngle(const meshRecord& record, Int32 ref);

bool contains(const std::vector<std::string>& lines, const std::string& line);
// How often the line appears.
int countOf(const std::vector<std::string>& lines, const std::string& line);

}  // namespace scenetest
