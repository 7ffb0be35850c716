#include "ZR_DlgDSSetting.hpp"

namespace {

const ZR_EavesPartFields DownspoutFields{&ZR_EavesBlock::downspoutBaseLevelA,
                                         &ZR_EavesBlock::downspoutDistanceB,
                                         &ZR_EavesBlock::downspoutLayer,
                                         &ZR_EavesBlock::downspoutProfile,
                                         "gs_gutter_ds_profile",
                                         &ZR_EavesBlock::downspoutDiameter,
                                         &ZR_EavesBlock::downspoutWidth,
                                         &ZR_EavesBlock::downspoutHeight,
                                         &ZR_EavesBlock::downspoutMaterial,
                                         &ZR_EavesBlock::downspoutHangerDistance,
                                         &ZR_EavesBlock::downspoutHangerStart,
                                         &ZR_EavesBlock::downspoutHangerMaterial};

ZR_DrainDialogLayout IntLayout()
{
    ZR_DrainDialogLayout layout;
    layout.resourceId = ZR_DlgDSSettingACInt::ResourceId;
    layout.profileItem = 14;
    layout.profileRadios = 3;
    layout.round = {17, 18};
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
    layout.round = {15, 16};
    layout.width = {17, 18};
    layout.height = {19, 20};
    layout.material = 22;
    layout.hangerCheck = 24;
    layout.hangerDistance = {25, 26};
    layout.hangerStart = {27, 28};
    layout.hangerMaterial = {29, 30};
    return layout;
}

}  // namespace

ZR_DlgDSSetting::ZR_DlgDSSetting(const ZR_DrainDialogLayout& layout, ZR_mAddOnData& record, ZR_Drain& drain)
    : ZR_DlgEavesPartSetting(layout, DownspoutFields, record, drain), hanger(*this, layout.hangerCheck)
{
    AttachToAllItems(*this);
}

void ZR_DlgDSSetting::WriteOwnChoices() { hanger.SetState(record.block.downspoutHanger != 0); }

void ZR_DlgDSSetting::ReadOwnChoices() { record.block.downspoutHanger = hanger.IsChecked() ? 1 : 0; }

void ZR_DlgDSSetting::CheckItemChanged(const DG::CheckItemChangeEvent&) { ChoiceChanged(); }

ZR_DlgDSSettingACInt::ZR_DlgDSSettingACInt(ZR_mAddOnData& record, ZR_Drain& drain)
    : ZR_DlgDSSetting(IntLayout(), record, drain)
{
}

ZR_DlgDSSettingACUS::ZR_DlgDSSettingACUS(ZR_mAddOnData& record, ZR_Drain& drain)
    : ZR_DlgDSSetting(UsLayout(), record, drain)
{
}
