/*
 * Runs Roomtag's command: a cancelled dialog changes nothing, and after OK the settings are stored
 * before any label is made.
 */
#include "RoomtagCommand.hpp"

#include "ZR_DlgRoomtag.hpp"
#include "ZR_ZoneLabeler.hpp"
#include "ZR_mAddOnData.hpp"

void DoRoomtagCommand()
{
    ZR_mAddOnData prefs;
    ZR_DlgRoomtag dialog(&prefs.block);
    if (!dialog.Invoke())
        return;
    prefs.SaveData();
    ZR_ZoneLabeler labeler(&prefs.block);
    labeler.Show();
}
