// Finds the host's ridge tile part (the US edition first, then the international one) and builds
// the tile object, the settings dialog and the roof list of one command.
#pragma once
#include <memory>

#include "ZR_DlgRTSetting.hpp"
#include "ZR_GetObjectsPtr.hpp"
#include "ZR_Roofs.hpp"

namespace ZR_CrestcapPartIds {
constexpr const char* RidgeTileUS = "{5EE25ADA-A2C3-4268-8847-F2243C2C05EA}-{012ADAEC-BFBD-4335-8C9F-D89E9BCEA984}";
constexpr const char* RidgeTileInt = "{5EE25ADA-A2C3-4268-8847-F2243C2C05EA}-{D44A6548-320B-4C73-9283-AC5A8C232CDB}";
}  // namespace ZR_CrestcapPartIds

class ZR_GetRidgeTilePtrs : public ZR_GetObjectsPtr {
public:
    explicit ZR_GetRidgeTilePtrs(ZR_mAddOnData& record);

    // False (with the not-found alert for a missing part) when the command cannot go on.
    bool Find() override;
    void Release();

    ZR_RidgeTile* Tile() const { return tile.get(); }
    ZR_DlgRTSetting* Dialog() const { return dialog.get(); }
    ZR_Roofs* Roofs() const { return roofs.get(); }

private:
    ZR_mAddOnData& record;
    std::unique_ptr<ZR_RidgeTile> tile;
    std::unique_ptr<ZR_DlgRTSetting> dialog;
    std::unique_ptr<ZR_Roofs> roofs;
};
