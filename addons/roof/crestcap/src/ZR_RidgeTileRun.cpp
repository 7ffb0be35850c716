/*
 * Repeats the picking passes of one command. Each pass asks ZR_Roofs for planes, places tiles
 * along one picked edge or along the edges shared by every pair of planes, empties the list and
 * redraws. p1, p2 and current are scratch members that are overwritten for each candidate edge.
 */
#include "ZR_RidgeTileRun.hpp"

#include "HostAPI/Databases.h"
#include "ZR_RidgeSearch.hpp"

ZR_RidgeTileRun::ZR_RidgeTileRun(ZR_RidgeTile& tile, ZR_Roofs& roofs, ZR_mAddOnData& record)
    : tile(tile), roofs(roofs), record(record), progress("Creating Ridge Tiles...")
{
}

bool ZR_RidgeTileRun::Run()
{
    // The loop ends only when picking ends (GetRoofs false) or a placement fails.
    for (;;) {
        if (!roofs.GetRoofs())
            return false;
        bool result = true;
        if (roofs.GetSize() == 0) {
            // A click on a roof that no plane has a side through.
            if (roofs.RoofClicked())
                ZR_RoofPicker::AlertNotProperEdge();
        } else if (roofs.GetSize() == 1) {
            result = PlaceAlongPickedEdge(roofs[0]);
        } else {
            result = PlaceBetweenPlanes();
        }
        // The list is emptied before the result is checked, so a failed pass leaves no planes
        // behind.
        roofs.Clear();
        if (!result)
            return result;
        HostRedrawDatabase();
    }
}

bool ZR_RidgeTileRun::PlaceAlongPickedEdge(const ZR_RoofRidgeTile& plane)
{
    // An unpicked plane ends the run.
    if (plane.picked == 0)
        return false;
    if (!plane.FindPickedEdge(p1, p2)) {
        // A click on the plane but on none of its sides: the user is told and asked again.
        ZR_RoofPicker::AlertNotProperEdge();
        return true;
    }
    // Ends are ordered by height so the row starts at the lower end.
    ZR_OrderByHeight(p1, p2);
    return tile.PlaceTile(p1, p2, plane.normal);
}

bool ZR_RidgeTileRun::PlaceBetweenPlanes()
{
    progress.Open(static_cast<Int32>(roofs.GetSize()));
    bool result = true;
    const USize count = roofs.GetSize();
    // Each unordered pair is visited once; 4 planes give 6 pairs. Progress steps once per outer
    // plane, and a false Step stops the loop while keeping the result.
    for (USize i = 0; i < count && result; ++i) {
        for (USize j = i + 1; j < count && result; ++j)
            result = RidgesBetween(roofs[i], roofs[j]);
        if (!progress.Step())
            break;
    }
    progress.Close();
    return result;
}

bool ZR_RidgeTileRun::RidgesBetween(ZR_RoofRidgeTile& a, ZR_RoofRidgeTile& b)
{
    for (USize k = 0; k + 1 < a.outline.GetSize(); ++k) {
        for (USize m = 0; m + 1 < b.outline.GetSize(); ++m) {
            if (!ZR_CommonSegment(a.outline[k], a.outline[k + 1], b.outline[m], b.outline[m + 1], p1, p2))
                continue;
            // A vertical shared edge has no sides in plan, so no tile.
            if (Geometry::Dist({p1.x, p1.y}, {p2.x, p2.y}) < ZR_MinRidgeLength * 1e-6)
                continue;
            current = &a;
            const ZR_Coord test = ZR_LowerSidePoint(p1, p2, a.normal);
            // The edge is kept only when the side toward which A's plane descends lies inside A's
            // own outline.
            if (!ZR_IsInsideOutline(current->outline, test))
                continue;
            ZR_OrderByHeight(p1, p2);
            if (!tile.PlaceTile(p1, p2, a.normal))
                return false;
        }
    }
    return true;
}
