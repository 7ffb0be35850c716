// Openingshift's resources: its name, menu and prompt, the pick prompt and the palette.
#include "DG/DGTypes.h"
#include "HostAPI/Resources.h"
#include "OpeningshiftResourceIds.hpp"

namespace {

using Kind = HostItemKind;

// Sets the icon and the tooltip but no text. The tooltip is taken by value and moved into the
// item.
HostResDialogItem Item(short number, Kind kind, HostRect rect, Int16 iconId, std::string tooltip)
{
    HostResDialogItem item;
    item.number = number;
    item.kind = kind;
    item.rect = rect;
    item.iconId = iconId;
    item.tooltip = std::move(tooltip);
    return item;
}

HostResDialogItem ModeRadio(short number, HostRect rect, Int16 iconId, std::string tooltip)
{
    // Puts the three mode buttons in radio group 1 so they act as one choice. Item 5 is built with
    // Item, so no group is set on it here.
    HostResDialogItem item = Item(number, Kind::IconPushRadio, rect, iconId, std::move(tooltip));
    item.radioGroup = 1;
    return item;
}

HostResDialog Palette()
{
    // The distance edit has icon 0 and cannot go below zero. It sits at x 92 to 152, between the
    // last mode radio, which ends at 90, and the check box, which starts at 155.
    HostResDialogItem distance = Item(1, Kind::LengthEdit, {92, 2, 152, 24}, 0, "Distance to corner");
    distance.minValue = 0.0;
    distance.maxValue = DG_DBL_MAX;
    // The palette is 180 by 24, and every item spans y 2 to 24, which fits that height.
    return {openingshift::PaletteId,
            HostDialogKind::Palette,
            "Place or move windows, doors",
            180,
            24,
            false,
            {
                distance,
                ModeRadio(2, {4, 2, 28, 24}, 32105, "AC default"),
                ModeRadio(3, {32, 2, 60, 24}, 32106, "Align to middle position"),
                ModeRadio(4, {62, 2, 90, 24}, 32107, "Align to closest corner"),
                Item(5, Kind::IconPushCheck, {155, 2, 175, 24}, 32108, "Move existing windows/doors"),
            }};
}

}  // namespace

const HostResourceModule& AddOnResources()
{
    // Builds the module once and returns it by reference. The pick prompt list uses
    // PromptStringList from OpeningshiftResourceIds.hpp.
    static const HostResourceModule module{
        {0x51424B31, 0x4F505348},
        {
            {32000, {"Place or move windows, doors", "Quillbrook: Place or move windows, doors related to connected walls."}},
            {32500, {"Place or move windows, doors^32110"}},
            {32520, {"Place or move windows, doors related to connected walls."}},
            {openingshift::PromptStringList, {"Klikk a mozgatni kívánt ajtón vagy ablakon. [ESC] vége"}},
        },
        {Palette()},
    };
    return module;
}
