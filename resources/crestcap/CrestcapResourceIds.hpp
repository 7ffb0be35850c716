// The ids of Crestcap's resources: the ridge tile settings dialog, its items and the icons it shows.
// The messages and the info dialog are the roof add-ons' shared ones (RoofResourceIds.hpp).
#pragma once
#include "GSRoot/GSRoot.hpp"

namespace crestcap {

constexpr short SettingsDialogId = 32561;  // "Crestcap..."

constexpr Int16 LayerIconId = 32102;
constexpr Int16 PositionPictureId = 32180;
constexpr Int16 MaterialIconId = 32181;

// The items of the settings dialog.
namespace item {
constexpr short Ok = 1;
constexpr short Cancel = 2;
constexpr short Separator = 3;
constexpr short PositionTitle = 4;
constexpr short PositionPicture = 5;
constexpr short LayerIcon = 6;
constexpr short Layer = 7;
constexpr short SettingsButton = 8;  // "Ridge tile setting...": the host's settings of the part
constexpr short DistanceTitle = 9;
constexpr short Distance = 10;
constexpr short TileLengthTitle = 11;
constexpr short TileLength = 12;
constexpr short MaterialIcon = 13;
constexpr short Material = 14;
}  // namespace item

}  // namespace crestcap
