/*
 * Chooses the ridge tile edition and builds the tile, its settings dialog and the roof list in
 * that order. Find stops with false if no part is found or if the tile reports an error. Release
 * frees them in reverse order.
 */
#include "ZR_GetRidgeTilePtrs.hpp"

#include "ZR_CrestcapMessages.hpp"

ZR_GetRidgeTilePtrs::ZR_GetRidgeTilePtrs(ZR_mAddOnData& record) : ZR_GetObjectsPtr(&record), record(record) {}

bool ZR_GetRidgeTilePtrs::Find()
{
    using namespace ZR_CrestcapPartIds;
    // The US edition is chosen only when the search succeeds and the part found also compares
    // equal to the US id; otherwise the international one is tried.
    if (searchLibPart(RidgeTileUS) == NoError && HostCompareLibPartIds(RidgeTileUS, libPart.ownUniqueId) == NoError) {
        tile = std::make_unique<ZR_RidgeTileACUS>(libPart.index, libPart.ownUniqueId, record);
    } else if (searchLibPart(RidgeTileInt) == NoError) {
        tile = std::make_unique<ZR_RidgeTileACInt>(libPart.index, libPart.ownUniqueId, record);
    } else {
        ReportNotFound(ZR_CrestcapMessage::RidgeTilePartName);
        return false;
    }
    dialog = std::make_unique<ZR_DlgRTSetting>(record, *tile);
    // The tile's error is checked only after the dialog is built, so both are dropped together.
    if (tile->Error() != NoError) {
        dialog.reset();
        tile.reset();
        return false;
    }
    roofs = std::make_unique<ZR_Roofs>(record);
    return roofs != nullptr;
}

void ZR_GetRidgeTilePtrs::Release()
{
    roofs.reset();
    dialog.reset();
    tile.reset();
}
