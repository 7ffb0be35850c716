/*
 * Turns one mesh's stored arrays into debug drawing commands of the 3D script: pen switches, LIN_
 * lines and text labels. meshDebugWriter reads three arrays: the nine debug-normal values of each
 * polygon, the three Int32 of each edge (two vertex numbers from 1 and an angle), and the three
 * coordinates of each vertex. Each group thins its items through an itemSampler, built just before
 * the loop that uses it because its setup call prepares what its take calls ask.
 * readDebugDrawingOptions turns the preferences into switches, and meshDebugDrawingSizeEstimate
 * bounds the written text from counts alone.
 */
#include "MeshDebugDrawing.hpp"

#include <cmath>

#include "GdlScript.hpp"
#include "MeshGeometry.hpp"
#include "prefs/ImporterPrefs.hpp"
#include "scene/MeshFootprint.hpp"
#include "scene/ImportSession.hpp"
#include "scene/ProgressStep.hpp"

namespace {

// Pens of the host's pen table.
constexpr Int32 penHard = 5;         // hard edges, positively oriented polygons, dividers
constexpr Int32 penSmooth = 20;      // smooth edges, negatively oriented polygons
constexpr Int32 penNoAngle = 15;     // edges that do not join exactly two polygons
constexpr Int32 penAlignSwitch = 75; // edges where the orientation switches
constexpr Int32 penReset = 1;

// Per polygon, n[0] is its number in the file and n[1] its corner count. The sign of n[2] picks
// the orientation pass, n[3..5] is the normal's start and n[6..8] its tip.
constexpr size_t debugNormalValues = 9;

// One pass over a group of items through the shared range sampler. A range whose share is 0 (or
// that is no number) takes no item and leaves the sampler alone.
class itemSampler {
public:
    // The setup call progressStep(-1, total, …) decides whether take can ever answer true. A total
    // of 0, a zero or negative amount, or an infinite or NaN bound leaves usable false without
    // calling it.
    itemSampler(Int32 total, const debugItemRange& range)
        : range(range),
          usable(total > 0 && range.amount > 0.0 && std::isfinite(range.amount) && std::isfinite(range.rangeMin) &&
                 std::isfinite(range.rangeMax))
    {
        if (usable)
            usable = progressStep(-1, total, range.rangeMin, range.rangeMax, range.amount);
    }

    // A per-item question passes the item's index with a total of 0.
    bool take(Int32 index) const
    {
        return usable && progressStep(index, 0, range.rangeMin, range.rangeMax, range.amount);
    }

private:
    const debugItemRange range;
    bool usable;
};

struct position {
    double x, y, z;
};

void pen(gdlScript& script, Int32 number)
{
    (script << "PEN " << number).endLine();
}

void line(gdlScript& script, const position& a, const position& b)
{
    (script << "LIN_ " << a.x << "," << a.y << "," << a.z << "," << b.x << "," << b.y << "," << b.z).endLine();
}

// A text at a point: move there, write it, move back.
template <typename Value>
void label(gdlScript& script, const position& at, const Value& value)
{
    (script << "ADD " << at.x << "," << at.y << "," << at.z).endLine();
    (script << "TEXT 0.0005, 0, \"" << value << "\"").endLine();
    script.line("DEL 1");
}

class meshDebugWriter {
public:
    meshDebugWriter(gdlScript& script, const debugDrawingOptions& options, const meshRecord& mesh, Int32 threshold)
        : script(script), options(options), mesh(mesh), threshold(threshold)
    {
    }

    void writeAll()
    {
        if (options.polygons)
            writePolygons();
        if (options.edges)
            writeEdges();
        if (options.vertices)
            writeVertices();
    }

private:
    Int32 polygonCount() const { return Int32(mesh.debugNormals.size() / debugNormalValues); }
    Int32 edgeCount() const { return Int32(mesh.edges.size() / 3); }
    Int32 vertexCount() const { return Int32(mesh.vertices.size() / 3); }

    const double* normalValues(Int32 k) const { return &mesh.debugNormals[size_t(k) * debugNormalValues]; }

    // Numbers count from 1, as in the EDGE references. Vertex 0 or one past the count yields
    // false, and the caller then draws nothing.
    bool vertexAt(Int32 number, position& at) const
    {
        if (number < 1 || number > vertexCount())
            return false;
        const double* v = &mesh.vertices[size_t(number - 1) * 3];
        at = {v[0], v[1], v[2]};
        return true;
    }

    // An edge is drawn only when its index and both of its vertex numbers are in range.
    bool edgeEnds(Int32 k, position& a, position& b) const
    {
        return k >= 0 && k < edgeCount() && vertexAt(mesh.edges[size_t(k) * 3], a) &&
               vertexAt(mesh.edges[size_t(k) * 3 + 1], b);
    }

    Int32 edgeAngle(Int32 k) const { return mesh.edges[size_t(k) * 3 + 2]; }

    void writeEdgeLine(Int32 k)
    {
        position a, b;
        if (edgeEnds(k, a, b))
            line(script, a, b);
    }

    // A polygon whose n[2] is exactly 0 falls in neither pass. Each pass builds its own sampler
    // over the same indices.
    void writeNormals(Int32 penNumber, bool positive)
    {
        pen(script, penNumber);
        const itemSampler sampler(polygonCount(), options.polygonRange);
        for (Int32 k = 0; k < polygonCount(); ++k) {
            const double* n = normalValues(k);
            if ((positive ? n[2] > 0 : n[2] < 0) && sampler.take(k))
                line(script, {n[3], n[4], n[5]}, {n[6], n[7], n[8]});
        }
    }

    void writePolygons()
    {
        if (options.polygonNormals) {
            writeNormals(penHard, true);
            writeNormals(penSmooth, false);
            pen(script, penReset);
        }
        // Only text kinds 2, 3 and 4 write labels; 1 or any other value stops here.
        if (options.polygonText < 2 || options.polygonText > 4)
            return;
        const itemSampler sampler(polygonCount(), options.polygonRange);
        for (Int32 k = 0; k < polygonCount(); ++k) {
            if (!sampler.take(k))
                continue;
            const double* n = normalValues(k);
            // With normals drawn, the label sits at the normal's tip (n[6..8]), otherwise at its
            // start (n[3..5]).
            const position at = options.polygonNormals ? position{n[6], n[7], n[8]} : position{n[3], n[4], n[5]};
            if (options.polygonText == 2)
                label(script, at, n[0]);
            else if (options.polygonText == 3)
                label(script, at, UInt32(k) + 1);
            else
                label(script, at, n[1]);
        }
    }

    template <typename Test>
    void writeEdgeClass(Int32 penNumber, Test belongs)
    {
        pen(script, penNumber);
        const itemSampler sampler(edgeCount(), options.edgeRange);
        for (Int32 k = 0; k < edgeCount(); ++k)
            if (belongs(edgeAngle(k)) && sampler.take(k))
                writeEdgeLine(k);
    }

    void writeEdges()
    {
        if (options.edgeColorSmoothness) {
            const Int32 t = threshold;
            // The three classes do not overlap, so each edge is drawn once at most. With threshold
            // 30, angle 45 takes pen 5, angle 12 pen 20 and angle -1 pen 15.
            writeEdgeClass(penHard, [t](Int32 a) { return a >= t; });
            writeEdgeClass(penSmooth, [t](Int32 a) { return isSmoothEdge(a, t); });
            writeEdgeClass(penNoAngle, [](Int32 a) { return a < 0; });
            pen(script, penReset);
        }
        // Kind 3 labels the angle; any other value but 1 labels the running number from 1.
        if (options.edgeText != 1) {
            const itemSampler sampler(edgeCount(), options.edgeRange);
            for (Int32 k = 0; k < edgeCount(); ++k) {
                position a, b;
                if (!sampler.take(k) || !edgeEnds(k, a, b))
                    continue;
                const position middle{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5};
                if (options.edgeText == 3)
                    label(script, middle, edgeAngle(k));
                else
                    label(script, middle, UInt32(k) + 1);
            }
        }
        // Only switches pens and draws nothing.
        if (options.edgeColorNew) {
            pen(script, penHard);
            pen(script, penReset);
        }
        // alignSwitchEdges holds edge indices from 0, as writeEdgeLine takes them. These edges are
        // not thinned by the sampler, and an index out of range is skipped.
        if (!mesh.alignSwitchEdges.empty()) {
            pen(script, penAlignSwitch);
            for (const Int32 e : mesh.alignSwitchEdges)
                writeEdgeLine(e);
            pen(script, penReset);
        }
    }

    void writeVertices()
    {
        const itemSampler sampler(vertexCount(), options.vertexRange);
        for (Int32 k = 0; k < vertexCount(); ++k) {
            position at;
            // The sampler counts from 0 and vertexAt from 1, hence k + 1.
            if (sampler.take(k) && vertexAt(k + 1, at))
                label(script, at, UInt32(k) + 1);
        }
    }

    gdlScript& script;
    const debugDrawingOptions& options;
    const meshRecord& mesh;
    const Int32 threshold;
};

// The three preference keys give the start percent, the end percent and the share, in that order.
debugItemRange readRange(const plugin::prefsClass& prefs, Int16 minimum, Int16 maximum, Int16 amount)
{
    return {prefs.getDouble(minimum), prefs.getDouble(maximum), prefs.getDouble(amount)};
}

}  // namespace

debugDrawingOptions readDebugDrawingOptions(const plugin::prefsClass& prefs)
{
    debugDrawingOptions options;
    // Most switches count as on only at exactly 1, while edgeColorNew is on at any non-zero value.
    options.vertices = prefs.getInt(prefKey::checkVertices) == 1;
    options.vertexRange =
        readRange(prefs, prefKey::checkVertRangeMin, prefKey::checkVertRangeMax, prefKey::checkVertAmount);
    options.edges = prefs.getInt(prefKey::checkEdges) == 1;
    options.edgeRange =
        readRange(prefs, prefKey::checkEdgeRangeMin, prefKey::checkEdgeRangeMax, prefKey::checkEdgeAmount);
    options.edgeText = prefs.getInt(prefKey::checkEdgeText);
    options.edgeColorSmoothness = prefs.getInt(prefKey::checkEdgeColorSmoothness) == 1;
    options.edgeColorNew = prefs.getInt(prefKey::checkEdgeColorNew) != 0;
    options.polygons = prefs.getInt(prefKey::checkPolygons) == 1;
    options.polygonRange =
        readRange(prefs, prefKey::checkPolyRangeMin, prefKey::checkPolyRangeMax, prefKey::checkPolyAmount);
    options.polygonText = prefs.getInt(prefKey::checkPolyText);
    options.polygonNormals = prefs.getInt(prefKey::checkPolyShowNormals) == 1;
    return options;
}

void writeMeshDebugDrawing(gdlScript& script, const plugin::prefsClass& prefs, const meshRecord& mesh,
                           Int32 threshold)
{
    writeMeshDebugLines(script, readDebugDrawingOptions(prefs), mesh, threshold);
}

void writeMeshDebugLines(gdlScript& script, const debugDrawingOptions& options, const meshRecord& mesh,
                         Int32 threshold)
{
    meshDebugWriter(script, options, mesh, threshold).writeAll();
}

size_t meshDebugDrawingSizeEstimate(const meshCounts& mesh, const debugDrawingOptions& options)
{
    // A pen line; a line between two points; a label: ADD, TEXT with its value, DEL.
    constexpr size_t penLine = 16;
    // "LIN_ " and the line end fit in 8 bytes; each of the six coordinates is counted with its
    // comma at the longest written coordinate. With longestCoordinate 10 this gives 8 + 6 × 11 =
    // 74.
    const size_t vertexLine = 8 + 6 * (mesh.longestCoordinate + 1);
    // Worked-out points are not stored as written numbers, so each is counted at the widest any
    // number can be written.
    constexpr size_t workedOutLine = 8 + 6 * (gdlNumberCapacity + 1);
    constexpr size_t labelText = 64;  // TEXT with its value, DEL
    // ADD with three coordinates and their commas, plus the TEXT and DEL lines. With
    // longestCoordinate 10 this gives 8 + 33 + 64 = 105.
    const size_t vertexLabel = 8 + 3 * (mesh.longestCoordinate + 1) + labelText;
    constexpr size_t workedOutLabel = 8 + 3 * (gdlNumberCapacity + 1) + labelText;
    size_t bytes = 0;
    if (options.polygons)
        bytes += 3 * penLine + mesh.sourcePolygons * (workedOutLine + workedOutLabel);
    if (options.edges) {
        // Each edge in one class, its label, the edges where the orientation switches (mesh edges).
        bytes += 7 * penLine + mesh.edges * (2 * vertexLine + workedOutLabel);
    }
    // Each vertex gives one label at its own coordinates.
    if (options.vertices)
        bytes += mesh.vertices * vertexLabel;
    return bytes;
}
