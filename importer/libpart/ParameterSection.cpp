/*
 * Builds and registers the parameter list of a library part being written. buildGdlParameterList
 * sizes a zeroed handle from gdlParameterCount, and the add functions then fill it slot by slot
 * through one shared counter: six rotation tool records, ten drawing and placement records, the
 * material records and, when enabled, two records per mesh. attemptParameterSection turns the list
 * into a section and adds it to the part. writeParameterSection retries once with the reduced list
 * after any failure other than running out of memory, and parameterListSizeEstimate sizes
 * whichever list would actually be built.
 */
#include "ParameterSection.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

#include "DG/DG.h"
#include "PartRecord.hpp"
#include "ScenePlatform.hpp"
#include "WriterSettings.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"
#include "scene/SceneMaterials.hpp"

namespace {

// The parameters every part has: the rotation tool and the ten drawing and placement switches.
constexpr Int32 fixedParameterCount = 16;

libPartParameter* records(GSHandle list) { return reinterpret_cast<libPartParameter*>(*list); }

void setString(libPartParameter& parameter, std::string_view utf8)
{
    copyToUtf16Field(parameter.value.uStr, HostParStringSize, utf8);
}

// The three known 2D style preference values map to their display text; any other value gives no
// text.
const char* twoDStyleText(Int32 style)
{
    switch (style) {
        case prefValue::lib2DContourBase: return "Contour + Base";
        case prefValue::lib2DBase: return "Base only";
        case prefValue::lib2DContour: return "Contour";
        default: return "";
    }
}

// The bounds hold the minimum corner at 0..2 and the maximum at 3..5; for a minimum of (0,0,0) and
// a maximum of (4,2,1) the result is 4.
double largestExtent(const sceneData& data)
{
    const double* box = data.bounds;
    return std::max({box[3] - box[0], box[4] - box[1], box[5] - box[2]});
}

std::string nodeName(const meshRecord& mesh) { return mesh.fbxNode != nullptr ? mesh.fbxNode->GetName() : ""; }

// A mesh whose item index is negative or past the session's items counts as visible.
bool itemVisible(const importSession& session, const meshRecord& mesh)
{
    if (mesh.itemIndex < 0 || size_t(mesh.itemIndex) >= session.sceneItems.size())
        return true;
    return session.sceneItems[size_t(mesh.itemIndex)].visible != 0;
}

double flag(bool on) { return on ? 1.0 : 0.0; }

// Adds exactly ten records; together with the six rotation records these make fixedParameterCount,
// so adding one here without raising that constant leaves the allocated list too short.
void addDrawingParameters(GSHandle list, Int32& counter, const importSession& session)
{
    const plugin::prefsClass& prefs = *session.prefs;
    addGdlParameter(list, counter, HostParType_PenColour, 0, "_pen", "Line Color").value.real = 1;
    setString(addGdlParameter(list, counter, HostParType_String, 0, "_2DS", "2D Style"),
              twoDStyleText(prefs.getInt(prefKey::lib2DStyle)));
    addGdlParameter(list, counter, HostParType_FillPattern, 0, "_fill", "2D Fill").value.real = 16;
    addGdlParameter(list, counter, HostParType_RealNum, 0, "_s", "Scale").value.real = 1;
    addGdlParameter(list, counter, HostParType_RealNum, 0, "_sX", "Scale X").value.real = 1;
    addGdlParameter(list, counter, HostParType_RealNum, 0, "_sY", "Scale Y").value.real = 1;
    addGdlParameter(list, counter, HostParType_RealNum, 0, "_sZ", "Scale Z").value.real = 1;
    setString(addGdlParameter(list, counter, HostParType_String, 0, "_upA", "Up Axis"), "Z");
    addGdlParameter(list, counter, HostParType_Boolean, 0, "_onG", "Put on ground").value.real =
        flag(prefs.getInt(prefKey::libPlaceOnGround) != 0);
    addGdlParameter(list, counter, HostParType_Boolean, 0, "_sToC", "Place in Center").value.real =
        flag(prefs.getInt(prefKey::libSceneToCenter) != 0);
}

// Adds either one record per material, _m1, _m2 ... in material order, or a single _m when
// per-material parameters are off; gdlParameterCount counts the same way.
void addMaterialParameters(GSHandle list, Int32& counter, const sceneData& data, const writerSettings& settings)
{
    if (!settings.libAddMatParams) {
        addGdlParameter(list, counter, HostParType_Material, 0, "_m", "Overwrite Material").value.real = 0;
        return;
    }
    for (size_t i = 0; i < data.materials.size(); ++i)
        addGdlParameter(list, counter, HostParType_Material, 0, "_m" + std::to_string(i + 1),
                        "Material: " + materialName(data.materials[i]))
            .value.real = 0;
}

// Each mesh gets a title and, flagged as its child, a _vis switch numbered by the mesh's position
// from 1, defaulting to the item's visible flag.
void addMeshParameters(GSHandle list, Int32& counter, const importSession& session, const sceneData& data)
{
    for (size_t i = 0; i < data.meshes.size(); ++i) {
        const meshRecord& mesh = data.meshes[i];
        addGdlParameter(list, counter, HostParType_Title, 0, "_", "Mesh: " + nodeName(mesh));
        addGdlParameter(list, counter, HostParType_Boolean, HostParFlag_Child, "_vis" + std::to_string(i + 1), "Visible")
            .value.real = flag(itemVisible(session, mesh));
    }
}

// Builds the list and hands it to the host: build the section data, set the details, add it.
GSErrCode attemptParameterSection(const importSession& session, const sceneData& data, const libPartRecord& record,
                                  const writerSettings& settings)
{
    if (gdlParameterCount(data, settings) > HostMaxLibPartParameters)
        return APIERR_REFUSEDPAR;  // more than the host takes: not worth the memory
    GSHandle list = buildGdlParameterList(session, data, settings);
    if (list == nullptr)
        return APIERR_MEMFULL;
    double a = 1.0;
    double b = 1.0;
    GSHandle sectionData = nullptr;
    // Each step runs only if the one before succeeded; after the list is built, both handles are
    // freed on every path and the first error is returned.
    GSErrCode result = HostBuildParamSection(&record, list, &a, &b, nullptr, &sectionData, nullptr);
    if (result == NoError) {
        HostLibPartDetails details;
        std::memset(&details, 0, sizeof details);
        result = HostSetLibPartDetails(&record, sectionData, &details);
    }
    if (result == NoError) {
        HostLibPartSection header{HostSect_Parameters, {0, 0}};
        result = HostAddLibPartSection(&header, sectionData, nullptr);
    }
    BMhKill(&sectionData);
    BMhKill(&list);
    return result;
}

}  // namespace

libPartParameter& addGdlParameter(GSHandle list, Int32& counter, Int32 type, Int16 flags, std::string_view name,
                                  std::string_view description)
{
    // The caller must have sized the list for every record added; counter is not checked against
    // the handle's size.
    libPartParameter& parameter = records(list)[counter++];
    parameter.typeId = type;
    parameter.typeMod = 0;
    // The name is cut to HostParNameSize - 1 bytes, which leaves room for its terminator.
    const size_t nameLength = std::min(name.size(), size_t(HostParNameSize - 1));
    std::memcpy(parameter.name, name.data(), nameLength);
    parameter.name[nameLength] = 0;
    copyToUtf16Field(parameter.description, HostParDescriptionSize, description);
    parameter.flags = flags;
    return parameter;
}

// This matches the six records addRotationToolParameters adds.
Int32 rotationToolParameterCount() { return 6; }

void addRotationToolParameters(GSHandle list, Int32& counter, bool showTool2D, bool showTool3D, double toolScale)
{
    addGdlParameter(list, counter, HostParType_Title, 0, "_titleRot", "Rotation Mini Tool");
    addGdlParameter(list, counter, HostParType_Boolean, HostParFlag_Child, "_isTool2D", "Show Tool 2D").value.real =
        flag(showTool2D);
    addGdlParameter(list, counter, HostParType_Boolean, HostParFlag_Child, "_isTool", "Show Tool 3D").value.real =
        flag(showTool3D);
    addGdlParameter(list, counter, HostParType_RealNum, HostParFlag_Child, "_toolScale", "Tool Scale").value.real =
        toolScale;
    addGdlParameter(list, counter, HostParType_Angle, HostParFlag_Child, "_rotX", "Rotation X").value.real = 0;
    addGdlParameter(list, counter, HostParType_Angle, HostParFlag_Child, "_rotY", "Rotation Y").value.real = 0;
}

Int64 gdlParameterCount(const sceneData& data, const writerSettings& settings)
{
    return gdlParameterCount(Int64(data.materials.size()), Int64(data.meshes.size()), settings.libAddMatParams,
                             settings.libAddMeshParams);
}

Int64 gdlParameterCount(Int64 materials, Int64 meshes, bool materialParameters, bool meshParameters)
{
    // Example: 3 materials and 5 meshes with both switches on give 16 + 3 + 10 = 29; with both
    // switches off the count is 17 for any counts.
    Int64 count = fixedParameterCount;
    count += materialParameters ? materials : 1;
    if (meshParameters)
        count += 2 * meshes;
    return count;
}

std::uint64_t parameterListSizeEstimate(Int64 materials, Int64 meshes, bool materialParameters, bool meshParameters)
{
    Int64 count = gdlParameterCount(materials, meshes, materialParameters, meshParameters);
    // A list over the host's maximum is never built, and writeParameterSection's retry builds the
    // reduced one, so the reduced size is what gets estimated.
    if (count > HostMaxLibPartParameters)
        count = gdlParameterCount(materials, meshes, false, false);
    return std::uint64_t(count) * sizeof(libPartParameter);
}

GSHandle buildGdlParameterList(const importSession& session, const sceneData& data, const writerSettings& settings)
{
    const Int64 count = gdlParameterCount(data, settings);
    // This keeps the byte count within GSSize before the allocation.
    if (count > Int64(std::numeric_limits<GSSize>::max() / GSSize(sizeof(libPartParameter))))
        return nullptr;
    // The block is allocated zeroed, so every field the add functions leave unset starts at zero.
    GSHandle list = BMhAllClear(GSSize(count) * GSSize(sizeof(libPartParameter)));
    if (list == nullptr)
        return nullptr;
    Int32 counter = 0;
    // The call order is the record order. The tool scale is half the largest bounding-box extent,
    // for example 2 for an extent of 4.
    addRotationToolParameters(list, counter, session.prefs->getInt(prefKey::libShowMiniTool2D) != 0,
                              session.prefs->getInt(prefKey::libShowMiniTool3D) != 0, 0.5 * largestExtent(data));
    addDrawingParameters(list, counter, session);
    addMaterialParameters(list, counter, data, settings);
    if (settings.libAddMeshParams)
        addMeshParameters(list, counter, session, data);
    return list;
}

GSErrCode writeParameterSection(const importSession& session, const sceneData& data, const libPartRecord& record,
                                writerSettings& settings)
{
    // Any other failure, including APIERR_REFUSEDPAR for an overlong list, leads to exactly one
    // retry.
    const GSErrCode first = attemptParameterSection(session, data, record, settings);
    // The shorter list is for a part the host refused to register; memory that ran out ends the
    // part as it is.
    if (first == NoError || first == APIERR_MEMFULL)
        return first;
    DGAlert(-3, "Scenova - INFO",
            "ArchiCad was not able to register the new library object (probably because of too many parameters).",
            "Add-On will try to import the file again, but without extra parameters.", "OK", "", "");
    // The settings are cleared in place, so the caller's later steps see both switches off;
    // setMaterialParameterDefaults then sets no _m defaults.
    settings.libAddMeshParams = false;
    settings.libAddMatParams = false;
    return attemptParameterSection(session, data, record, settings);
}
