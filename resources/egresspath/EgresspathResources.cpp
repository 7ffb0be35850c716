// Egresspath's resources: its name, menu and prompts, the settings dialog "Create Egresspath
// line...", the input dialog "Input data..." and the info dialog "Info...".
#include "DG/DGTypes.h"
#include "EgresspathResourceIds.hpp"
#include "HostAPI/Resources.h"

namespace {

using K = HostItemKind;

using namespace egresspath;

// Takes each rectangle as given, so in this dialog the item number does not affect placement.
HostResDialogItem Item(Int16 number, K kind, HostRect rect, const char* text = "")
{
    HostResDialogItem item;
    item.number = number;
    item.kind = kind;
    item.rect = rect;
    item.text = text;
    return item;
}

// The three alignment buttons pass radio group 1; every other icon keeps the default 0.
HostResDialogItem Icon(Int16 number, K kind, HostRect rect, Int16 iconId, Int16 radioGroup = 0)
{
    HostResDialogItem item = Item(number, kind, rect);
    item.iconId = iconId;
    item.radioGroup = radioGroup;
    return item;
}

// A numeric edit or user control kept between the limits.
HostResDialogItem Ranged(Int16 number, K kind, HostRect rect, double minValue, double maxValue, const char* text = "")
{
    // The text sets the starting value inside the limits, for example "7" for the label pen, which
    // must stay between 1 and 255.
    HostResDialogItem item = Item(number, kind, rect, text);
    item.minValue = minValue;
    item.maxValue = maxValue;
    return item;
}

// A user control showing one of the dialog's pictures of `count` values.
HostResDialogItem Picture(Int16 number, HostRect rect, Int16 pictureId, double count)
{
    // The control's values run from 1 to count, so arrow places offers 4 choices and arrow types
    // 12. The picture id goes in iconId, the same field icons use.
    HostResDialogItem item = Ranged(number, K::UserControl, rect, 1, count);
    item.iconId = pictureId;
    return item;
}

HostResDialogItem WithTip(HostResDialogItem item, const char* tip)
{
    // Takes the item by value and returns the copy with the tooltip set, so it can wrap an Item
    // call inline.
    item.tooltip = tip;
    return item;
}

HostResDialog SettingsDialog()
{
    // Separators at y 70, 145 and 195 split the dialog into bands: the label rows from y 8 to 60,
    // the polyline and arrow rows from 78 to 140, the connected length at 158 to 180, and the
    // buttons at 205 to 229. Pens are limited to 1 to 255 and sizes to 0 to 100. The arrow range
    // runs from item 24 to item 29, so any item numbered between them falls inside it.
    return {SettingsDialogId,
            HostDialogKind::Modal,
            "Create Egresspath line...",
            467,
            240,
            false,
            {
                Item(item::Ok, K::Button, {375, 205, 455, 229}, "OK"),
                Item(item::Cancel, K::Button, {285, 205, 365, 229}, "Cancel"),
                Item(item::LabelSeparator, K::Separator, {10, 195, 457, 196}),
                Item(item::LabelTitle, K::StaticText, {10, 10, 80, 28}, "Label:"),
                Item(item::Font, K::PopUp, {85, 8, 250, 30}),
                Item(item::Bold, K::IconPushCheck, {260, 8, 284, 30}, "B"),
                Item(item::Italic, K::IconPushCheck, {286, 8, 310, 30}, "I"),
                Item(item::Underline, K::IconPushCheck, {312, 8, 336, 30}, "A"),
                Icon(item::LabelPenIcon, K::Icon, {10, 40, 30, 60}, LabelPenIconId),
                Ranged(item::LabelPen, K::IntEdit, {35, 38, 75, 60}, 1, 255, "7"),
                Item(item::LabelPenControl, K::UserControl, {80, 38, 110, 60}),
                Icon(item::LabelSizeIcon, K::Icon, {125, 40, 145, 60}, LabelSizeIconId),
                Ranged(item::LabelSize, K::LengthEdit, {150, 38, 220, 60}, 0, 100, "3"),
                Icon(item::AlignLeft, K::IconPushRadio, {260, 38, 284, 60}, AlignLeftIconId, 1),
                Icon(item::AlignMiddle, K::IconPushRadio, {286, 38, 310, 60}, AlignMiddleIconId, 1),
                Icon(item::AlignRight, K::IconPushRadio, {312, 38, 336, 60}, AlignRightIconId, 1),
                Item(item::LineSeparator, K::Separator, {10, 70, 457, 71}),
                Item(item::LineTitle, K::StaticText, {10, 80, 80, 98}, "PolyLine:"),
                Item(item::LineType, K::UserControl, {85, 78, 250, 100}),
                Icon(item::LinePenIcon, K::Icon, {260, 80, 280, 100}, LinePenIconId),
                Ranged(item::LinePen, K::IntEdit, {285, 78, 325, 100}, 1, 255, "1"),
                Item(item::LinePenControl, K::UserControl, {330, 78, 360, 100}),
                Picture(item::ArrowPlaces, {10, 110, 80, 140}, ArrowPlacesPictureId, 4),
                Picture(item::ArrowChoice, {85, 110, 155, 140}, ArrowTypesPictureId, 12),
                Icon(item::ArrowSizeIcon, K::Icon, {165, 115, 185, 135}, ArrowSizeIconId),
                Ranged(item::ArrowSize, K::LengthEdit, {190, 113, 250, 135}, 0, 100, "3"),
                Icon(item::ArrowPenIcon, K::Icon, {260, 115, 280, 135}, ArrowPenIconId),
                Ranged(item::ArrowPen, K::IntEdit, {285, 113, 325, 135}, 1, 255, "1"),
                Item(item::ArrowPenControl, K::UserControl, {330, 113, 360, 135}),
                Icon(item::LayerIcon, K::Icon, {370, 115, 390, 135}, LayerIconId),
                Item(item::Layer, K::UserControl, {395, 113, 457, 135}),
                Item(item::LengthSeparator, K::Separator, {10, 145, 457, 146}),
                Item(item::ConnectedLengthTitle, K::StaticText, {10, 160, 230, 178}, "Set connected egresspath length:"),
                Ranged(item::ConnectedLength, K::LengthEdit, {235, 158, 335, 180}, DG_DBL_MIN, DG_DBL_MAX, "0"),
            }};
}

// Help record DLGH 32545 "DLG_32545_GetInput".
HostResDialog InputDialog()
{
    // OK sits to the right of Cancel, at x 180 and x 90, both 80 wide and below the separator at y
    // 65. The prompt text is left empty here.
    return {InputDialogId,
            HostDialogKind::Modal,
            "Input data...",
            270,
            107,
            false,
            {
                WithTip(Item(inputItem::Ok, K::Button, {180, 75, 260, 99}, "OK"), "Ok"),
                WithTip(Item(inputItem::Cancel, K::Button, {90, 75, 170, 99}, "Cancel"), "Cancel"),
                Item(inputItem::Separator, K::Separator, {10, 65, 260, 66}),
                Item(inputItem::Prompt, K::StaticText, {10, 15, 150, 33}),
                Ranged(inputItem::Value, K::LengthEdit, {155, 13, 260, 35}, DG_DBL_MIN, DG_DBL_MAX, "0"),
            }};
}

// Help record DLGH 32547 "DLG_32547_GetInput".
HostResDialog InfoDialog()
{
    // The message area covers x 15 to 315 and y 10 to 60 and has no text. The check box sits under
    // it, and the buttons sit below the separator at y 90.
    return {InfoDialogId,
            HostDialogKind::Modal,
            "Info...",
            330,
            130,
            false,
            {
                Item(infoItem::Ok, K::Button, {240, 98, 320, 122}, "OK"),
                Item(infoItem::Cancel, K::Button, {150, 98, 230, 122}, "Cancel"),
                Item(infoItem::Message, K::StaticText, {15, 10, 315, 60}),
                Item(infoItem::DoNotShowAgain, K::CheckBox, {15, 65, 315, 83}, "Do not show this message again."),
                Item(infoItem::Separator, K::Separator, {10, 90, 320, 91}),
            }};
}

}  // namespace

const HostResourceModule& AddOnResources()
{
    // Builds the module once, on the first call. The menu list and the prompt list each hold four
    // entries in the same order, with the add-on's name first.
    static const HostResourceModule module{
        {0x51424B31, 0x45475250},
        {
            {32000, {"Egresspath", "Quillbrook: Create Egresspath."}},
            {32500,
             {"Egresspath", "Create Egresspath^32100", "Set connected EP length^32101", "Set EP section height^32102"}},
            {32520,
             {"Egresspath", "Convert a polyline to Egresspath.", "Set connected EP length.", "Set EP section height."}},
        },
        {SettingsDialog(), InputDialog(), InfoDialog()},
    };
    return module;
}
