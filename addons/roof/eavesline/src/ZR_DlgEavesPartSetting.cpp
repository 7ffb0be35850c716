/*
 * Implements the dialog shared by the eaves parts. A value table moves lengths and attribute
 * indices between items and the record through member pointers, the profile is chosen with radios
 * or a pop-up, and the rules enable the size and hanger rows. Items are written from the record
 * when the panel opens and read back by ReadItems. Each radio, pop-up or subclass change first
 * reads the choices into the record, so the rules always see its current profile and hanger state.
 */
#include "ZR_DlgEavesPartSetting.hpp"

namespace {

namespace item = eavesline::item;

ZR_ProfileChoice MakeProfileChoice(const DG::Panel& panel, const ZR_EavesPartLayout& layout,
                                   const ZR_EavesPartFields& fields, const ZR_Object& part)
{
    // A positive radio count makes radios; otherwise a pop-up lists the values of the part's
    // profileParameter.
    if (layout.profileRadios > 0)
        return ZR_ProfileChoice(panel, layout.profileItem, layout.profileRadios);
    return ZR_ProfileChoice(panel, layout.profileItem, part.Element().object.libInd, fields.profileParameter);
}

}  // namespace

ZR_DlgEavesPartSetting::ZR_DlgEavesPartSetting(const ZR_EavesPartLayout& layout, const ZR_EavesPartFields& fields,
                                               ZR_mAddOnData& record, ZR_Object& part)
    : ZR_DlgObjectSettingController(layout.resourceId, item::SettingsButton, &part),
      record(record),
      layout(layout),
      profileField(fields.profile),
      values({{item::PositionA, fields.positionA},
              {item::PositionB, fields.positionB},
              {layout.round.item, fields.round},
              {layout.width.item, fields.width},
              {layout.height.item, fields.height},
              {layout.hangerDistance.item, fields.hangerDistance},
              {layout.hangerStart.item, fields.hangerStart}},
             {{item::Layer, fields.layer}, {layout.material, fields.material}, {layout.hangerMaterial.item, fields.hangerMaterial}}),
      profile(MakeProfileChoice(*this, layout, fields, part))
{
}

// Detaches in the destructor, mirroring the attach in the derived constructors.
ZR_DlgEavesPartSetting::~ZR_DlgEavesPartSetting() { DetachFromAllItems(*this); }

void ZR_DlgEavesPartSetting::PanelOpened(const DG::PanelOpenEvent&)
{
    controls.Bind(*this, item::Layer, {layout.material, layout.hangerMaterial.item});
    WriteItems();
}

void ZR_DlgEavesPartSetting::PanelClosed(const DG::PanelCloseEvent&) {}

void ZR_DlgEavesPartSetting::WriteItems()
{
    values.Write(GetId(), record.block);
    // The profile is selected before the subclass choices and the rules, which read the record.
    profile.Select(record.block.*profileField);
    WriteOwnChoices();
    ApplyRules();
}

void ZR_DlgEavesPartSetting::ReadItems()
{
    values.Read(GetId(), record.block);
    ReadChoices();
}

void ZR_DlgEavesPartSetting::ReadChoices()
{
    // A Chosen() of 0 leaves the record's profile unchanged.
    if (const Int16 chosen = profile.Chosen(); chosen != 0)
        record.block.*profileField = chosen;
    ReadOwnChoices();
}

void ZR_DlgEavesPartSetting::ChoiceChanged()
{
    // Reads first, since the rules and WithHangers look at the record rather than at the items.
    ReadChoices();
    ApplyRules();
}

void ZR_DlgEavesPartSetting::RadioItemChanged(const DG::RadioItemChangeEvent&) { ChoiceChanged(); }

void ZR_DlgEavesPartSetting::PopUpChanged(const DG::PopUpChangeEvent&) { ChoiceChanged(); }

void ZR_DlgEavesPartSetting::ApplyRules()
{
    // For the international downspout, profile 1 enables the diameter row and disables width and
    // height, while any other profile does the reverse.
    const Int16 chosen = record.block.*profileField;
    ZR_SetRowEnable(*this, layout.round, RoundEnabled(chosen));
    ZR_SetRowEnable(*this, layout.width, SidesEnabled(chosen));
    ZR_SetRowEnable(*this, layout.height, SidesEnabled(chosen));
    const bool hangers = WithHangers();
    ZR_SetRowEnable(*this, layout.hangerDistance, hangers);
    ZR_SetRowEnable(*this, layout.hangerStart, hangers);
    ZR_SetRowEnable(*this, layout.hangerMaterial, hangers);
    // Runs after the rows are enabled, so a subclass can show more on top of them.
    ShowRules();
}
