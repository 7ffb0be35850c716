/*
 * Drops the polygons of a mesh that the conversion cannot use, after the platform's own removal of
 * degenerate polygons, and reports how many went. Each control point is checked once for a finite
 * placed position, then the polygons are walked from last to first and removed when they are too
 * small, have no start vertex, or touch a non-finite point.
 */
#include <cmath>

#include "FbxMesh.hpp"
#include "scene/MeshConversionSteps.hpp"
#include "scene/SessionReport.hpp"

namespace {

bool isFinite(const vector3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// A corner index outside the flags' range counts as non-finite, so its polygon is dropped too.
bool hasNonFiniteCorner(FbxMesh* mesh, Int32 polygon, const std::vector<UInt8>& finite)
{
    for (int corner = 0; corner < mesh->GetPolygonSize(polygon); ++corner) {
        const int point = mesh->GetPolygonVertex(polygon, corner);
        if (point < 0 || point >= int(finite.size()) || !finite[point]) {
            return true;
        }
    }
    return false;
}

}  // namespace

Int32 cleanMesh(importSession& session, FbxMesh* mesh, const transform3D& placement)
{
    // The original count is the one after the platform's removal of degenerate polygons, which
    // has a line of its own; the cleaning counted against it is what follows.
    const Int32 degenerate = mesh->RemoveBadPolygons();
    if (degenerate > 0) {
        reportMessage(session, msgWarning, "%d degenerate polygons (fewer than 3 distinct corners or no area) were dropped!",
                      degenerate);
    }
    const Int32 originalCount = mesh->GetPolygonCount();
    reportMessage(session, msgInfo, "Orig. FBX polyCount: %d", originalCount);
    reportMessage(session, msgInfo, "Orig. FBX vertexCount: %d", mesh->GetControlPointsCount());
    // One flag per control point, so each point is placed and checked once rather than once per
    // corner that uses it; allFinite lets the corner check be skipped entirely for a clean mesh.
    std::vector<UInt8> finite(size_t(mesh->GetControlPointsCount()));
    bool allFinite = true;
    for (Int32 point = 0; point < mesh->GetControlPointsCount(); ++point) {
        finite[point] = isFinite(placedPoint(mesh, placement, point)) ? 1 : 0;
        allFinite = allFinite && finite[point];
    }
    Int32 nonFinite = 0;
    // Going from the last polygon down, a removal that renumbers the polygons after it only
    // touches ones already visited.
    for (Int32 polygon = originalCount - 1; polygon >= 0; --polygon) {
        if (mesh->GetPolygonSize(polygon) < 3) {
            reportMessage(session, msgDebug, "(PRETEST) polygon with less than 3 sides:%d", polygon);
            mesh->RemovePolygon(polygon);
        } else if (mesh->GetPolygonVertexIndex(polygon) == -1) {
            reportMessage(session, msgDebug, "(PRETEST) Invalid start vertex at polygon:%d", polygon);
            mesh->RemovePolygon(polygon);
        } else if (!allFinite && hasNonFiniteCorner(mesh, polygon, finite)) {
            ++nonFinite;
            mesh->RemovePolygon(polygon);
        }
    }
    if (nonFinite > 0) {
        reportMessage(session, msgWarning, "%d polygons with a vertex that is not a finite number were dropped!", nonFinite);
    }
    // This is the count after the platform's removal but before the ones above.
    return originalCount;
}
