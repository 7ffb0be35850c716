#include <algorithm>
#include <cmath>

#include "scene/MeshConversionSteps.hpp"
#include "scene/SessionReport.hpp"

namespace {

constexpr Int32 notTwoPolygons = -99;
constexpr double flatAngle = 1e-4;  // radians

// The angle between two polygon normals, which are of unit length: the cosine clamped to
// [-1, 1]; an angle of at most flatAngle is answered as 0 without computing it.
double angleBetweenNormals(const meshRecord& record, Int32 first, Int32 second)
{
    static const double flatCosine = std::cos(flatAngle);
    const double* a = record.normals.data() + 3 * size_t(first);
    const double* b = record.normals.data() + 3 * size_t(second);
    const double cosine = std::clamp(a[0] * b[0] + a[1] * b[1] + a[2] * b[2], -1.0, 1.0);
    return cosine > flatCosine ? 0.0 : std::acos(cosine);
}

}  // namespace

void writeEdgeAngles(const importSession& session, meshRecord& record, const meshTopology& topology, bool planarEdgesSoft)
{
    for (Int32 edge = 0; edge < topology.edgePolygons.edgeCount(); ++edge) {
        Int32& angleOut = record.edges[3 * size_t(edge) + 2];
        const Int32 sides = topology.edgePolygons.count(edge);
        if (sides == 0) {
            reportMessage(session, msgError, "INTERNAL ERROR - Unneeded edge:%d", edge);
        }
        if (sides != 2) {
            angleOut = notTwoPolygons;
            continue;
        }
        const Int32* pair = topology.edgePolygons.polygons(edge);
        const double between = angleBetweenNormals(record, pair[0], pair[1]);
        if (between > flatAngle) {
            angleOut = Int32(between * 180.0 / 3.14159265358979);
        } else if (planarEdgesSoft) {
            angleOut = 0;
        }
    }
}

void collectAlignSwitchEdges(const importSession& session, meshRecord& record, const meshTopology& topology)
{
    for (Int32 edge = 0; edge < topology.edgePolygons.edgeCount(); ++edge) {
        if (topology.edgePolygons.count(edge) != 2) {
            continue;
        }
        const Int32* pair = topology.edgePolygons.polygons(edge);
        // A polygon that runs its bridge edge out and back runs it both ways.
        if (pair[0] != pair[1] && topology.directionOn(pair[0], edge) == topology.directionOn(pair[1], edge)) {
            record.alignSwitchEdges.push_back(edge);
            reportMessage(session, msgDebug, "!!!_checkEdgeWhereAlignSwitches: poly1:%d,poly2:%d", pair[0], pair[1]);
        }
    }
}
