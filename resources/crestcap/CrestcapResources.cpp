// Crestcap's resources: its name, menu and prompt and the ridge tile settings dialog; the messages
// and the info dialog are the roof add-ons' shared ones (resources/roof).
#include "DG/DGTypes.h"
#include "HostAPI/Resources.h"
#include "RoofResources.hpp"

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

}  // namespace

const HostResourceModule& AddOnResources()
{
    static const HostResourceModule resources{
        {0x51424B31, 0x43524553},
        {
            {32000, {"Crestcap", "Quillbrook: Crestcap Objects add-on ..."}},
            {32500, {"Crestcap^32105"}},
            {32520, {"Crestcap objects based on selected roofs."}},
            RoofMessageStrings(),
        },
        {SettingsDialog(), RoofInfoDialog()},
    };
    return resources;
}
