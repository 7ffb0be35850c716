#include "ZR_DlgRTSetting.hpp"

#include "HostAPI/UserControls.h"

ZR_DlgRTSetting::ZR_DlgRTSetting(ZR_mAddOnData& record, ZR_RidgeTile& tile)
    : ZR_DlgObjectSettingController(ResourceId, SettingsButtonItem, &tile),
      record(record),
      values({{DistanceItem, &ZR_CrestcapBlock::ridgeDistance}, {TileLengthItem, &ZR_CrestcapBlock::tileLength}},
             {{LayerItem, &ZR_CrestcapBlock::tileLayer}, {MaterialItem, &ZR_CrestcapBlock::tileMaterial}})
{
    AttachToAllItems(*this);
}

ZR_DlgRTSetting::~ZR_DlgRTSetting() { DetachFromAllItems(*this); }

void ZR_DlgRTSetting::PanelOpened(const DG::PanelOpenEvent&)
{
    layerControl = std::make_unique<ZR_UserControl>(*this, LayerItem, GetId(), HostUserControl_Layer);
    materialControl = std::make_unique<ZR_UserControl>(*this, MaterialItem, GetId(), HostUserControl_Material);
    WriteItems();
}

void ZR_DlgRTSetting::PanelClosed(const DG::PanelCloseEvent&) {}

void ZR_DlgRTSetting::WriteItems() { values.Write(GetId(), record.block); }

void ZR_DlgRTSetting::ReadItems() { values.Read(GetId(), record.block); }
