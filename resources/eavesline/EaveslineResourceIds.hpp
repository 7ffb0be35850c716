// The ids of Eavesline's resources: the gutter and downspout settings dialogs of both library
// editions, their items and the icons and pictures they show. The messages and the info dialog
// are the roof add-ons' shared ones (RoofResourceIds.hpp).
#pragma once
#include "GSRoot/GSRoot.hpp"

namespace eavesline {

constexpr short GutterDialogIntId = 32545;     // "Place gutter...", international part
constexpr short DownspoutDialogIntId = 32546;  // "Place downspout...", international part
constexpr short GutterDialogUsId = 32548;      // "Place gutter...", US part
constexpr short DownspoutDialogUsId = 32549;   // "Place downspout...", US part

constexpr Int16 LayerIconId = 32102;
constexpr Int16 DownspoutPictureId = 32104;
constexpr Int16 GutterPictureId = 32111;
constexpr Int16 GutterProfileIconsId = 32130;     // one per profile
constexpr Int16 HangerIconsId = 32140;            // no hanger, then one per hanger profile
constexpr Int16 ReferenceEdgeIconsId = 32150;     // upper, lower
constexpr Int16 DownspoutProfileIconsId = 32160;  // one per profile

// Items 1 to 13 of all four dialogs.
namespace item {
constexpr short Ok = 1;
constexpr short Cancel = 2;
constexpr short Separator = 3;
constexpr short PositionTitle = 4;
constexpr short Picture = 5;
constexpr short PositionATitle = 6;
constexpr short PositionA = 7;  // the gutter's horizontal position, the downspout's level
constexpr short PositionBTitle = 8;
constexpr short PositionB = 9;  // the gutter's vertical position, the downspout's distance
constexpr short LayerIcon = 10;
constexpr short Layer = 11;
constexpr short SettingsButton = 12;  // the host's settings of the part
constexpr short ChoiceTitle = 13;     // "Select reference edge:" or the downspout's "Profile:"
}  // namespace item

// The gutter dialogs' items from 14 on, then the items of each edition.
namespace gutterItem {
constexpr short UpperEdge = 14;
constexpr short LowerEdge = 15;
constexpr short DataTitle = 16;
constexpr short Profile = 17;  // the first of the profile radios, or the profile pop-up
}  // namespace gutterItem

struct GutterIntItems {
    static constexpr short ProfileRadios = 3;
    static constexpr short RadiusTitle = 20;
    static constexpr short Radius = 21;
    static constexpr short WidthTitle = 22;
    static constexpr short Width = 23;
    static constexpr short HeightTitle = 24;
    static constexpr short Height = 25;
    static constexpr short MaterialTitle = 26;
    static constexpr short Material = 27;
    static constexpr short HangerTitle = 28;
    static constexpr short Hangers = 29;  // the first hanger radio (no hangers), then one per hanger profile
    static constexpr short HangerProfiles = 6;
    static constexpr short HangerDistanceTitle = 36;
    static constexpr short HangerDistance = 37;
    static constexpr short HangerStartTitle = 38;
    static constexpr short HangerStart = 39;
    static constexpr short HangerMaterialTitle = 40;
    static constexpr short HangerMaterial = 41;
};

struct GutterUsItems {
    static constexpr short RadiusTitle = 18;
    static constexpr short Radius = 19;
    static constexpr short WidthTitle = 20;
    static constexpr short Width = 21;
    static constexpr short HeightTitle = 22;
    static constexpr short Height = 23;
    static constexpr short MaterialTitle = 24;
    static constexpr short Material = 25;
    static constexpr short HangerTitle = 26;
    static constexpr short Hangers = 27;
    static constexpr short HangerProfiles = 4;
    static constexpr short HangerDistanceTitle = 32;
    static constexpr short HangerDistance = 33;
    static constexpr short HangerStartTitle = 34;
    static constexpr short HangerStart = 35;
    static constexpr short HangerMaterialTitle = 36;
    static constexpr short HangerMaterial = 37;
    static constexpr short ProfileTitle = 38;
};

// The downspout dialogs' items from 14 on: the profile, then, per edition, the rows from
// "Diameter:" to the hanger's material and "Drain data:".
namespace downspoutItem {
constexpr short Profile = 14;  // the first of the profile radios, or the profile pop-up
}  // namespace downspoutItem

struct DownspoutIntItems {
    static constexpr short ProfileRadios = 3;
    static constexpr short DiameterTitle = 17;
    static constexpr short Diameter = 18;
    static constexpr short WidthTitle = 19;
    static constexpr short Width = 20;
    static constexpr short HeightTitle = 21;
    static constexpr short Height = 22;
    static constexpr short MaterialTitle = 23;
    static constexpr short Material = 24;
    static constexpr short HangerTitle = 25;
    static constexpr short HangerCheck = 26;  // "Create hanger"
    static constexpr short HangerDistanceTitle = 27;
    static constexpr short HangerDistance = 28;
    static constexpr short HangerStartTitle = 29;
    static constexpr short HangerStart = 30;
    static constexpr short HangerMaterialTitle = 31;
    static constexpr short HangerMaterial = 32;
    static constexpr short DataTitle = 33;
};

struct DownspoutUsItems {
    static constexpr short DiameterTitle = 15;
    static constexpr short Diameter = 16;
    static constexpr short WidthTitle = 17;
    static constexpr short Width = 18;
    static constexpr short HeightTitle = 19;
    static constexpr short Height = 20;
    static constexpr short MaterialTitle = 21;
    static constexpr short Material = 22;
    static constexpr short HangerTitle = 23;
    static constexpr short HangerCheck = 24;
    static constexpr short HangerDistanceTitle = 25;
    static constexpr short HangerDistance = 26;
    static constexpr short HangerStartTitle = 27;
    static constexpr short HangerStart = 28;
    static constexpr short HangerMaterialTitle = 29;
    static constexpr short HangerMaterial = 30;
    static constexpr short DataTitle = 31;
};

}  // namespace eavesline
