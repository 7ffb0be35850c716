// The gutter loop of the gutter command: roofs are asked for (the selection once, else clicked
// edges until ESC), the eaves of every plane are found and one gutter is placed along each.
#pragma once
#include "ZR_Gutter.hpp"
#include "ZR_PlaneProgress.hpp"
#include "ZR_Roofs.hpp"

class ZR_GutterRun {
public:
    ZR_GutterRun(ZR_Gutter& gutter, ZR_Roofs& roofs, ZR_mAddOnData& record);

    // Runs passes until the roofs are used up; answers the last pass's result.
    bool Run();
    // Places the gutters of one plane's eaves; true when all of them were created (and for a plane
    // without an eave).
    bool PlacePlane(bool upperEdge, ZR_RoofGutter& plane);

private:
    ZR_Gutter& gutter;
    ZR_Roofs& roofs;
    ZR_mAddOnData& record;
    ZR_PlaneProgress progress;  // from ZR_PlaneProgress::Threshold planes on
};
