// The ids of Strataflip's resources: the layer switch palette, its items and its icons.
#pragma once
#include "GSRoot/GSRoot.hpp"

namespace strataflip {

constexpr short PaletteId = 32505;

// The state icons of a list row.
constexpr Int32 NotHiddenIcon = 32101;
constexpr Int32 HiddenIcon = 32102;
constexpr Int32 NotLockedIcon = 32103;
constexpr Int32 LockedIcon = 32104;

// The icons of the palette's buttons and radios, and of the menu item.
constexpr Int16 RefreshIcon = 32105;
constexpr Int16 ChangeLayerIcon = 32106;
constexpr Int16 LayersIcon = 32107;
constexpr Int16 CombinationsIcon = 32108;

// Items of the palette.
namespace item {
constexpr short List = 1;
constexpr short Refresh = 2;
constexpr short ChangeLayer = 3;
constexpr short LayersRadio = 4;
constexpr short CombinationsRadio = 5;
}  // namespace item

}  // namespace strataflip
