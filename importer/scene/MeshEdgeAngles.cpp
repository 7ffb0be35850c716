#include <cmath>

#include "scene/MeshConversionSteps.hpp"
#include "shell/ReportLog.hpp"

namespace {

constexpr Int32 notTwoPolygons = -99;
constexpr double flatAngle = 1e-4;  // radians

vector3D normalOf(const meshRecord& record, Int32 polygon)
{
    const double* n = record.normals.data() + 3 * size_t(polygon);
    return vector3D::make(n[0], n[1], n[2]);
}

}  // namespace

void writeEdgeAngles(const importSession& session, meshRecord& record, const meshTopology& topology, bool planarEdgesSoft)
{
    for (Int32 edge = 0; edge < topology.edgeSides.edgeCount(); ++edge) {
        Int32& angleOut = record.edges[3 * size_t(edge) + 2];
        const Int32 sides = topology.edgeSides.count(edge);
        if (sides == 0) {
            reportMessage(session, msgError, "INTERNAL ERROR - Unneeded edge:%d", edge);
        }
        if (sides != 2) {
            angleOut = notTwoPolygons;
            continue;
        }
        const Int32* pair = topology.edgeSides.sides(edge);
        const double between = angle(normalOf(record, topology.sidePolygon[pair[0]]), normalOf(record, topology.sidePolygon[pair[1]]));
        if (between > flatAngle) {
            angleOut = Int32(between * 180.0 / 3.14159265358979);
        } else if (planarEdgesSoft) {
            angleOut = 0;
        }
    }
}

void collectAlignSwitchEdges(const importSession& session, meshRecord& record, const meshTopology& topology)
{
    for (Int32 edge = 0; edge < topology.edgeSides.edgeCount(); ++edge) {
        if (topology.edgeSides.count(edge) != 2) {
            continue;
        }
        const Int32* pair = topology.edgeSides.sides(edge);
        if (topology.sideDirection[pair[0]] == topology.sideDirection[pair[1]]) {
            record.alignSwitchEdges.push_back(edge);
            reportMessage(session, msgDebug, "!!!_checkEdgeWhereAlignSwitches: poly1:%d,poly2:%d", topology.sidePolygon[pair[0]],
                          topology.sidePolygon[pair[1]]);
        }
    }
}
