#include "MeshGeometry.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "FbxScene.hpp"
#include "GdlScript.hpp"
#include "MeshDebugDrawing.hpp"
#include "WriterSettings.hpp"
#include "base/FreedMemory.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/ImportSession.hpp"
#include "scene/MeshFootprint.hpp"

namespace {

// A polygon status of the host's PGON: 32 + 16 (+ 2 when the polygon has a smooth edge).
constexpr Int32 hardPolygonStatus = 48;
constexpr Int32 smoothPolygonStatus = 50;
// The length past which a polygon line is continued on the next line.
constexpr UInt32 polygonLineLimit = 200;
// The most one corner of a polygon line can take: its comma, a line end, the reference, and u
// and v with their commas.
constexpr size_t longestCorner = 2 + 16 + 2 * (1 + gdlNumberCapacity);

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

        // The line is put together in `line` and appended when it is full or ends; the script's
        // length counts what `line` holds.
        gdlLineBuffer line;
        auto length = [&] { return UInt32(script.length() + line.size()); };
        UInt32 lineStart = length();
        if (uvs != nullptr)
            line.text("PGON{2} ").integer(corners).text(",0,").integer(status).text(",1024");
        else
            line.text("PGON ").integer(corners).text(",0,").integer(status);
        for (Int32 j = 0; j < corners; ++j) {
            if (line.room() < longestCorner)
                line.appendTo(script);
            line.text(",");
            if (UInt32(length() - lineStart) > polygonLineLimit) {
                line.endLine();
                lineStart = length();
            }
            line.integer(references[j]);
            if (uvs != nullptr)
                line.text(",").real(uvs[2 * j]).text(",").real(uvs[2 * j + 1]);
        }
        line.endLine();
        line.appendTo(script);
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
    script.endLine();
    (script << "!!! Mesh Name: " << gdlCommentText(nodeName)).endLine();
    if (options.debugPrint) {
        const std::string printed = "GDL DEBUG - mesh(" + std::to_string(meshNumber - 1) + "): ";
        (script << "PRINT \"" << printed << gdlStringText(nodeName, gdlStringLimit - printed.size()) << "\"").endLine();
    }
    if (options.visibilityParameter)
        (script << "IF _vis" << meshNumber << " THEN").endLine();
    script.line("BASE");

    gdlLineBuffer line;
    for (size_t v = 0; v + 3 <= mesh.vertices.size(); v += 3) {
        line.text("VERT ").real(mesh.vertices[v]).text(",").real(mesh.vertices[v + 1]).text(",").real(mesh.vertices[v + 2]);
        line.endLine().appendTo(script);
    }
    for (size_t e = 0; e + 3 <= mesh.edges.size(); e += 3) {
        line.text("EDGE ").integer(mesh.edges[e]).text(",").integer(mesh.edges[e + 1]).text(",-1,-1,");
        if (isSmoothEdge(mesh.edges[e + 2], options.smoothingThreshold))
            line.text("2");
        else
            line.text("0");
        line.endLine().appendTo(script);
    }
    polygonWriter(script, mesh, options.smoothingThreshold).writeAll();

    script.line("BODY 0");
    if (options.visibilityParameter)
        script << "ENDIF";
    script.endLine();
}

namespace {

// Frees the lists of a written mesh; what identifies the mesh stays.
void releaseMeshLists(meshRecord& mesh)
{
    std::vector<double>().swap(mesh.vertices);
    std::vector<double>().swap(mesh.uvs);
    std::vector<Int32>().swap(mesh.edges);
    std::vector<Int32>().swap(mesh.polygons);
    std::vector<Int32>().swap(mesh.polygonStart);
    std::vector<Int32>().swap(mesh.uvStart);
    std::vector<materialListEntry>().swap(mesh.materialLists);
    std::vector<Int32>().swap(mesh.nextInMaterial);
    std::vector<double>().swap(mesh.normals);
    std::vector<double>().swap(mesh.debugNormals);
    std::vector<Int32>().swap(mesh.alignSwitchEdges);
}

// Decimal digits of a count's largest number, with room for a sign.
size_t digitsOf(size_t count)
{
    size_t digits = 2;
    for (; count >= 10; count /= 10)
        ++digits;
    return digits;
}

constexpr size_t lineEnd = std::char_traits<char>::length(GS::EOL);
// The fixed text of a polygon line besides its corner count: "PGON{2} ", ",0,50,1024" and the
// line end.
constexpr size_t polygonLineText = 8 + 10 + lineEnd;
// The lines of a mesh besides its vertices, edges and polygons: its comment (without the name),
// PRINT, IF, BASE, BODY and ENDIF.
constexpr size_t meshFrameText = 128;

}  // namespace

size_t meshBodySizeEstimate(const meshCounts& mesh, size_t materialCount)
{
    size_t bytes = meshFrameText + 2 * mesh.nameLength;
    // "VERT " and two commas, "EDGE ", its two vertices with their commas and ",-1,-1,2".
    bytes += mesh.vertices * (5 + 2 + lineEnd) + mesh.coordinateText;
    bytes += mesh.edges * (5 + 2 * (digitsOf(mesh.vertices) + 1) + 8 + lineEnd);
    bytes += mesh.materials * (13 + digitsOf(materialCount) + 1 + lineEnd);
    // Each corner reference with its comma, and a textured corner's u and v with theirs; each
    // polygon record with its line of fixed text. A continued line adds a line end per 200 bytes.
    const size_t cornerText = mesh.corners * (digitsOf(mesh.edges) + 1) + (mesh.textured ? 2 * mesh.corners + mesh.uvText : 0);
    const size_t polygonText = cornerText + mesh.polygons * (polygonLineText + digitsOf(mesh.largestPolygon));
    return bytes + polygonText + polygonText / 200 * lineEnd;
}

size_t meshGeometrySizeEstimate(const sceneData& data, const debugDrawingOptions& debug)
{
    size_t bytes = 64;
    for (const meshRecord& mesh : data.meshes) {
        meshCounts counts = meshCounts::ofRecord(mesh);
        for (const double coordinate : mesh.vertices) {
            const size_t width = gdlNumberWidth(coordinate);
            counts.coordinateText += width;
            counts.longestCoordinate = std::max<std::uint64_t>(counts.longestCoordinate, width);
        }
        for (const double uv : mesh.uvs)
            counts.uvText += gdlNumberWidth(uv);
        bytes += meshBodySizeEstimate(counts, data.materials.size()) + meshDebugDrawingSizeEstimate(counts, debug);
    }
    return bytes;
}

namespace {

// Writes the block; afterEach runs with each mesh's index once its body and debug drawing are
// written.
template <typename AfterEach>
void writeMeshes(gdlScript& script, importSession& session, const sceneData& data, const writerSettings& settings,
                 AfterEach afterEach)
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
        afterEach(m);
    }
}

}  // namespace

void writeMeshGeometry(gdlScript& script, importSession& session, const sceneData& data, const writerSettings& settings)
{
    writeMeshes(script, session, data, settings, [](size_t) {});
}

void writeMeshGeometryAndRelease(gdlScript& script, importSession& session, sceneData& data,
                                 const writerSettings& settings)
{
    writeMeshes(script, session, data, settings, [&data](size_t m) { releaseMeshLists(data.meshes[m]); });
    giveFreedMemoryBack();
}
