/*
 * Test helpers that check a written face covers its outline exactly once. writtenLoops writes the
 * session's single mesh as script, reads it back and returns its loops; flattened maps them into
 * the outline's plane. wronglyCoveredSamples then counts the grid samples where the number of
 * loops winding around the point differs from whether the point lies inside the outline: 1 inside,
 * 0 outside. objText and fbxInMetres turn a fixture scene into the two file kinds the tests read.
 */
#include "FaceCoverage.hpp"

#include <gtest/gtest.h>

#include "GdlReader.hpp"
#include "GdlScript.hpp"
#include "MeshGeometry.hpp"
#include "RoundTripChecks.hpp"
#include "WriterSettings.hpp"

namespace gdltest {
namespace {

// By the crossings of a ray to +x.
bool insideOutline(const std::vector<flatPoint>& points, const std::vector<int>& outline, double x, double y)
{
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const flatPoint& a = points[size_t(outline[i])];
        const flatPoint& b = points[size_t(outline[(i + 1) % outline.size()])];
        // An even-odd test. The half-open comparison on y counts a crossing at a shared corner
        // only once.
        if ((a[1] > y) != (b[1] > y) && x < a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]))
            inside = !inside;
    }
    return inside;
}

bool loopWinds(const std::vector<flatPoint>& loop, double x, double y)
{
    int winding = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const flatPoint& a = loop[i];
        const flatPoint& b = loop[(i + 1) % loop.size()];
        // side is the cross product of the edge with the point, positive when the point lies left
        // of the edge. Counting upward crossings with the point on the left and downward ones with
        // it on the right gives a nonzero winding for a loop in either direction.
        const double side = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
        if (a[1] <= y && b[1] > y && side > 0)
            ++winding;
        else if (a[1] > y && b[1] <= y && side < 0)
            --winding;
    }
    return winding != 0;
}

}  // namespace

std::vector<std::vector<point>> writtenLoops(importSession& session, const std::string& what)
{
    writerSettings settings;
    settings.smoothingAngle = 60;
    gdlScript script;
    writeMeshGeometry(script, session, session.data, settings);
    const readScript read = readGdl3D(script.text());
    EXPECT_EQ(read.bodies.size(), 1u) << what;
    // On a mismatch the loops come back empty, so later area and coverage checks fail as well.
    if (read.bodies.size() != 1 || session.data.meshes.size() != 1)
        return {};
    return expectBodyMatches(read.bodies[0], session.data.meshes[0], settings.smoothingAngle, what);
}

std::vector<std::vector<flatPoint>> flattened(const std::vector<std::vector<point>>& loops, flatPoint (*inPlane)(const point&))
{
    std::vector<std::vector<flatPoint>> flat;
    for (const auto& loop : loops) {
        flat.emplace_back();
        for (const point& p : loop)
            flat.back().push_back(inPlane(p));
    }
    return flat;
}

int wronglyCoveredSamples(const std::vector<std::vector<flatPoint>>& loops, const std::vector<flatPoint>& points,
                          const std::vector<int>& outline, const sampleGrid& grid)
{
    int wrong = 0;
    // The odd offsets keep the samples off the round coordinates where outline corners and edges
    // lie, so no sample sits exactly on a boundary.
    for (double x = grid.fromX - 0.4371; x < grid.toX; x += grid.step)
        for (double y = grid.fromY - 0.3917; y < grid.toY; y += grid.step) {
            int covered = 0;
            for (const auto& loop : loops)
                covered += loopWinds(loop, x, y) ? 1 : 0;
            // A point inside covered by two loops, or a point outside covered by any loop, is
            // counted as wrong.
            wrong += covered != (insideOutline(points, outline, x, y) ? 1 : 0) ? 1 : 0;
        }
    return wrong;
}

std::string objText(const fixtures::Scene& scene) { return fixtures::obj(scene); }

std::string fbxInMetres(const fixtures::Scene& scene)
{
    fixtures::Scene inMetres = scene;
    // The FBX unit scale factor is given in centimetres, so 100 makes the file's units metres.
    inMetres.fbx.unitScaleFactor = 100.0;
    return fixtures::fbxAscii(inMetres);
}

}  // namespace gdltest
