// What the gutter and the downspout settings dialogs share: positions A and B, the layer, the
// profile with its size rows, the part's material and the hanger rows, all kept in the preference
// record, and the button that opens the host's settings of the part. Each dialog adds its own
// choices (the gutter's reference edge and hanger profile, the downspout's hanger check box).
#pragma once
#include "EaveslineResourceIds.hpp"
#include "ZR_DlgItems.hpp"
#include "ZR_DlgObjectSettingController.hpp"
#include "ZR_DlgValueTable.hpp"
#include "ZR_mAddOnData.hpp"

// Where an edition keeps the shared items.
struct ZR_EavesPartLayout {
    short resourceId = 0;
    short profileItem = 0;       // the first profile radio, or the profile pop-up
    short profileRadios = 0;     // the number of profile radios; 0: a pop-up
    ZR_DialogRow round;          // the gutter's radius, the downspout's diameter
    ZR_DialogRow width, height;
    short material = 0;          // the part's material control
    ZR_DialogRow hangerDistance, hangerStart, hangerMaterial;
};

// The shared items of an edition whose items Items names (EaveslineResourceIds.hpp): the profile
// (radios from `profileItem` on, or a pop-up there when profileRadios is 0), the size rows (the
// first of them the round one, `round`) and the hanger rows.
template <class Items, class Layout = ZR_EavesPartLayout>
Layout ZR_EavesPartLayoutOf(short resourceId, short profileItem, short profileRadios, ZR_DialogRow round)
{
    Layout layout;
    layout.resourceId = resourceId;
    layout.profileItem = profileItem;
    layout.profileRadios = profileRadios;
    layout.round = round;
    layout.width = {Items::WidthTitle, Items::Width};
    layout.height = {Items::HeightTitle, Items::Height};
    layout.material = Items::Material;
    layout.hangerDistance = {Items::HangerDistanceTitle, Items::HangerDistance};
    layout.hangerStart = {Items::HangerStartTitle, Items::HangerStart};
    layout.hangerMaterial = {Items::HangerMaterialTitle, Items::HangerMaterial};
    return layout;
}

// The record fields behind the shared items.
struct ZR_EavesPartFields {
    double ZR_EavesBlock::*positionA;
    double ZR_EavesBlock::*positionB;
    Int16 ZR_EavesBlock::*layer;
    Int16 ZR_EavesBlock::*profile;
    const char* profileParameter;  // the part's parameter whose values the profile pop-up lists
    double ZR_EavesBlock::*round;
    double ZR_EavesBlock::*width;
    double ZR_EavesBlock::*height;
    Int16 ZR_EavesBlock::*material;
    double ZR_EavesBlock::*hangerDistance;
    double ZR_EavesBlock::*hangerStart;
    Int16 ZR_EavesBlock::*hangerMaterial;
};

class ZR_DlgEavesPartSetting : public ZR_DlgObjectSettingController,
                               public DG::RadioItemObserver,
                               public DG::PopUpObserver {
public:
    ~ZR_DlgEavesPartSetting() override;

    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;
    void ReadItems() override;
    void WriteItems() override;
    void RadioItemChanged(const DG::RadioItemChangeEvent& ev) override;
    void PopUpChanged(const DG::PopUpChangeEvent& ev) override;

protected:
    // The dialog's own items must exist before it attaches to all items.
    ZR_DlgEavesPartSetting(const ZR_EavesPartLayout& layout, const ZR_EavesPartFields& fields, ZR_mAddOnData& record,
                           ZR_Object& part);

    // The edition's rules for the size rows.
    virtual bool RoundEnabled(Int16 profile) const = 0;
    virtual bool SidesEnabled(Int16 profile) const = 0;
    // The dialog's own choices, put into the items and taken back into the record.
    virtual void WriteOwnChoices() = 0;
    virtual void ReadOwnChoices() = 0;
    // Whether the part has hangers, as the record says now.
    virtual bool WithHangers() const = 0;
    // What the dialog shows beyond the enabled rows; nothing here.
    virtual void ShowRules() {}

    // Takes the choices into the record and shows what they allow.
    void ChoiceChanged();

    ZR_mAddOnData& record;

private:
    void ReadChoices();
    void ApplyRules();

    ZR_EavesPartLayout layout;
    Int16 ZR_EavesBlock::*profileField;
    ZR_DlgValueTable<ZR_EavesBlock> values;
    ZR_ProfileChoice profile;
    ZR_HostControls controls;
};
