// The ridge tile settings dialog "Crestcap..." (GSDG 32561): the tile's layer, material, length and
// ridge distance, and the host's settings of the ridge tile part.
#pragma once
#include <memory>

#include "CrestcapResourceIds.hpp"
#include "ZR_DlgObjectSettingController.hpp"
#include "ZR_DlgValueTable.hpp"
#include "ZR_PopUps.hpp"
#include "ZR_RidgeTile.hpp"

class ZR_DlgRTSetting : public ZR_DlgObjectSettingController {
public:
    static constexpr short ResourceId = crestcap::SettingsDialogId;

    ZR_DlgRTSetting(ZR_mAddOnData& record, ZR_RidgeTile& tile);
    ~ZR_DlgRTSetting() override;

    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;
    void ReadItems() override;
    void WriteItems() override;

private:
    ZR_mAddOnData& record;
    ZR_DlgValueTable<ZR_CrestcapBlock> values;
    std::unique_ptr<ZR_UserControl> layerControl;
    std::unique_ptr<ZR_UserControl> materialControl;
};
