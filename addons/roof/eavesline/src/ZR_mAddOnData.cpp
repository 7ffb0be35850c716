/*
 * Binds the block to the host's add-on preference storage and gives each setting its default
 * value.
 */
#include "ZR_mAddOnData.hpp"

// The base gets only the block's address and size. GetData runs in the constructor body, after the
// block's initialiser, so the stored values it reads are not reset.
ZR_mAddOnData::ZR_mAddOnData() : ZR_AddOnData(&block, sizeof block, ZR_AddOnDataVersion) { GetData(); }

void ZR_mAddOnData::SetDefaults()
{
    // Resetting the whole block first leaves the reserved bytes and every field not set below at
    // zero.
    block = ZR_EavesBlock{};
    block.head = ZR_AddOnDataHead{};
    block.gutterProfile = 1;
    block.gutterHanger = 1;
    block.gutterHangerProfile = 1;
    block.gutterA = 0.0;
    block.gutterB = 0.0;
    // Sizes are in metres, so the default gutter is 0.07 across.
    block.gutterRadius = 0.07;
    block.gutterWidth = 0.07;
    block.gutterHeight = 0.07;
    block.gutterHangerDistance = 0.9;
    block.gutterHangerStart = 0.3;
    block.gutterHangerMaterial = 40;
    block.gutterLayer = 1;
    block.gutterMaterial = 41;
    block.referenceEdge = 1;
    block.downspoutProfile = 1;
    block.downspoutDiameter = 0.1;
    block.downspoutWidth = 0.1;
    block.downspoutHeight = 0.1;
    block.downspoutDistanceB = 0.0;
    block.downspoutBaseLevelA = 0.05;
    block.downspoutLayer = 1;
    block.downspoutMaterial = 41;
    block.downspoutHanger = 1;
    block.downspoutHangerDistance = 0.9;
    block.downspoutHangerStart = 0.3;
    block.downspoutHangerMaterial = 40;
    block.noRoofInfo = 0;
    block.noGutterPointInfo = 0;
}
