/*
 * Gives the Crestcap preference record its defaults, 0.4 m tiles on layer 1 with material 0 and
 * ridge distance 0.01, and reads the stored record when it is constructed.
 */
#include "ZR_mAddOnData.hpp"

ZR_mAddOnData::ZR_mAddOnData() : ZR_AddOnData(&block, sizeof block, ZR_AddOnDataVersion) { GetData(); }

void ZR_mAddOnData::SetDefaults()
{
    block = ZR_CrestcapBlock{};
    block.head = ZR_AddOnDataHead{};
    block.tileLength = 0.4;
    block.tileMaterial = 0;
    block.tileLayer = 1;
    block.ridgeDistance = 0.01;
    block.noRoofInfo = 0;
}
