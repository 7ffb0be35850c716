#include "ZR_DlgDSSetting.hpp"

#include "DG/DGFunctions.h"

namespace {

constexpr short SettingsButtonItem = 12;
constexpr short BaseLevelAItem = 7;
constexpr short DistanceBItem = 9;
constexpr short LayerItem = 11;

ZR_DrainDialogLayout IntLayout()
{
    ZR_DrainDialogLayout layout;
    layout.resourceId = ZR_DlgDSSettingACInt::ResourceId;
    layout.profileItem = 14;
    layout.profileRadios = 3;
    layout.diameter = {17, 18};
    layout.width = {19, 20};
    layout.height = {21, 22};
    layout.material = 24;
    layout.hangerCheck = 26;
    layout.hangerDistance = {27, 28};
    layout.hangerStart = {29, 30};
    layout.hangerMaterial = {31, 32};
    return layout;
}

ZR_DrainDialogLayout UsLayout()
{
    ZR_DrainDialogLayout layout;
    layout.resourceId = ZR_DlgDSSettingACUS::ResourceId;
    layout.profileItem = 14;
    layout.profileRadios = 0;
    layout.diameter = {15, 16};
    layout.width = {17, 18};
    layout.height = {19, 20};
    layout.material = 22;
    layout.hangerCheck = 24;
    layout.hangerDistance = {25, 26};
    layout.hangerStart = {27, 28};
    layout.hangerMaterial = {29, 30};
    return layout;
}

ZR_ProfileChoice MakeProfileChoice(const DG::Panel& panel, const ZR_DrainDialogLayout& layout, const ZR_Drain& drain)
{
    if (layout.profileRadios > 0)
        return ZR_ProfileChoice(panel, layout.profileItem, layout.profileRadios);
    return ZR_ProfileChoice(panel, layout.profileItem, drain.Element().object.libInd, "gs_gutter_ds_profile");
}

}  // namespace

ZR_DlgDSSetting::ZR_DlgDSSetting(const ZR_DrainDialogLayout& layout, ZR_mAddOnData& record, ZR_Drain& drain)
    : ZR_DlgObjectSettingController(layout.resourceId, SettingsButtonItem, &drain),
      record(record),
      layout(layout),
      profile(MakeProfileChoice(*this, layout, drain)),
      hanger(*this, layout.hangerCheck)
{
    AttachToAllItems(*this);
}

ZR_DlgDSSetting::~ZR_DlgDSSetting() { DetachFromAllItems(*this); }

void ZR_DlgDSSetting::PanelOpened(const DG::PanelOpenEvent&)
{
    controls.Bind(*this, LayerItem, {layout.material, layout.hangerMaterial.item});
    WriteItems();
}

void ZR_DlgDSSetting::PanelClosed(const DG::PanelCloseEvent&) {}

void ZR_DlgDSSetting::WriteItems()
{
    const short id = GetId();
    const ZR_EavesBlock& b = record.block;
    DGSetItemValDouble(id, BaseLevelAItem, b.downspoutBaseLevelA);
    DGSetItemValDouble(id, DistanceBItem, b.downspoutDistanceB);
    DGSetItemValLong(id, LayerItem, b.downspoutLayer);
    DGSetItemValDouble(id, layout.diameter.item, b.downspoutDiameter);
    DGSetItemValDouble(id, layout.width.item, b.downspoutWidth);
    DGSetItemValDouble(id, layout.height.item, b.downspoutHeight);
    DGSetItemValLong(id, layout.material, b.downspoutMaterial);
    DGSetItemValDouble(id, layout.hangerDistance.item, b.downspoutHangerDistance);
    DGSetItemValDouble(id, layout.hangerStart.item, b.downspoutHangerStart);
    DGSetItemValLong(id, layout.hangerMaterial.item, b.downspoutHangerMaterial);
    profile.Select(b.downspoutProfile);
    hanger.SetState(b.downspoutHanger != 0);
    ApplyRules();
}

void ZR_DlgDSSetting::ReadChoices()
{
    ZR_EavesBlock& b = record.block;
    if (const Int16 chosen = profile.Chosen(); chosen != 0)
        b.downspoutProfile = chosen;
    b.downspoutHanger = hanger.IsChecked() ? 1 : 0;
}

void ZR_DlgDSSetting::ReadItems()
{
    const short id = GetId();
    ZR_EavesBlock& b = record.block;
    b.downspoutBaseLevelA = DGGetItemValDouble(id, BaseLevelAItem);
    b.downspoutDistanceB = DGGetItemValDouble(id, DistanceBItem);
    b.downspoutLayer = static_cast<Int16>(DGGetItemValLong(id, LayerItem));
    b.downspoutDiameter = DGGetItemValDouble(id, layout.diameter.item);
    b.downspoutWidth = DGGetItemValDouble(id, layout.width.item);
    b.downspoutHeight = DGGetItemValDouble(id, layout.height.item);
    b.downspoutMaterial = static_cast<Int16>(DGGetItemValLong(id, layout.material));
    b.downspoutHangerDistance = DGGetItemValDouble(id, layout.hangerDistance.item);
    b.downspoutHangerStart = DGGetItemValDouble(id, layout.hangerStart.item);
    b.downspoutHangerMaterial = static_cast<Int16>(DGGetItemValLong(id, layout.hangerMaterial.item));
    ReadChoices();
}

void ZR_DlgDSSetting::RadioItemChanged(const DG::RadioItemChangeEvent&)
{
    ReadChoices();
    ApplyRules();
}

void ZR_DlgDSSetting::PopUpChanged(const DG::PopUpChangeEvent&)
{
    ReadChoices();
    ApplyRules();
}

void ZR_DlgDSSetting::CheckItemChanged(const DG::CheckItemChangeEvent&)
{
    ReadChoices();
    ApplyRules();
}

void ZR_DlgDSSetting::ApplyRules()
{
    const ZR_EavesBlock& b = record.block;
    ZR_SetRowEnable(*this, layout.diameter, DiameterEnabled(b.downspoutProfile));
    ZR_SetRowEnable(*this, layout.width, SidesEnabled(b.downspoutProfile));
    ZR_SetRowEnable(*this, layout.height, SidesEnabled(b.downspoutProfile));
    const bool withHanger = b.downspoutHanger != 0;
    ZR_SetRowEnable(*this, layout.hangerDistance, withHanger);
    ZR_SetRowEnable(*this, layout.hangerStart, withHanger);
    ZR_SetRowEnable(*this, layout.hangerMaterial, withHanger);
}

ZR_DlgDSSettingACInt::ZR_DlgDSSettingACInt(ZR_mAddOnData& record, ZR_Drain& drain)
    : ZR_DlgDSSetting(IntLayout(), record, drain)
{
}

ZR_DlgDSSettingACUS::ZR_DlgDSSettingACUS(ZR_mAddOnData& record, ZR_Drain& drain)
    : ZR_DlgDSSetting(UsLayout(), record, drain)
{
}
