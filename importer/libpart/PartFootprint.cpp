#include "PartFootprint.hpp"

#include <algorithm>
#include <vector>

#include "HostAPI/LibParts.h"
#include "MeshGeometry.hpp"
#include "ScenePlatform.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"
#include "scene/MeshFootprint.hpp"

namespace {

// The 3D script's head and placement: the rotation tool, the hotspots and placement lines, and a
// definition per material with its texture's file.
constexpr std::uint64_t scriptHeadText = 8192;
constexpr std::uint64_t textPerMaterial = 768;
// The parameters every part has, and what one parameter takes in the list and in the section.
constexpr std::uint64_t fixedParameters = 16;
constexpr std::uint64_t bytesPerParameter = 2 * sizeof(libPartParameter);

std::uint64_t parameterCount(const importSession& session, std::uint64_t materials, std::uint64_t meshes)
{
    std::uint64_t count = fixedParameters;
    count += session.prefs->getInt(prefKey::libAddMatParams) != 0 ? materials : 1;
    if (session.prefs->getInt(prefKey::libAddMeshParams) != 0)
        count += 2 * meshes;
    // A list longer than the host takes is not made: the writer goes on with the short one.
    return count > std::uint64_t(HostMaxLibPartParameters) ? fixedParameters + 1 : count;
}

// The items the conversion makes a record of, each instance of a mesh on its own.
template <typename Each>
void forEachItemConverted(const importSession& session, Each each)
{
    for (const sceneItem& item : session.sceneItems)
        if (item.import && item.polygonCount > 0 && item.node != nullptr && item.node->GetMesh() != nullptr)
            each(*item.node);
}

// Keeps each entry of the list once; answers how many are left.
template <typename T>
size_t keepDistinct(std::vector<T>& list)
{
    std::sort(list.begin(), list.end(), std::less<>());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list.size();
}

}  // namespace

std::uint64_t importFootprint::peak() const
{
    const std::uint64_t recordsLeft = meshCount * sizeof(meshRecord);
    return std::max({meshRecords + conversionWork, meshRecords + parameterList, meshRecords + scriptText,
                     recordsLeft + 2 * scriptText});
}

importFootprint estimateImportFootprint(const importSession& session)
{
    const meshConversionSettings settings = meshConversionSettings::from(*session.prefs);
    importFootprint footprint;

    // The materials the chosen nodes name, and each mesh once: it keeps the edge array of its
    // last conversion until the scene's geometry is let go.
    std::vector<const FbxSurfaceMaterial*> materials;
    std::vector<FbxMesh*> meshes;
    forEachItemConverted(session, [&](const FbxNode& node) {
        for (int m = 0; m < node.GetMaterialCount(); ++m)
            materials.push_back(node.GetMaterial(m));
        meshes.push_back(node.GetMesh());
    });
    const size_t materialCount = std::max<size_t>(keepDistinct(materials), 1);
    keepDistinct(meshes);
    std::uint64_t edgeArrays = 0;
    for (FbxMesh* mesh : meshes)
        edgeArrays += 16 * meshCounts::beforeConversion(*mesh, settings).edges;

    footprint.scriptText = scriptHeadText + textPerMaterial * materialCount + 64;
    std::uint64_t largestWork = 0;
    forEachItemConverted(session, [&](const FbxNode& node) {
        const meshCounts counts = meshCounts::beforeConversion(node, settings);
        ++footprint.meshCount;
        footprint.meshRecords += meshRecordBytes(counts, settings);
        footprint.scriptText += meshBodySizeEstimate(counts, materialCount);
        largestWork = std::max(largestWork, meshConversionWorkingBytes(counts));
    });
    footprint.conversionWork = largestWork + edgeArrays;
    footprint.parameterList = bytesPerParameter * parameterCount(session, materialCount, footprint.meshCount);
    return footprint;
}
