// One run of the ridge tile command: asks for roofs pass after pass and places tiles along the
// ridges between their planes (or along the clicked edge of a single plane).
#pragma once
#include "ZR_RidgeTile.hpp"
#include "ZR_PlaneProgress.hpp"
#include "ZR_Roofs.hpp"

class ZR_RidgeTileRun {
public:
    ZR_RidgeTileRun(ZR_RidgeTile& tile, ZR_Roofs& roofs, ZR_mAddOnData& record);

    // The passes until the user ends the picking or a tile cannot be created.
    bool Run();
    // Tiles along the ridges between the sides of A and those of B; false when a tile failed.
    bool RidgesBetween(ZR_RoofRidgeTile& a, ZR_RoofRidgeTile& b);

private:
    // A tile along the side of a single plane through its picked point. False for a plane that was
    // not picked or a tile that failed; a picked point on none of its sides is alerted and the
    // picking goes on.
    bool PlaceAlongPickedEdge(const ZR_RoofRidgeTile& plane);
    bool PlaceBetweenPlanes();

    ZR_RidgeTile& tile;
    ZR_Roofs& roofs;
    [[maybe_unused]] ZR_mAddOnData& record;  // the tiles read it through the tile object
    ZR_PlaneProgress progress;  // from ZR_PlaneProgress::Threshold planes on
    ZR_3DPoint p1;
    ZR_3DPoint p2;
    const ZR_RoofRidgeTile* current = nullptr;  // borrowed
};
