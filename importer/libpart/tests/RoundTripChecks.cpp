/*
 * Compares a body parsed back from a written 3D script with the mesh record it was written from.
 * recordsInWrittenOrder flattens the record's packed polygon array by walking each material's
 * chain, giving the order in which the bodies are expected to carry their polygons.
 * expectBodyMatches checks vertices, then edges, then polygons against that list, and gathers each
 * polygon's corner loop through followLoop. recordLoops builds a readBody from the record's own
 * vertices and edges, so the same loop walk runs on the source. totalArea then sums the loops so
 * that read and source areas can be compared.
 */
#include "RoundTripChecks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

namespace gdltest {
namespace {

// The records of a mesh in the order the bodies carry them: material by material, each along its
// chain. One entry per record: its material, corner references and UVs.
struct expectedRecord {
    // The material id, the signed edge references, and two UV values per reference (left empty
    // when the mesh has no UVs).
    int material;
    std::vector<int> references;
    std::vector<double> uvs;
};

// A polygon p spans mesh.polygons from polygonStart[p] up to the next polygon's start and may hold
// several records. Each record is laid out as material, one int not read here, the count n, then n
// references. A record with n = 4 therefore takes 7 ints, and its UVs take 8 doubles starting at
// uvStart[p]. Each chain ends at -1.
std::vector<expectedRecord> recordsInWrittenOrder(const meshRecord& mesh)
{
    std::vector<expectedRecord> records;
    for (const materialListEntry& entry : mesh.materialLists)
        for (Int32 p = entry.firstPolygon; p != -1; p = mesh.nextInMaterial[p]) {
            // The last polygon has no following start, so it runs to the end of the array.
            const size_t end = size_t(p) + 1 < mesh.polygonStart.size() ? size_t(mesh.polygonStart[p + 1])
                                                                         : mesh.polygons.size();
            // uvStart is read only when the mesh has UVs.
            size_t uv = mesh.uvs.empty() ? 0 : size_t(mesh.uvStart[p]);
            for (size_t r = size_t(mesh.polygonStart[p]); r < end;) {
                const int n = mesh.polygons[r + 2];
                expectedRecord record{mesh.polygons[r], {}, {}};
                record.references.assign(mesh.polygons.begin() + long(r) + 3, mesh.polygons.begin() + long(r) + 3 + n);
                if (!mesh.uvs.empty()) {
                    record.uvs.assign(mesh.uvs.begin() + long(uv), mesh.uvs.begin() + long(uv) + 2 * n);
                    uv += 2 * size_t(n);
                }
                records.push_back(record);
                // Skips the three header ints plus the n references to reach the next record of
                // the same polygon.
                r += 3 + size_t(n);
            }
        }
    return records;
}

}  // namespace

// Six decimals from 0.1 on, six significant digits below: the written value is within half a unit
// of the last digit written.
void expectWrittenValue(double read, double original, const std::string& what)
{
    const double size = std::abs(original);
    const double tolerance = size >= 0.1 ? 5e-7 + 1e-15 * size : 5e-6 * size + 1e-300;
    EXPECT_NEAR(read, original, tolerance) << what;
}

// The corner loop of a read polygon, following its signed edges; checks that each edge starts where
// the previous one ended and the last one ends where the first one started.
std::vector<point> followLoop(const readBody& body, const readPolygon& polygon, const std::string& what)
{
    std::vector<point> loop;
    // With no references both stay 0, so the closing check passes and the loop comes back empty.
    int previousEnd = 0, firstStart = 0;
    for (size_t j = 0; j < polygon.references.size(); ++j) {
        const int reference = polygon.references[j];
        const size_t edge = size_t(std::abs(reference));
        EXPECT_TRUE(edge >= 1 && edge <= body.edges.size()) << what << ": edge " << reference;
        // An out-of-range edge stops the walk and returns the points gathered so far; a bad vertex
        // is only skipped.
        if (edge < 1 || edge > body.edges.size())
            return loop;
        const readEdge& e = body.edges[edge - 1];
        const int start = reference > 0 ? e.first : e.second;
        const int end = reference > 0 ? e.second : e.first;
        if (j == 0)
            firstStart = start;
        else
            EXPECT_EQ(start, previousEnd) << what << ": corner " << j << " does not join";
        previousEnd = end;
        EXPECT_TRUE(start >= 1 && size_t(start) <= body.vertices.size()) << what;
        if (start >= 1 && size_t(start) <= body.vertices.size())
            loop.push_back(body.vertices[size_t(start) - 1]);
    }
    EXPECT_EQ(previousEnd, firstStart) << what << ": the loop does not close";
    return loop;
}

// Every early return happens before any loop is gathered, so a count mismatch yields an empty
// result. Edges are stored as triples of first, second and angle.
std::vector<std::vector<point>> expectBodyMatches(const readBody& body, const meshRecord& mesh, Int32 threshold,
                                                  const std::string& what)
{
    std::vector<std::vector<point>> readLoops;
    // Vertices.
    EXPECT_EQ(body.vertices.size() * 3, mesh.vertices.size()) << what;
    if (body.vertices.size() * 3 != mesh.vertices.size())
        return readLoops;
    for (size_t v = 0; v < body.vertices.size(); ++v)
        for (int k = 0; k < 3; ++k)
            expectWrittenValue(body.vertices[v][k], mesh.vertices[3 * v + k], what + ": vertex");

    // Edges with their status against the threshold: smooth (2) when 0 <= angle < threshold.
    EXPECT_EQ(body.edges.size() * 3, mesh.edges.size()) << what;
    if (body.edges.size() * 3 != mesh.edges.size())
        return readLoops;
    for (size_t e = 0; e < body.edges.size(); ++e) {
        EXPECT_EQ(body.edges[e].first, mesh.edges[3 * e]) << what;
        EXPECT_EQ(body.edges[e].second, mesh.edges[3 * e + 1]) << what;
        const Int32 angle = mesh.edges[3 * e + 2];
        // With threshold 60, angles 0 to 59 expect status 2, while 60 or any negative angle
        // expects 0.
        EXPECT_EQ(body.edges[e].status, angle >= 0 && angle < threshold ? 2 : 0) << what << ": edge angle " << angle;
    }

    // Polygons: order, material, references, UVs, status, closed loops.
    const std::vector<expectedRecord> expected = recordsInWrittenOrder(mesh);
    EXPECT_EQ(body.polygons.size(), expected.size()) << what;
    if (body.polygons.size() != expected.size())
        return readLoops;
    for (size_t p = 0; p < expected.size(); ++p) {
        const readPolygon& polygon = body.polygons[p];
        EXPECT_EQ(polygon.material, expected[p].material) << what;
        EXPECT_EQ(polygon.references, expected[p].references) << what;
        // Textured follows whether the mesh has any UVs at all, the same for every polygon.
        EXPECT_EQ(polygon.textured, !mesh.uvs.empty()) << what;
        EXPECT_EQ(polygon.uvs.size(), expected[p].uvs.size()) << what;
        for (size_t i = 0; i < std::min(polygon.uvs.size(), expected[p].uvs.size()); ++i)
            expectWrittenValue(polygon.uvs[i], expected[p].uvs[i], what + ": uv");
        // A polygon expects status 50 when any of its edges is smooth and 48 otherwise. References
        // outside the edge list are skipped here; followLoop reports them.
        bool smooth = false;
        for (int reference : polygon.references) {
            const size_t edge = size_t(std::abs(reference));
            if (edge >= 1 && edge * 3 <= mesh.edges.size()) {
                const Int32 angle = mesh.edges[3 * (edge - 1) + 2];
                smooth = smooth || (angle >= 0 && angle < threshold);
            }
        }
        EXPECT_EQ(polygon.status, smooth ? 50 : 48) << what;
        readLoops.push_back(followLoop(body, polygon, what));
    }
    return readLoops;
}

// The edge status is set to 0 because followLoop never reads it. Trailing values that do not fill
// a whole triple are dropped by the v + 3 bound.
std::vector<std::vector<point>> recordLoops(const meshRecord& mesh)
{
    readBody body;
    for (size_t v = 0; v + 3 <= mesh.vertices.size(); v += 3)
        body.vertices.push_back({mesh.vertices[v], mesh.vertices[v + 1], mesh.vertices[v + 2]});
    for (size_t e = 0; e + 3 <= mesh.edges.size(); e += 3)
        body.edges.push_back({mesh.edges[e], mesh.edges[e + 1], 0});
    std::vector<std::vector<point>> loops;
    for (const expectedRecord& record : recordsInWrittenOrder(mesh)) {
        readPolygon polygon;
        polygon.references = record.references;
        loops.push_back(followLoop(body, polygon, "source record"));
    }
    return loops;
}

// Adds loopArea over the loops; an empty list gives 0.
double totalArea(const std::vector<std::vector<point>>& loops)
{
    double area = 0;
    for (const auto& loop : loops)
        area += loopArea(loop);
    return area;
}

}  // namespace gdltest
