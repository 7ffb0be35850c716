// Strataflip's resources: its name, menu and prompt, and the "Layer Switch" palette with the
// tooltips of its help record "DLG_32505_Strataflip".
#include "HostAPI/Resources.h"
#include "StrataflipResourceIds.hpp"

namespace {

using Kind = HostItemKind;

// Builds an item that shows an icon and a tooltip and has no text; radioGroup defaults to 0, used
// for plain buttons.
HostResDialogItem IconItem(short number, Kind kind, HostRect rect, Int16 iconId, std::string tooltip,
                           Int16 radioGroup = 0)
{
    HostResDialogItem item;
    item.number = number;
    item.kind = kind;
    item.rect = rect;
    item.iconId = iconId;
    item.tooltip = std::move(tooltip);
    item.radioGroup = radioGroup;
    return item;
}

HostResDialog LayerSwitchPalette()
{
    using namespace strataflip;
    // The list is built by hand since it has neither icon nor tooltip.
    HostResDialogItem list;
    list.number = item::List;
    list.kind = Kind::ListBox;
    list.rect = {5, 25, 155, 145};
    // A palette 160 wide and 150 tall: the two buttons stay in group 0, and the Layers and
    // Combinations radios share group 1 above the list.
    return {PaletteId,
            HostDialogKind::Palette,
            "Layer Switch",
            160,
            150,
            true,
            {
                list,
                IconItem(item::Refresh, Kind::Button, {5, 1, 30, 21}, RefreshIcon, "Refresh layers list"),
                IconItem(item::ChangeLayer, Kind::Button, {35, 1, 68, 21}, ChangeLayerIcon,
                         "Change the layer of seleced items"),
                IconItem(item::LayersRadio, Kind::IconPushRadio, {87, 1, 120, 21}, LayersIcon, "Show layers", 1),
                IconItem(item::CombinationsRadio, Kind::IconPushRadio, {122, 1, 155, 21}, CombinationsIcon,
                         "Show group of layers", 1),
            }};
}

}  // namespace

const HostResourceModule& AddOnResources()
{
    // Built once on the first call as a function-local static; every call returns the same module,
    // whose dialog list holds only the Layer Switch palette.
    static const HostResourceModule module{
        {0x51424B31, 0x5354464C},
        {
            {32000, {"Layer switch and change.", "Quillbrook: Strataflip switch and layer change for seleced items."}},
            {32500, {"Layer Switch^E3^ES^EE^EI^ED^EL^EW^ET^32111"}},
            {32520, {"Show the layer switch palette."}},
        },
        {LayerSwitchPalette()},
    };
    return module;
}
