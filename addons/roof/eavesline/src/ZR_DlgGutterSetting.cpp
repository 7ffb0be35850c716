#include "ZR_DlgGutterSetting.hpp"

#include "DG/DGFunctions.h"

namespace {

constexpr short SettingsButtonItem = 12;
constexpr short PositionAItem = 7;
constexpr short PositionBItem = 9;
constexpr short LayerItem = 11;
constexpr short UpperEdgeItem = 14;  // then the lower edge
constexpr Int16 UpperEdge = 1;
constexpr Int16 LowerEdge = 0;
constexpr Int32 UpperEdgePictureShift = 40;

ZR_GutterDialogLayout IntLayout()
{
    ZR_GutterDialogLayout layout;
    layout.resourceId = ZR_DlgGutterSettingACInt::ResourceId;
    layout.profileItem = 17;
    layout.profileRadios = 3;
    layout.radius = {20, 21};
    layout.width = {22, 23};
    layout.height = {24, 25};
    layout.material = 27;
    layout.hangerRadios = 29;
    layout.hangerCount = 6;
    layout.hangerDistance = {36, 37};
    layout.hangerStart = {38, 39};
    layout.hangerMaterial = {40, 41};
    return layout;
}

ZR_GutterDialogLayout UsLayout()
{
    ZR_GutterDialogLayout layout;
    layout.resourceId = ZR_DlgGutterSettingACUS::ResourceId;
    layout.profileItem = 17;
    layout.profileRadios = 0;
    layout.radius = {18, 19};
    layout.width = {20, 21};
    layout.height = {22, 23};
    layout.material = 25;
    layout.hangerRadios = 27;
    layout.hangerCount = 4;
    layout.hangerDistance = {32, 33};
    layout.hangerStart = {34, 35};
    layout.hangerMaterial = {36, 37};
    return layout;
}

ZR_ProfileChoice MakeProfileChoice(const DG::Panel& panel, const ZR_GutterDialogLayout& layout, const ZR_Gutter& gutter)
{
    if (layout.profileRadios > 0)
        return ZR_ProfileChoice(panel, layout.profileItem, layout.profileRadios);
    return ZR_ProfileChoice(panel, layout.profileItem, gutter.Element().object.libInd, "gs_gutter_profile");
}

}  // namespace

ZR_DlgGutterSetting::ZR_DlgGutterSetting(const ZR_GutterDialogLayout& layout, ZR_mAddOnData& record, ZR_Gutter& gutter)
    : ZR_DlgObjectSettingController(layout.resourceId, SettingsButtonItem, &gutter),
      record(record),
      layout(layout),
      profile(MakeProfileChoice(*this, layout, gutter)),
      hangers(*this, layout.hangerRadios, static_cast<short>(layout.hangerCount + 1)),
      referenceEdge(*this, UpperEdgeItem, 2)
{
    AttachToAllItems(*this);
}

ZR_DlgGutterSetting::~ZR_DlgGutterSetting() { DetachFromAllItems(*this); }

void ZR_DlgGutterSetting::PanelOpened(const DG::PanelOpenEvent&)
{
    controls.Bind(*this, LayerItem, {layout.material, layout.hangerMaterial.item});
    WriteItems();
}

void ZR_DlgGutterSetting::PanelClosed(const DG::PanelCloseEvent&) {}

void ZR_DlgGutterSetting::WriteItems()
{
    const short id = GetId();
    const ZR_EavesBlock& b = record.block;
    DGSetItemValDouble(id, PositionAItem, b.gutterA);
    DGSetItemValDouble(id, PositionBItem, b.gutterB);
    DGSetItemValLong(id, LayerItem, b.gutterLayer);
    DGSetItemValDouble(id, layout.radius.item, b.gutterRadius);
    DGSetItemValDouble(id, layout.width.item, b.gutterWidth);
    DGSetItemValDouble(id, layout.height.item, b.gutterHeight);
    DGSetItemValLong(id, layout.material, b.gutterMaterial);
    DGSetItemValDouble(id, layout.hangerDistance.item, b.gutterHangerDistance);
    DGSetItemValDouble(id, layout.hangerStart.item, b.gutterHangerStart);
    DGSetItemValLong(id, layout.hangerMaterial.item, b.gutterHangerMaterial);
    referenceEdge.Select(b.referenceEdge == UpperEdge ? 1 : 2);
    profile.Select(b.gutterProfile);
    hangers.Select(b.gutterHanger == 0 ? 1 : static_cast<Int16>(b.gutterHangerProfile + 1));
    ApplyRules();
}

void ZR_DlgGutterSetting::ReadChoices()
{
    ZR_EavesBlock& b = record.block;
    if (const Int16 edge = referenceEdge.Chosen(); edge != 0)
        b.referenceEdge = edge == 1 ? UpperEdge : LowerEdge;
    if (const Int16 chosen = profile.Chosen(); chosen != 0)
        b.gutterProfile = chosen;
    if (const Int16 hanger = hangers.Chosen(); hanger != 0) {
        b.gutterHanger = hanger == 1 ? 0 : 1;
        b.gutterHangerProfile = hanger == 1 ? 1 : static_cast<Int16>(hanger - 1);
    }
}

void ZR_DlgGutterSetting::ReadItems()
{
    const short id = GetId();
    ZR_EavesBlock& b = record.block;
    b.gutterA = DGGetItemValDouble(id, PositionAItem);
    b.gutterB = DGGetItemValDouble(id, PositionBItem);
    b.gutterLayer = static_cast<Int16>(DGGetItemValLong(id, LayerItem));
    b.gutterRadius = DGGetItemValDouble(id, layout.radius.item);
    b.gutterWidth = DGGetItemValDouble(id, layout.width.item);
    b.gutterHeight = DGGetItemValDouble(id, layout.height.item);
    b.gutterMaterial = static_cast<Int16>(DGGetItemValLong(id, layout.material));
    b.gutterHangerDistance = DGGetItemValDouble(id, layout.hangerDistance.item);
    b.gutterHangerStart = DGGetItemValDouble(id, layout.hangerStart.item);
    b.gutterHangerMaterial = static_cast<Int16>(DGGetItemValLong(id, layout.hangerMaterial.item));
    ReadChoices();
}

void ZR_DlgGutterSetting::RadioItemChanged(const DG::RadioItemChangeEvent&)
{
    ReadChoices();
    ApplyRules();
}

void ZR_DlgGutterSetting::PopUpChanged(const DG::PopUpChangeEvent&)
{
    ReadChoices();
    ApplyRules();
}

void ZR_DlgGutterSetting::ApplyRules()
{
    const ZR_EavesBlock& b = record.block;
    ZR_SetRowEnable(*this, layout.radius, RadiusEnabled(b.gutterProfile));
    ZR_SetRowEnable(*this, layout.width, SidesEnabled(b.gutterProfile));
    ZR_SetRowEnable(*this, layout.height, SidesEnabled(b.gutterProfile));
    const bool hanger = b.gutterHanger != 0;
    ZR_SetRowEnable(*this, layout.hangerDistance, hanger);
    ZR_SetRowEnable(*this, layout.hangerStart, hanger);
    ZR_SetRowEnable(*this, layout.hangerMaterial, hanger);
    DGSetItemImage(GetId(), PictureItem, PictureId() + (b.referenceEdge == UpperEdge ? UpperEdgePictureShift : 0));
}

ZR_DlgGutterSettingACInt::ZR_DlgGutterSettingACInt(ZR_mAddOnData& record, ZR_Gutter& gutter)
    : ZR_DlgGutterSetting(IntLayout(), record, gutter)
{
}

Int32 ZR_DlgGutterSettingACInt::PictureId() const
{
    return 32104 + 7 * record.block.gutterProfile + record.block.gutterHangerProfile;
}

ZR_DlgGutterSettingACUS::ZR_DlgGutterSettingACUS(ZR_mAddOnData& record, ZR_Gutter& gutter)
    : ZR_DlgGutterSetting(UsLayout(), record, gutter)
{
}

Int32 ZR_DlgGutterSettingACUS::PictureId() const
{
    const ZR_EavesBlock& b = record.block;
    Int32 id = 32111;
    switch (b.gutterProfile) {
        case 3: case 4: case 8: id = 32118; break;
        case 5: case 6: case 9: id = 32125; break;
        default: break;
    }
    if (b.gutterHanger != 0) {
        static constexpr Int32 HangerShift[] = {2, 3, 6, 5};
        if (b.gutterHangerProfile >= 1 && b.gutterHangerProfile <= 4)
            id += HangerShift[b.gutterHangerProfile - 1];
    }
    return id;
}
