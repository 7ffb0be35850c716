// Egresspath's resources: its name, menu and prompts, the settings dialog "Create Egresspath
// line...", the input dialog "Input data..." and the info dialog "Info...".
#include "DG/DGTypes.h"
#include "HostAPI/Resources.h"

namespace {

using K = HostItemKind;

// Icons and pictures of the settings dialog.
constexpr Int16 LabelPenIcon = 32501;
constexpr Int16 LayerIcon = 32502;
constexpr Int16 AlignLeftIcon = 32503;
constexpr Int16 AlignMiddleIcon = 32504;
constexpr Int16 AlignRightIcon = 32505;
constexpr Int16 LabelSizeIcon = 32506;
constexpr Int16 ArrowPlacesPicture = 32507;
constexpr Int16 ArrowTypesPicture = 32508;
constexpr Int16 ArrowPenIcon = 32509;
constexpr Int16 ArrowSizeIcon = 32510;
constexpr Int16 LinePenIcon = 32511;

HostResDialogItem Item(Int16 number, K kind, HostRect rect, const char* text = "")
{
    HostResDialogItem item;
    item.number = number;
    item.kind = kind;
    item.rect = rect;
    item.text = text;
    return item;
}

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
    HostResDialogItem item = Item(number, kind, rect, text);
    item.minValue = minValue;
    item.maxValue = maxValue;
    return item;
}

// A user control showing one of the dialog's pictures of `count` values.
HostResDialogItem Picture(Int16 number, HostRect rect, Int16 pictureId, double count)
{
    HostResDialogItem item = Ranged(number, K::UserControl, rect, 1, count);
    item.iconId = pictureId;
    return item;
}

HostResDialogItem WithTip(HostResDialogItem item, const char* tip)
{
    item.tooltip = tip;
    return item;
}

HostResDialog SettingsDialog()
{
    return {32540,
            HostDialogKind::Modal,
            "Create Egresspath line...",
            467,
            240,
            false,
            {
                Item(1, K::Button, {375, 205, 455, 229}, "OK"),
                Item(2, K::Button, {285, 205, 365, 229}, "Cancel"),
                Item(3, K::Separator, {10, 195, 457, 196}),
                Item(4, K::StaticText, {10, 10, 80, 28}, "Label:"),
                Item(5, K::PopUp, {85, 8, 250, 30}),
                Item(6, K::IconPushCheck, {260, 8, 284, 30}, "B"),
                Item(7, K::IconPushCheck, {286, 8, 310, 30}, "I"),
                Item(8, K::IconPushCheck, {312, 8, 336, 30}, "A"),
                Icon(9, K::Icon, {10, 40, 30, 60}, LabelPenIcon),
                Ranged(10, K::IntEdit, {35, 38, 75, 60}, 1, 255, "7"),
                Item(11, K::UserControl, {80, 38, 110, 60}),
                Icon(12, K::Icon, {125, 40, 145, 60}, LabelSizeIcon),
                Ranged(13, K::LengthEdit, {150, 38, 220, 60}, 0, 100, "3"),
                Icon(14, K::IconPushRadio, {260, 38, 284, 60}, AlignLeftIcon, 1),
                Icon(15, K::IconPushRadio, {286, 38, 310, 60}, AlignMiddleIcon, 1),
                Icon(16, K::IconPushRadio, {312, 38, 336, 60}, AlignRightIcon, 1),
                Item(17, K::Separator, {10, 70, 457, 71}),
                Item(18, K::StaticText, {10, 80, 80, 98}, "PolyLine:"),
                Item(19, K::UserControl, {85, 78, 250, 100}),
                Icon(20, K::Icon, {260, 80, 280, 100}, LinePenIcon),
                Ranged(21, K::IntEdit, {285, 78, 325, 100}, 1, 255, "1"),
                Item(22, K::UserControl, {330, 78, 360, 100}),
                Picture(23, {10, 110, 80, 140}, ArrowPlacesPicture, 4),
                Picture(24, {85, 110, 155, 140}, ArrowTypesPicture, 12),
                Icon(25, K::Icon, {165, 115, 185, 135}, ArrowSizeIcon),
                Ranged(26, K::LengthEdit, {190, 113, 250, 135}, 0, 100, "3"),
                Icon(27, K::Icon, {260, 115, 280, 135}, ArrowPenIcon),
                Ranged(28, K::IntEdit, {285, 113, 325, 135}, 1, 255, "1"),
                Item(29, K::UserControl, {330, 113, 360, 135}),
                Icon(30, K::Icon, {370, 115, 390, 135}, LayerIcon),
                Item(31, K::UserControl, {395, 113, 457, 135}),
                Item(32, K::Separator, {10, 145, 457, 146}),
                Item(33, K::StaticText, {10, 160, 230, 178}, "Set connected egresspath length:"),
                Ranged(34, K::LengthEdit, {235, 158, 335, 180}, DG_DBL_MIN, DG_DBL_MAX, "0"),
            }};
}

// Help record DLGH 32545 "DLG_32545_GetInput".
HostResDialog InputDialog()
{
    return {32545,
            HostDialogKind::Modal,
            "Input data...",
            270,
            107,
            false,
            {
                WithTip(Item(1, K::Button, {180, 75, 260, 99}, "OK"), "Ok"),
                WithTip(Item(2, K::Button, {90, 75, 170, 99}, "Cancel"), "Cancel"),
                Item(3, K::Separator, {10, 65, 260, 66}),
                Item(4, K::StaticText, {10, 15, 150, 33}),
                Ranged(5, K::LengthEdit, {155, 13, 260, 35}, DG_DBL_MIN, DG_DBL_MAX, "0"),
            }};
}

// Help record DLGH 32547 "DLG_32547_GetInput".
HostResDialog InfoDialog()
{
    return {32547,
            HostDialogKind::Modal,
            "Info...",
            330,
            130,
            false,
            {
                Item(1, K::Button, {240, 98, 320, 122}, "OK"),
                Item(2, K::Button, {150, 98, 230, 122}, "Cancel"),
                Item(3, K::StaticText, {15, 10, 315, 60}),
                Item(4, K::CheckBox, {15, 65, 315, 83}, "Do not show this message again."),
                Item(5, K::Separator, {10, 90, 320, 91}),
            }};
}

}  // namespace

const HostResourceModule& AddOnResources()
{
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
