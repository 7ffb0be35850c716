// The ids of Egresspath's resources: its dialogs, their items and the icons and pictures they show.
#pragma once
#include "GSRoot/GSRoot.hpp"

namespace egresspath {

constexpr short SettingsDialogId = 32540;  // "Create Egresspath line..."
constexpr short InputDialogId = 32545;     // "Input data..."
constexpr short InfoDialogId = 32547;      // "Info..." (OK and Cancel)

constexpr Int16 LabelPenIconId = 32501;
constexpr Int16 LayerIconId = 32502;
constexpr Int16 AlignLeftIconId = 32503;
constexpr Int16 AlignMiddleIconId = 32504;
constexpr Int16 AlignRightIconId = 32505;
constexpr Int16 LabelSizeIconId = 32506;
constexpr Int16 ArrowPlacesPictureId = 32507;
constexpr Int16 ArrowTypesPictureId = 32508;
constexpr Int16 ArrowPenIconId = 32509;
constexpr Int16 ArrowSizeIconId = 32510;
constexpr Int16 LinePenIconId = 32511;

// The items of the settings dialog.
namespace item {
constexpr short Ok = 1;
constexpr short Cancel = 2;
constexpr short LabelSeparator = 3;
constexpr short LabelTitle = 4;
constexpr short Font = 5;
constexpr short Bold = 6;
constexpr short Italic = 7;
constexpr short Underline = 8;
constexpr short LabelPenIcon = 9;
constexpr short LabelPen = 10;
constexpr short LabelPenControl = 11;
constexpr short LabelSizeIcon = 12;
constexpr short LabelSize = 13;
constexpr short AlignLeft = 14;
constexpr short AlignMiddle = 15;
constexpr short AlignRight = 16;
constexpr short LineSeparator = 17;
constexpr short LineTitle = 18;
constexpr short LineType = 19;
constexpr short LinePenIcon = 20;
constexpr short LinePen = 21;
constexpr short LinePenControl = 22;
constexpr short ArrowPlaces = 23;
constexpr short ArrowChoice = 24;
constexpr short ArrowSizeIcon = 25;
constexpr short ArrowSize = 26;
constexpr short ArrowPenIcon = 27;
constexpr short ArrowPen = 28;
constexpr short ArrowPenControl = 29;
constexpr short LayerIcon = 30;
constexpr short Layer = 31;
constexpr short LengthSeparator = 32;
constexpr short ConnectedLengthTitle = 33;
constexpr short ConnectedLength = 34;
// The items that belong to the arrows, enabled while the route has arrows.
constexpr short FirstArrowItem = ArrowChoice;
constexpr short LastArrowItem = ArrowPenControl;
}  // namespace item

// The items of the input dialog.
namespace inputItem {
constexpr short Ok = 1;
constexpr short Cancel = 2;
constexpr short Separator = 3;
constexpr short Prompt = 4;
constexpr short Value = 5;
}  // namespace inputItem

// The items of the info dialog.
namespace infoItem {
constexpr short Ok = 1;
constexpr short Cancel = 2;
constexpr short Message = 3;
constexpr short DoNotShowAgain = 4;
constexpr short Separator = 5;
}  // namespace infoItem

}  // namespace egresspath
