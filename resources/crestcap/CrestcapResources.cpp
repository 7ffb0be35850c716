// Crestcap's resources: its name, menu and prompt, its messages (string list 32522, laid out as
// Eavesline's), the ridge tile settings dialog and the info dialog.
#include "DG/DGTypes.h"
#include "HostAPI/Resources.h"

namespace {

using K = HostItemKind;

constexpr Int16 LayerIcon = 32102;
constexpr Int16 PositionPicture = 32180;
constexpr Int16 MaterialIcon = 32181;

HostResDialogItem Item(Int16 number, K kind, const char* text = "")
{
    HostResDialogItem item;
    item.number = number;
    item.kind = kind;
    const Int32 row = number - 1;
    item.rect = {10, 10 + 16 * row, 290, 26 + 16 * row};
    item.text = text;
    return item;
}

HostResDialogItem Icon(Int16 number, K kind, Int16 iconId)
{
    HostResDialogItem item = Item(number, kind);
    item.iconId = iconId;
    return item;
}

HostResDialogItem Length(Int16 number, double minimum)
{
    HostResDialogItem item = Item(number, K::LengthEdit, "0");
    item.minValue = minimum;
    item.maxValue = DG_DBL_MAX;
    return item;
}

HostResDialog SettingsDialog()
{
    return {32561,
            HostDialogKind::Modal,
            "Crestcap...",
            600,
            240,
            false,
            {Item(1, K::Button, "OK"), Item(2, K::Button, "Cancel"), Item(3, K::Separator),
             Item(4, K::StaticText, "Ridge tile position:"), Icon(5, K::Picture, PositionPicture),
             Icon(6, K::Icon, LayerIcon), Item(7, K::UserControl), Item(8, K::Button, "Ridge tile setting..."),
             Item(9, K::StaticText, "Distance (A):"), Length(10, 0.0), Item(11, K::StaticText, "Tile length:"),
             Length(12, 0.05), Icon(13, K::Icon, MaterialIcon), Item(14, K::UserControl)}};
}

HostResDialog InfoDialog()
{
    HostResDialogItem message = Item(2, K::StaticText);
    message.rect = {15, 15, 315, 65};
    return {32547,
            HostDialogKind::Modal,
            "Info...",
            330,
            130,
            false,
            {Item(1, K::Button, "OK"), message, Item(3, K::CheckBox, "Do not show this message again."),
             Item(4, K::Separator)}};
}

}  // namespace

const HostResourceModule& AddOnResources()
{
    static const HostResourceModule resources{
        {0x51424B31, 0x43524553},
        {
            {32000, {"Crestcap", "Quillbrook: Crestcap Objects add-on ..."}},
            {32500, {"Crestcap^32105"}},
            {32520, {"Crestcap objects based on selected roofs."}},
            {32522,
             {"", "", "", "", "The edge of the roof has to be horisontal!",
              "Please select horizontal roof edges! /[ESC]=Cancel/", "", "Not proper roof edge!",
              "Select a gutter and click where you want to place the downspout! Repeat these steps to create more "
              "downspout. /[ESC]=Cancel/",
              "Error during the downspout creation!", "", "Please select a gutter for downspout! /[ESC]=Cancel/",
              "%s object of ArchiCAD is not found. Maybe is not loaded. Try to locate them by using the Find Objects "
              "menu.",
              "GUTTER", "DOWNSPOUT COMPLEX", "", "", "", "", "RIDGETILE", "Please select a roof edges! /[ESC]=Cancel/"}},
        },
        {SettingsDialog(), InfoDialog()},
    };
    return resources;
}
