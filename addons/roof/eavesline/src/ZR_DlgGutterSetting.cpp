/*
 * Runs the gutter settings dialog in its international and US editions. A shared field map and an
 * item layout per edition plug the gutter into the common eaves-part dialog. The dialog adds its
 * own radio choices, for the reference edge and the hanger profile. WriteOwnChoices fills the
 * radios from the record's block, and ReadOwnChoices takes them back into it. ShowRules shows a
 * picture chosen from the block's profile, hanger profile and edge.
 */
#include "ZR_DlgGutterSetting.hpp"

#include "DG/DGFunctions.h"

namespace {

using namespace eavesline;

// Values stored in the block's referenceEdge; radio position 1 maps to UpperEdge and position 2
// maps to LowerEdge.
constexpr Int16 UpperEdge = 1;
constexpr Int16 LowerEdge = 0;
// Added to the edition's picture id when the upper edge is the reference.
constexpr Int32 UpperEdgePictureShift = 40;

// Member pointers through which the shared eaves-part dialog reads and writes the gutter's fields
// of the block; "gs_gutter_profile" is the part parameter whose values fill the US profile pop-up.
const ZR_EavesPartFields GutterFields{&ZR_EavesBlock::gutterA,
                                      &ZR_EavesBlock::gutterB,
                                      &ZR_EavesBlock::gutterLayer,
                                      &ZR_EavesBlock::gutterProfile,
                                      "gs_gutter_profile",
                                      &ZR_EavesBlock::gutterRadius,
                                      &ZR_EavesBlock::gutterWidth,
                                      &ZR_EavesBlock::gutterHeight,
                                      &ZR_EavesBlock::gutterMaterial,
                                      &ZR_EavesBlock::gutterHangerDistance,
                                      &ZR_EavesBlock::gutterHangerStart,
                                      &ZR_EavesBlock::gutterHangerMaterial};

// Takes the shared layout from the edition's item set, with the profile item and the radius row,
// then adds where the hanger radios start and how many hanger profiles follow.
template <class Items>
ZR_GutterDialogLayout GutterLayoutOf(short resourceId, short profileRadios)
{
    auto layout = ZR_EavesPartLayoutOf<Items, ZR_GutterDialogLayout>(resourceId, gutterItem::Profile, profileRadios,
                                                                     {Items::RadiusTitle, Items::Radius});
    layout.hangerRadios = Items::Hangers;
    layout.hangerCount = Items::HangerProfiles;
    return layout;
}

ZR_GutterDialogLayout GutterIntLayout()
{
    return GutterLayoutOf<GutterIntItems>(GutterDialogIntId, GutterIntItems::ProfileRadios);
}
// The US edition has no profile radios, so it passes 0.
ZR_GutterDialogLayout GutterUsLayout() { return GutterLayoutOf<GutterUsItems>(GutterDialogUsId, 0); }

}  // namespace

// The hanger choice gets one radio more than there are hanger profiles, because radio 1 means no
// hangers. Members are built before the body runs, so every radio exists when the items are
// attached.
ZR_DlgGutterSetting::ZR_DlgGutterSetting(const ZR_GutterDialogLayout& layout, ZR_mAddOnData& record, ZR_Gutter& gutter)
    : ZR_DlgEavesPartSetting(layout, GutterFields, record, gutter),
      hangers(*this, layout.hangerRadios, static_cast<short>(layout.hangerCount + 1)),
      referenceEdge(*this, gutterItem::UpperEdge, 2)
{
    AttachToAllItems(*this);
}

void ZR_DlgGutterSetting::WriteOwnChoices()
{
    const ZR_EavesBlock& b = record.block;
    // An upper edge selects radio 1 and any other stored value selects radio 2.
    referenceEdge.Select(b.referenceEdge == UpperEdge ? 1 : 2);
    // No hangers selects radio 1; otherwise radio profile+1 is selected, so hanger profile 3
    // selects radio 4. A position past the last radio is ignored by Select.
    hangers.Select(b.gutterHanger == 0 ? 1 : static_cast<Int16>(b.gutterHangerProfile + 1));
}

void ZR_DlgGutterSetting::ReadOwnChoices()
{
    ZR_EavesBlock& b = record.block;
    // Chosen returns 0 when no radio is selected, and the stored edge is then left unchanged.
    if (const Int16 edge = referenceEdge.Chosen(); edge != 0)
        b.referenceEdge = edge == 1 ? UpperEdge : LowerEdge;
    if (const Int16 hanger = hangers.Chosen(); hanger != 0) {
        // This reverses WriteOwnChoices: radio 1 gives no hangers with profile 1, and radio 4
        // gives hangers with profile 3.
        b.gutterHanger = hanger == 1 ? 0 : 1;
        b.gutterHangerProfile = hanger == 1 ? 1 : static_cast<Int16>(hanger - 1);
    }
}

void ZR_DlgGutterSetting::ShowRules()
{
    DGSetItemImage(GetId(), item::Picture,
                   PictureId() + (record.block.referenceEdge == UpperEdge ? UpperEdgePictureShift : 0));
}

ZR_DlgGutterSettingACInt::ZR_DlgGutterSettingACInt(ZR_mAddOnData& record, ZR_Gutter& gutter)
    : ZR_DlgGutterSetting(GutterIntLayout(), record, gutter)
{
}

Int32 ZR_DlgGutterSettingACInt::PictureId() const
{
    // The picture moves 7 ids per gutter profile and 1 per hanger profile; profile 2 with hanger
    // profile 3 gives 32104 + 14 + 3 = 32121.
    return 32104 + 7 * record.block.gutterProfile + record.block.gutterHangerProfile;
}

ZR_DlgGutterSettingACUS::ZR_DlgGutterSettingACUS(ZR_mAddOnData& record, ZR_Gutter& gutter)
    : ZR_DlgGutterSetting(GutterUsLayout(), record, gutter)
{
}

Int32 ZR_DlgGutterSettingACUS::PictureId() const
{
    const ZR_EavesBlock& b = record.block;
    Int32 id = 32111;
    // Profiles 3, 4, 8 and 5, 6, 9 share a base id each, and every other profile keeps 32111.
    switch (b.gutterProfile) {
        case 3: case 4: case 8: id = 32118; break;
        case 5: case 6: case 9: id = 32125; break;
        default: break;
    }
    // A hanger profile outside 1 to 4 adds nothing; profile 5 with hanger profile 3 gives 32125 +
    // 6 = 32131, and ShowRules adds 40 more for the upper edge.
    if (b.gutterHanger != 0) {
        static constexpr Int32 HangerShift[] = {2, 3, 6, 5};
        if (b.gutterHangerProfile >= 1 && b.gutterHangerProfile <= 4)
            id += HangerShift[b.gutterHangerProfile - 1];
    }
    return id;
}
