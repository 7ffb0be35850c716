#include "MeshGeometry.hpp"

#include <cstdlib>

#include "FbxScene.hpp"
#include "GdlScript.hpp"
#include "MeshDebugDrawing.hpp"
#include "WriterSettings.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"

namespace {

// A polygon status of the host's PGON: 32 + 16 (+ 2 when the polygon has a smooth edge).
constexpr Int32 hardPolygonStatus = 48;
constexpr Int32 smoothPolygonStatus = 50;
// The length past which a polygon line is continued on the next line.
constexpr UInt32 polygonLineLimit = 200;

class polygonWriter {
public:
    polygonWriter(gdlScript& script, const meshRecord& mesh, Int32 threshold)
        : script(script), mesh(mesh), threshold(threshold), textured(!mesh.uvs.empty())
    {
    }

    void writeAll()
    {
        const size_t polygonCount = mesh.polygonStart.size();
        for (const materialListEntry& entry : mesh.materialLists) {
            Int32 polygon = entry.firstPolygon;
            if (!isPolygon(polygon) || recordEnd(polygon) < size_t(mesh.polygonStart[polygon]) + 3)
                continue;
            (script << "material mat[" << mesh.polygons[mesh.polygonStart[polygon]] << "]").endLine();
            // The chain of one material visits each polygon once; a longer walk means a broken
            // chain and is cut off.
            for (size_t visited = 0; isPolygon(polygon) && visited < polygonCount; ++visited) {
                writePolygon(polygon);
                polygon = mesh.nextInMaterial.size() > size_t(polygon) ? mesh.nextInMaterial[polygon] : -1;
            }
        }
    }

private:
    bool isPolygon(Int32 polygon) const
    {
        return polygon >= 0 && size_t(polygon) < mesh.polygonStart.size() && mesh.polygonStart[polygon] >= 0 &&
               size_t(mesh.polygonStart[polygon]) <= mesh.polygons.size();
    }

    size_t recordEnd(Int32 polygon) const
    {
        const size_t next = size_t(polygon) + 1;
        if (next < mesh.polygonStart.size() && mesh.polygonStart[next] >= mesh.polygonStart[polygon] &&
            size_t(mesh.polygonStart[next]) <= mesh.polygons.size())
            return size_t(mesh.polygonStart[next]);
        return mesh.polygons.size();
    }

    bool isSmoothReference(Int32 reference) const
    {
        const Int64 edge = std::llabs(Int64(reference));
        if (edge < 1 || size_t(edge) * 3 > mesh.edges.size())
            return false;
        return isSmoothEdge(mesh.edges[size_t(edge - 1) * 3 + 2], threshold);
    }

    void writePolygon(Int32 polygon)
    {
        const size_t end = recordEnd(polygon);
        size_t uv = textured && size_t(polygon) < mesh.uvStart.size() && mesh.uvStart[polygon] >= 0
                        ? size_t(mesh.uvStart[polygon])
                        : 0;
        for (size_t record = size_t(mesh.polygonStart[polygon]); record + 3 <= end;) {
            const Int32 corners = mesh.polygons[record + 2];
            if (corners < 0 || record + 3 + size_t(corners) > end)
                return;
            if (textured && uv + 2 * size_t(corners) > mesh.uvs.size())
                return;
            writeRecord(&mesh.polygons[record + 3], corners, textured ? &mesh.uvs[uv] : nullptr);
            record += 3 + size_t(corners);
            uv += 2 * size_t(corners);
        }
    }

    void writeRecord(const Int32* references, Int32 corners, const double* uvs)
    {
        bool smooth = false;
        for (Int32 j = 0; j < corners; ++j)
            smooth = smooth || isSmoothReference(references[j]);
        const Int32 status = smooth ? smoothPolygonStatus : hardPolygonStatus;

        UInt32 lineStart = script.length();
        if (uvs != nullptr)
            script << "PGON{2} " << corners << ",0," << status << ",1024";
        else
            script << "PGON " << corners << ",0," << status;
        for (Int32 j = 0; j < corners; ++j) {
            script << ",";
            if (UInt32(script.length() - lineStart) > polygonLineLimit) {
                script.endLine();
                lineStart = script.length();
            }
            script << references[j];
            if (uvs != nullptr)
                script << "," << uvs[2 * j] << "," << uvs[2 * j + 1];
        }
        script.endLine();
    }

    gdlScript& script;
    const meshRecord& mesh;
    const Int32 threshold;
    const bool textured;
};

}  // namespace

bool isSmoothEdge(Int32 angle, Int32 threshold)
{
    return angle >= 0 && angle < threshold;
}

void writeMeshBody(gdlScript& script, const meshRecord& mesh, Int32 meshNumber, std::string_view nodeName,
                   const meshBodyOptions& options)
{
    const std::string name = gdlSafeText(nodeName);
    script.endLine();
    (script << "!!! Mesh Name: " << name).endLine();
    if (options.debugPrint)
        (script << "PRINT \"GDL DEBUG - mesh(" << (meshNumber - 1) << "): " << name << "\"").endLine();
    if (options.visibilityParameter)
        (script << "IF _vis" << meshNumber << " THEN").endLine();
    script.line("BASE");

    for (size_t v = 0; v + 3 <= mesh.vertices.size(); v += 3)
        (script << "VERT " << mesh.vertices[v] << "," << mesh.vertices[v + 1] << "," << mesh.vertices[v + 2]).endLine();
    for (size_t e = 0; e + 3 <= mesh.edges.size(); e += 3) {
        const char* status = isSmoothEdge(mesh.edges[e + 2], options.smoothingThreshold) ? "2" : "0";
        (script << "EDGE " << mesh.edges[e] << "," << mesh.edges[e + 1] << ",-1,-1," << status).endLine();
    }
    polygonWriter(script, mesh, options.smoothingThreshold).writeAll();

    script.line("BODY 0");
    if (options.visibilityParameter)
        script << "ENDIF";
    script.endLine();
}

void writeMeshGeometry(gdlScript& script, importSession& session, const sceneData& data, const writerSettings& settings)
{
    const plugin::prefsClass& prefs = *session.prefs;
    meshBodyOptions options;
    options.smoothingThreshold = settings.smoothingAngle;
    options.visibilityParameter = settings.libAddMeshParams;
    options.debugPrint = prefs.getInt(prefKey::checkGDLDebug) == 1;

    script.line("MODEL SURFACE");
    script.line("PEN _pen");
    for (size_t m = 0; m < data.meshes.size(); ++m) {
        const meshRecord& mesh = data.meshes[m];
        writeMeshBody(script, mesh, Int32(m + 1), mesh.fbxNode != nullptr ? mesh.fbxNode->GetName() : "", options);
        writeMeshDebugDrawing(script, prefs, mesh, settings.smoothingAngle);
    }
}
