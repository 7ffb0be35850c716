/*
 * On either side-view event, rereads the preferences and updates the labels only while automatic
 * update is on.
 */
#include "ZR_PEHP_AutoRoomtag.hpp"

#include "ZR_ZoneLabeler.hpp"
#include "ZR_mAddOnData.hpp"

void ZR_PEHP_AutoRoomtag::Execute(UInt32 /*eventCode*/)
{
    ZR_mAddOnData prefs;
    if (prefs.block.autoUpdate == 0)
        return;
    ZR_ZoneLabeler labeler(&prefs.block);
    labeler.Update();
}
