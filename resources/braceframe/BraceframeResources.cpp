// Braceframe's resources: its name, menu and prompts, its messages and part names, and the
// settings dialog with the truss drawing.
#include "BraceframeResourceIds.hpp"
#include "DG/DGTypes.h"
#include "HostAPI/Resources.h"

namespace {

using Kind = HostItemKind;

// Fills the fields that every item has. Text defaults to empty for items without a label.
HostResDialogItem Item(short number, Kind kind, HostRect rect, std::string text = {})
{
    HostResDialogItem item;
    item.number = number;
    item.kind = kind;
    item.rect = rect;
    item.text = std::move(text);
    return item;
}

// A real edit that takes no value below `minimum`.
HostResDialogItem RealEdit(short number, HostRect rect, double minimum)
{
    // The lower bound is the argument and the upper bound DG_DBL_MAX, so only the minimum limits
    // the edit.
    HostResDialogItem item = Item(number, Kind::RealEdit, rect);
    item.minValue = minimum;
    item.maxValue = DG_DBL_MAX;
    return item;
}

// A real edit without limits.
HostResDialogItem FreeRealEdit(short number, HostRect rect) { return Item(number, Kind::RealEdit, rect); }

HostResDialogItem Picture(short number, HostRect rect, Int16 pictureId)
{
    HostResDialogItem item = Item(number, Kind::Picture, rect);
    // The picture resource to show goes in iconId.
    item.iconId = pictureId;
    return item;
}

// A modal 740 by 500 dialog. Items 4 to 23 carry the numbers of braceframe::item: the edit at x
// 170 is the width and the one at x 250 the height, for both purlins, though for the base purlin
// the height has the lower number.
HostResDialog SettingsDialog()
{
    using namespace braceframe;
    // The sizes take no negative values. The base elevation, item 19, is left without limits.
    const double noLess = 0.0;
    return {SettingsDialogId,
            HostDialogKind::Modal,
            "Create braceframe",
            740,
            500,
            false,
            {
                Item(1, Kind::Button, {640, 460, 730, 485}, "OK"),
                Item(2, Kind::Button, {540, 460, 630, 485}, "Cancel"),
                Item(3, Kind::Separator, {10, 445, 730, 447}),
                Item(4, Kind::CheckBox, {20, 40, 160, 60}, "Mid purlin"),
                RealEdit(5, {170, 40, 240, 60}, noLess),
                RealEdit(6, {250, 40, 320, 60}, noLess),
                Item(7, Kind::CheckBox, {20, 70, 160, 90}, "Strut"),
                RealEdit(8, {170, 70, 240, 90}, noLess),
                RealEdit(9, {250, 70, 320, 90}, noLess),
                RealEdit(10, {330, 70, 400, 90}, noLess),
                Item(11, Kind::CheckBox, {20, 100, 160, 120}, "Post"),
                RealEdit(12, {170, 100, 240, 120}, noLess),
                RealEdit(13, {250, 100, 320, 120}, noLess),
                Item(14, Kind::CheckBox, {20, 130, 160, 150}, "Base purlin"),
                RealEdit(15, {250, 130, 320, 150}, noLess),
                RealEdit(16, {170, 130, 240, 150}, noLess),
                // The post spacing must stay above 0: the smallest value the edit shows.
                RealEdit(17, {480, 400, 550, 420}, MinimumPostSpacing),
                RealEdit(18, {570, 220, 640, 240}, noLess),
                FreeRealEdit(19, {570, 340, 640, 360}),
                Picture(20, {420, 40, 650, 430}, TrussPictureId),
                Item(21, Kind::StaticText, {20, 10, 200, 30}, "Brace data:"),
                Item(22, Kind::UserControl, {60, 180, 160, 200}),
                Item(23, Kind::UserControl, {60, 210, 160, 230}),
                Picture(24, {20, 180, 50, 200}, AttributeIconId),
                Picture(25, {20, 210, 50, 230}, LayerIconId),
            }};
}

}  // namespace

// The module is built once, on the first call, and returned by reference, so every caller shares
// the same object.
const HostResourceModule& AddOnResources()
{
    using namespace braceframe;
    // MessageStringList holds six strings, in the order of the ids 1 to 6 in
    // BraceframeResourceIds.hpp: the two prompts, the not-found message and the three part names.
    static const HostResourceModule module{
        {0x51424B31, 0x42524346},
        {
            {32000, {"Braceframe", "Quillbrook: Create braceframe."}},
            {32500, {"Braceframe^32100"}},
            {32520, {"Create braceframe."}},
            {MessageStringList,
             {"Click for the first point of the poligon...", "Click for the next poligon points...",
              "%s objectc of ArchiCAD is not found. Maybe is not loaded.", "PURLIN", "POST", "STRUT"}},
        },
        {SettingsDialog()},
    };
    return module;
}
