// Crestcap's resources: its name, menu and prompt and the ridge tile settings dialog; the messages
// and the info dialog are the roof add-ons' shared ones (resources/roof).
#include "DG/DGTypes.h"
#include "CrestcapResourceIds.hpp"
#include "HostAPI/Resources.h"
#include "RoofResources.hpp"

namespace {

using K = HostItemKind;

using namespace crestcap;

// Places items in one column of 16-pixel rows taken from the item number, so the number alone
// fixes the position. For example, item 4 gets row 3 and the rect {10, 58, 290, 74}.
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

// Places the item the same way as Item and adds the icon or picture resource it shows.
HostResDialogItem Icon(Int16 number, K kind, Int16 iconId)
{
    HostResDialogItem item = Item(number, kind);
    item.iconId = iconId;
    return item;
}

// Builds a length edit that starts at "0". The caller sets the lower bound and the upper bound is
// the largest double, so only the minimum limits input.
HostResDialogItem Length(Int16 number, double minimum)
{
    HostResDialogItem item = Item(number, K::LengthEdit, "0");
    item.minValue = minimum;
    item.maxValue = DG_DBL_MAX;
    return item;
}

// Each rectangle comes from the item number, so renumbering an item moves it on screen. The last
// item, 14, gets row 13 and ends at y 234, inside the 240 height. The tile length must be at least
// 0.05, while the distance may be zero.
HostResDialog SettingsDialog()
{
    return {SettingsDialogId,
            HostDialogKind::Modal,
            "Crestcap...",
            600,
            240,
            false,
            {Item(item::Ok, K::Button, "OK"), Item(item::Cancel, K::Button, "Cancel"), Item(item::Separator, K::Separator),
             Item(item::PositionTitle, K::StaticText, "Ridge tile position:"),
             Icon(item::PositionPicture, K::Picture, PositionPictureId), Icon(item::LayerIcon, K::Icon, LayerIconId),
             Item(item::Layer, K::UserControl), Item(item::SettingsButton, K::Button, "Ridge tile setting..."),
             Item(item::DistanceTitle, K::StaticText, "Distance (A):"), Length(item::Distance, 0.0),
             Item(item::TileLengthTitle, K::StaticText, "Tile length:"), Length(item::TileLength, 0.05),
             Icon(item::MaterialIcon, K::Icon, MaterialIconId), Item(item::Material, K::UserControl)}};
}

}  // namespace

// Builds the module on the first call and returns the same static instance after that, so callers
// may keep the reference. Only the settings dialog belongs to Crestcap; the message list and the
// info dialog come from the shared roof builders.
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
