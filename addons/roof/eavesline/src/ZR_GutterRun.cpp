/*
 * Runs the gutter command's passes. In each pass ZR_Roofs collects planes, and a gutter is placed
 * along every eave of every plane. The passes repeat until GetRoofs answers false or a pass fails.
 */
#include "ZR_GutterRun.hpp"

#include "HostAPI/Databases.h"

ZR_GutterRun::ZR_GutterRun(ZR_Gutter& gutter, ZR_Roofs& roofs, ZR_mAddOnData& record)
    : gutter(gutter), roofs(roofs), record(record), progress("Creating Gutters...")
{
}

bool ZR_GutterRun::Run()
{
    for (;;) {
        if (!roofs.GetRoofs())
            return false;
        // A referenceEdge of 1 puts gutters on the slab's upper edge; any other value lowers each
        // point by the plane's vertical thickness.
        const bool upperEdge = record.block.referenceEdge == 1;
        progress.Open(static_cast<Int32>(roofs.GetSize()));
        // A pass that added no plane (a click that met no roof plane) goes on to the next click.
        bool result = true;
        for (ZR_RoofGutter& plane : roofs) {
            result = PlacePlane(upperEdge, plane);
            // Cancelling the progress stops the plane loop, but the roofs are still cleared and
            // the progress closed.
            if (!progress.Step())
                break;
        }
        roofs.Clear();
        progress.Close();
        // Only the last plane's result is checked here, so an earlier failed plane does not end
        // the run.
        if (!result)
            return result;
        HostRedrawDatabase();
    }
}

bool ZR_GutterRun::PlacePlane(bool upperEdge, ZR_RoofGutter& plane)
{
    GS::Array<ZR_3DPoint> eaves;
    plane.FindEaves(eaves);
    bool result = true;
    // Takes the eaves four vertices at a time, stops at the first failed gutter, and skips a
    // trailing group of fewer than four.
    for (USize group = 0; group + 4 <= eaves.GetSize() && result; group += 4) {
        ZR_3DPoint points[4];
        for (USize i = 0; i < 4; ++i) {
            points[i] = eaves[group + i];
            if (!upperEdge)
                points[i].z -= plane.verticalThickness;
        }
        result = gutter.CreateGutter(plane.slopeAngle, plane.pivotLine, plane.sideFlag, points);
    }
    return result;
}
