// The ids of Braceframe's resources and the items of its settings dialog.
#pragma once
#include "GSRoot/GSRoot.hpp"

namespace braceframe {

// The input prompts, the not-found message and the part names.
constexpr Int16 MessageStringList = 32531;
constexpr Int32 FirstPointPromptItem = 1;
constexpr Int32 NextPointsPromptItem = 2;
constexpr Int32 PartNotFoundItem = 3;  // "%s ... is not found ..." with the part's name
constexpr Int32 PurlinNameItem = 4;
constexpr Int32 PostNameItem = 5;
constexpr Int32 StrutNameItem = 6;

constexpr short SettingsDialogId = 32545;
constexpr Int16 TrussPictureId = 32501;
constexpr Int16 AttributeIconId = 32502;
constexpr Int16 LayerIconId = 32503;

// The smallest post spacing the dialog takes (metres).
constexpr double MinimumPostSpacing = 0.01;

// Items of the settings dialog.
namespace item {
constexpr short MidPurlin = 4;
constexpr short MidPurlinWidth = 5;
constexpr short MidPurlinHeight = 6;
constexpr short Strut = 7;
constexpr short StrutA = 8;
constexpr short StrutB = 9;
constexpr short StrutH = 10;
constexpr short Post = 11;
constexpr short PostB = 12;
constexpr short PostA = 13;
constexpr short BasePurlin = 14;
constexpr short BasePurlinHeight = 15;
constexpr short BasePurlinWidth = 16;
constexpr short PostSpacing = 17;
constexpr short TrussHeight = 18;
constexpr short BaseElevation = 19;
constexpr short Attribute = 22;
constexpr short Layer = 23;
}  // namespace item

}  // namespace braceframe
