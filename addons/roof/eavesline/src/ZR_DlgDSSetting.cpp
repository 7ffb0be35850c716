/*
 * Builds the two editions of the downspout dialog on the shared eaves part dialog, with a table of
 * member pointers to the record's downspout fields and one item layout per edition. The
 * international edition lists the profile as radios. The US edition passes 0 radios, so the
 * profile becomes a pop-up filled from the part's gs_gutter_ds_profile parameter. The hanger check
 * box is written from and read into downspoutHanger, and each change of it runs the shared choice
 * handling, which enables or disables the hanger rows.
 */
#include "ZR_DlgDSSetting.hpp"

namespace {

using namespace eavesline;

// In the order ZR_EavesPartFields declares; the diameter fills the round slot.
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

template <class Items>
ZR_DrainDialogLayout DrainLayoutOf(short resourceId, short profileRadios)
{
    // The diameter row is passed as the round row; the other rows come from the edition's Items.
    auto layout = ZR_EavesPartLayoutOf<Items, ZR_DrainDialogLayout>(resourceId, downspoutItem::Profile, profileRadios,
                                                                    {Items::DiameterTitle, Items::Diameter});
    layout.hangerCheck = Items::HangerCheck;
    return layout;
}

ZR_DrainDialogLayout DrainIntLayout()
{
    return DrainLayoutOf<DownspoutIntItems>(DownspoutDialogIntId, DownspoutIntItems::ProfileRadios);
}
ZR_DrainDialogLayout DrainUsLayout() { return DrainLayoutOf<DownspoutUsItems>(DownspoutDialogUsId, 0); }

}  // namespace

ZR_DlgDSSetting::ZR_DlgDSSetting(const ZR_DrainDialogLayout& layout, ZR_mAddOnData& record, ZR_Drain& drain)
    : ZR_DlgEavesPartSetting(layout, DownspoutFields, record, drain), hanger(*this, layout.hangerCheck)
{
    // Attaches only once the base and the hanger box exist, as the base requires that the dialog's
    // own items be in place first.
    AttachToAllItems(*this);
}

void ZR_DlgDSSetting::WriteOwnChoices() { hanger.SetState(record.block.downspoutHanger != 0); }

// Stored as 1 or 0, the values WithHangers and WriteOwnChoices compare against.
void ZR_DlgDSSetting::ReadOwnChoices() { record.block.downspoutHanger = hanger.IsChecked() ? 1 : 0; }

// ChoiceChanged stores the box before the rules run, so WithHangers sees the new state.
void ZR_DlgDSSetting::CheckItemChanged(const DG::CheckItemChangeEvent&) { ChoiceChanged(); }

ZR_DlgDSSettingACInt::ZR_DlgDSSettingACInt(ZR_mAddOnData& record, ZR_Drain& drain)
    : ZR_DlgDSSetting(DrainIntLayout(), record, drain)
{
}

ZR_DlgDSSettingACUS::ZR_DlgDSSettingACUS(ZR_mAddOnData& record, ZR_Drain& drain)
    : ZR_DlgDSSetting(DrainUsLayout(), record, drain)
{
}
