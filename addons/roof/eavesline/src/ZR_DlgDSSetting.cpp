#include "ZR_DlgDSSetting.hpp"

namespace {

using namespace eavesline;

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
    using I = DownspoutIntItems;
    layout.profileItem = downspoutItem::Profile;
    layout.profileRadios = I::ProfileRadios;
    layout.round = {I::DiameterTitle, I::Diameter};
    layout.width = {I::WidthTitle, I::Width};
    layout.height = {I::HeightTitle, I::Height};
    layout.material = I::Material;
    layout.hangerCheck = I::HangerCheck;
    layout.hangerDistance = {I::HangerDistanceTitle, I::HangerDistance};
    layout.hangerStart = {I::HangerStartTitle, I::HangerStart};
    layout.hangerMaterial = {I::HangerMaterialTitle, I::HangerMaterial};
    return layout;
}

ZR_DrainDialogLayout UsLayout()
{
    ZR_DrainDialogLayout layout;
    layout.resourceId = ZR_DlgDSSettingACUS::ResourceId;
    using I = DownspoutUsItems;
    layout.profileItem = downspoutItem::Profile;
    layout.profileRadios = 0;
    layout.round = {I::DiameterTitle, I::Diameter};
    layout.width = {I::WidthTitle, I::Width};
    layout.height = {I::HeightTitle, I::Height};
    layout.material = I::Material;
    layout.hangerCheck = I::HangerCheck;
    layout.hangerDistance = {I::HangerDistanceTitle, I::HangerDistance};
    layout.hangerStart = {I::HangerStartTitle, I::HangerStart};
    layout.hangerMaterial = {I::HangerMaterialTitle, I::HangerMaterial};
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
