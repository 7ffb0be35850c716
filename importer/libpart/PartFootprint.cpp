#include "PartFootprint.hpp"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GdlScript.hpp"
#include "MaterialDefinitions.hpp"
#include "MeshDebugDrawing.hpp"
#include "MeshGeometry.hpp"
#include "ParameterSection.hpp"
#include "ScenePlatform.hpp"
#include "Script3DHead.hpp"
#include "base/ReportLog.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"
#include "scene/MeshConversion.hpp"
#include "scene/MeshForecast.hpp"
#include "scene/SceneItems.hpp"
#include "scene/SceneMaterials.hpp"

namespace {

// A report line in the host's report window: its entry in the window's list of lines (which may
// hold twice its lines, and the old list beside the new one while it grows) and its text,
// "Scenova - ", the level's label and at most reportTextLimit bytes.
constexpr std::uint64_t reportEntry = 3 * 48;
constexpr std::uint64_t longestReportLine = 24 + reportTextLimit;
// A line of fixed text and numbers; one that carries a scene's name has the name besides.
constexpr std::uint64_t shortReportLine = 96;

struct reportLineCount {
    std::uint64_t lines = 0;
    std::uint64_t text = 0;  // the blocks of their texts, in the heap

    void add(std::uint64_t count, std::uint64_t textBytes)
    {
        lines += count;
        text += count * ((std::min(textBytes, longestReportLine) + 1 + 16 + 15) / 16 * 16);
    }
};

// The lines the conversion of one mesh may write at the threshold: at the debug level a line for
// each polygon the cleaning drops, each copy of a shared edge and each edge where the orientation
// switches; at the info level its counts and the names of its node and materials; its warnings.
void countMeshReport(reportLineCount& report, Int16 threshold, const meshCounts& counts, std::uint64_t nodeMaterials)
{
    if (threshold <= msgDebug)
        report.add(2 + counts.sourcePolygons + 2 * counts.edges, shortReportLine);
    if (threshold <= msgInfo) {
        report.add(14, shortReportLine);
        report.add(1, shortReportLine + counts.nameLength);
        report.add(nodeMaterials, longestReportLine);
    }
    if (threshold <= msgWarning)
        report.add(3, shortReportLine);
}

// The lines of a material's entry: its name and texture path, its values, its warnings.
void countMaterialReport(reportLineCount& report, Int16 threshold)
{
    if (threshold <= msgDebug)
        report.add(7, shortReportLine);
    if (threshold <= msgInfo) {
        report.add(4, shortReportLine);
        report.add(2, longestReportLine);
    }
    if (threshold <= msgWarning)
        report.add(2, longestReportLine);
}

// The lines of the import besides its meshes and materials.
constexpr std::uint64_t importReportLines = 64;

allocatorBytes reportBytes(const reportLineCount& report)
{
    allocatorBytes bytes;
    bytes.addBlock(report.lines * reportEntry);
    bytes.inHeap += report.text;
    return bytes;
}

// What the allocator keeps at the top of its heap, and what scattered free blocks leave unused.
constexpr std::uint64_t allocatorRoom = 1 << 20;

// The nodes the conversion makes a record of, grouped by the mesh they carry: each mesh is
// looked at once, then placed for each of its nodes.
std::vector<std::pair<FbxMesh*, FbxNode*>> instancesByMesh(const importSession& session)
{
    std::vector<std::pair<FbxMesh*, FbxNode*>> instances;
    for (const sceneItem& item : session.sceneItems)
        if (isConvertedItem(item) && item.polygonCount > 0 && item.node->GetMesh() != nullptr)
            instances.emplace_back(item.node->GetMesh(), item.node);
    std::stable_sort(instances.begin(), instances.end(),
                     [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
    return instances;
}

// The definitions of the materials the chosen nodes name (each once) and of the default
// material, with their textures; answers how many materials there are.
size_t definitionBytes(const importSession& session, const std::vector<std::pair<FbxMesh*, FbxNode*>>& instances,
                       size_t& bytes)
{
    // A polygon's material is looked up on its node, then on the node that carried the mesh first.
    std::vector<FbxSurfaceMaterial*> materials;
    for (const auto& [mesh, node] : instances)
        for (FbxNode* carrier : {node, mesh->GetNode(0)})
            for (int m = 0; carrier != nullptr && m < carrier->GetMaterialCount(); ++m)
                if (FbxSurfaceMaterial* material = carrier->GetMaterial(m))
                    materials.push_back(material);
    std::sort(materials.begin(), materials.end(), std::less<>());
    materials.erase(std::unique(materials.begin(), materials.end()), materials.end());
    bytes = materialDefinitionSizeEstimate(materialValues(session, nullptr), std::strlen("DEFAULT"), false);
    for (FbxSurfaceMaterial* material : materials) {
        const materialRecord values = materialValues(session, material);
        const size_t textureName = diffuseTextureNameBound(session, *material);
        bytes += materialDefinitionSizeEstimate(values, materialName(values).size(), textureName > 0);
        if (textureName > 0)
            bytes += textureDefinitionSizeEstimate(textureName);
    }
    return materials.size() + 1;
}

}  // namespace

std::uint64_t importFootprint::peak() const
{
    // The host's copy of the script's text is at most its room.
    allocatorBytes script;
    script.addBlock(scriptText);
    const allocatorBytes& copy = script;
    const allocatorBytes converting = sceneGrowth + meshRecords + conversionWork;
    const allocatorBytes writing = meshRecords + script;
    const allocatorBytes copying = script + copy;
    const allocatorBytes most = allocatorBytes::largerOf(allocatorBytes::largerOf(converting, writing), copying) +
                                reportLines + parameterSection;
    return most.inHeap + most.mapped + allocatorSlack;
}

std::uint64_t importFootprint::conversionPeak() const
{
    const allocatorBytes converting = sceneGrowth + meshRecords + conversionWork + reportLines;
    return converting.inHeap + converting.mapped + allocatorSlack;
}

importFootprint estimateImportFootprint(const importSession& session, const transform3D& scale,
                                        std::optional<std::uint64_t> stopAbove)
{
    const plugin::prefsClass& prefs = *session.prefs;
    const meshConversionSettings settings = meshConversionSettings::from(prefs);
    const debugDrawingOptions debug = readDebugDrawingOptions(prefs);
    const Int16 threshold = session.reportThreshold;
    const std::vector<std::pair<FbxMesh*, FbxNode*>> instances = instancesByMesh(session);

    importFootprint footprint;
    footprint.meshCount = instances.size();
    footprint.allocatorSlack = allocatorRoom;
    // The list of records, with room for every item the conversion takes.
    footprint.meshRecords.addBlock(sizeof(meshRecord) * std::uint64_t(convertedItemCount(session)));
    size_t definitions = 0;
    const size_t materialCount = definitionBytes(session, instances, definitions);
    reportLineCount report;
    report.add(importReportLines, longestReportLine);
    for (size_t m = 0; m < materialCount; ++m)
        countMaterialReport(report, threshold);
    footprint.reportLines = reportBytes(report);
    const reportLineCount commonReport = report;
    // The list, and the section the host builds of it and keeps, of about its size.
    const std::uint64_t parameterList =
        parameterListSizeEstimate(Int64(materialCount), Int64(instances.size()), prefs.getInt(prefKey::libAddMatParams) != 0,
                                  prefs.getInt(prefKey::libAddMeshParams) != 0);
    footprint.parameterSection.addBlock(parameterList);
    footprint.parameterSection.addBlock(parameterList);
    footprint.scriptText = headAndPlacementSizeEstimate(definitions) + meshGeometrySizeEstimate(sceneData(), debug);

    auto passed = [&](std::uint64_t more) { return stopAbove && footprint.peak() + more > *stopAbove; };
    auto addInstance = [&](meshCounts counts, FbxNode* node) {
        counts.nameLength = std::strlen(node->GetName());
        counts.materials = std::uint64_t(std::max(node->GetMaterialCount(), 1));
        footprint.meshRecords += meshRecordBytes(counts, settings);
        footprint.conversionWork = allocatorBytes::largerOf(footprint.conversionWork, meshConversionWorkingBytes(counts, settings));
        footprint.scriptText += meshBodySizeEstimate(counts, materialCount) + meshDebugDrawingSizeEstimate(counts, debug);
        countMeshReport(report, threshold, counts, std::uint64_t(node->GetMaterialCount()));
        footprint.reportLines = reportBytes(report);
    };
    // Once the bound is passed, the rest is counted as it is at the least: each further node of a
    // mesh as the last one counted, each mesh not looked at as its counts give it. A scene that
    // passes it even so is not looked at closely at all.
    const importFootprint common = footprint;
    auto countInstances = [&](bool closely) {
        for (size_t first = 0; first < instances.size();) {
            FbxMesh& mesh = *instances[first].first;
            if (footprint.complete && passed(meshForecast::bytesHeld(std::uint64_t(mesh.GetControlPointsCount()),
                                                                     std::uint64_t(mesh.GetPolygonVertexCount()))))
                footprint.complete = false;
            std::optional<meshForecast> forecast;
            meshCounts counts = meshForecast::atTheLeast(mesh);
            if (closely && footprint.complete)
                forecast.emplace(mesh, settings, gdlNumberWidth);
            footprint.sceneGrowth += meshSceneGrowthBytes(forecast ? forecast->unplaced() : counts, settings);
            for (; first < instances.size() && instances[first].first == &mesh; ++first) {
                FbxNode* node = instances[first].second;
                if (forecast && footprint.complete)
                    counts = forecast->placed(meshPlacement(session, node, scale));
                addInstance(counts, node);
                if (footprint.complete && passed(0))
                    footprint.complete = false;
            }
        }
    };
    if (stopAbove) {
        countInstances(false);
        if (!footprint.complete)
            return footprint;
        footprint = common;
        report = commonReport;
    }
    countInstances(true);
    return footprint;
}
