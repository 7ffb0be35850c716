// Resource ids of Roomtag: its settings dialog, the dialog's items and the icons it shows.
#pragma once
#include "GSRoot/GSRoot.hpp"

namespace roomtag {

constexpr short SettingsDialogId = 32540;

constexpr Int16 MenuIconId = 32100;
constexpr Int16 PenIconId = 32501;
constexpr Int16 LayerIconId = 32502;
constexpr Int16 AlignLeftIconId = 32503;
constexpr Int16 AlignMiddleIconId = 32504;
constexpr Int16 AlignRightIconId = 32505;
constexpr Int16 SizeIconId = 32506;

// The items of the settings dialog.
namespace item {
constexpr short Ok = 1;
constexpr short Cancel = 2;
constexpr short ShowNumbers = 4;
constexpr short NumberPenEdit = 6;
constexpr short NumberPenControl = 7;
constexpr short NumberSize = 9;
constexpr short NumberBold = 10;
constexpr short NumberItalic = 11;
constexpr short NumberUnderline = 12;
constexpr short ShowNames = 14;
constexpr short NamePenEdit = 16;
constexpr short NamePenControl = 17;
constexpr short NameSize = 19;
constexpr short NameBold = 20;
constexpr short NameItalic = 21;
constexpr short NameUnderline = 22;
constexpr short Font = 24;
constexpr short AlignLeft = 25;
constexpr short AlignMiddle = 26;
constexpr short AlignRight = 27;
constexpr short Layer = 29;
constexpr short AutoUpdate = 31;
// The items that a show check box enables and disables: the row after it.
constexpr short NumberRowFirst = 5;
constexpr short NumberRowLast = 12;
constexpr short NameRowFirst = 15;
constexpr short NameRowLast = 22;
}  // namespace item

}  // namespace roomtag
