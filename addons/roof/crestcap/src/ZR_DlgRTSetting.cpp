#include "ZR_DlgRTSetting.hpp"

#include "DG/DGFunctions.h"
#include "HostAPI/UserControls.h"

ZR_DlgRTSetting::ZR_DlgRTSetting(ZR_mAddOnData& record, ZR_RidgeTile& tile)
    : ZR_DlgObjectSettingController(ResourceId, SettingsButtonItem, &tile), record(record)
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

void ZR_DlgRTSetting::WriteItems()
{
    const short id = GetId();
    const ZR_CrestcapBlock& b = record.block;
    DGSetItemValDouble(id, DistanceItem, b.ridgeDistance);
    DGSetItemValDouble(id, TileLengthItem, b.tileLength);
    DGSetItemValLong(id, LayerItem, b.tileLayer);
    DGSetItemValLong(id, MaterialItem, b.tileMaterial);
}

void ZR_DlgRTSetting::ReadItems()
{
    const short id = GetId();
    ZR_CrestcapBlock& b = record.block;
    b.ridgeDistance = DGGetItemValDouble(id, DistanceItem);
    b.tileLength = DGGetItemValDouble(id, TileLengthItem);
    b.tileLayer = static_cast<Int16>(DGGetItemValLong(id, LayerItem));
    b.tileMaterial = static_cast<Int16>(DGGetItemValLong(id, MaterialItem));
}
