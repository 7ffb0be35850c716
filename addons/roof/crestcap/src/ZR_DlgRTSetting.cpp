/*
 * The settings dialog binds its distance and length items and its layer and material pop-ups to
 * fields of the record's block through a value table. WriteItems fills the items from the block
 * when the panel opens, and ReadItems copies them back into the block.
 */
#include "ZR_DlgRTSetting.hpp"

#include "HostAPI/UserControls.h"

namespace item = crestcap::item;

ZR_DlgRTSetting::ZR_DlgRTSetting(ZR_mAddOnData& record, ZR_RidgeTile& tile)
    : ZR_DlgObjectSettingController(ResourceId, item::SettingsButton, &tile),
      record(record),
      values({{item::Distance, &ZR_CrestcapBlock::ridgeDistance}, {item::TileLength, &ZR_CrestcapBlock::tileLength}},
             {{item::Layer, &ZR_CrestcapBlock::tileLayer}, {item::Material, &ZR_CrestcapBlock::tileMaterial}})
{
    // Attached here and detached in the destructor, so the dialog receives events for all items
    // only while it exists.
    AttachToAllItems(*this);
}

ZR_DlgRTSetting::~ZR_DlgRTSetting() { DetachFromAllItems(*this); }

void ZR_DlgRTSetting::PanelOpened(const DG::PanelOpenEvent&)
{
    // The layer and material controls are created when the panel opens and before WriteItems,
    // which fills their items.
    layerControl = std::make_unique<ZR_UserControl>(*this, item::Layer, GetId(), HostUserControl_Layer);
    materialControl = std::make_unique<ZR_UserControl>(*this, item::Material, GetId(), HostUserControl_Material);
    WriteItems();
}

void ZR_DlgRTSetting::PanelClosed(const DG::PanelCloseEvent&) {}

void ZR_DlgRTSetting::WriteItems() { values.Write(GetId(), record.block); }

void ZR_DlgRTSetting::ReadItems() { values.Read(GetId(), record.block); }
