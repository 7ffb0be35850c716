/*
 * Builds the add-on's resource module: the strings and the descriptions of every dialog, palette
 * and tab page the add-on opens. The helpers compose item descriptions. Item gives each item a
 * default position stacked by its number, Limits adds a value range, and Radio puts an item into
 * the shared radio group. The module is a function-local static, so it is built on the first call
 * and every call returns the same object. Item numbers here are the ones the dialog code
 * addresses; for example, the palette's items 1 to 4 are its list, button and two radio items.
 */
#include "DG/DGTypes.h"
#include "TestAddOn.hpp"

namespace dialogaddon {
namespace {

// A rect whose Width() is zero, the default {} included, is replaced by a 140 by 20 row placed 24
// per item number. For example, number 3 gives {10, 82, 150, 102}.
HostResDialogItem Item(short number, HostItemKind kind, std::string text = {}, HostRect rect = {})
{
    HostResDialogItem item;
    item.number = number;
    item.kind = kind;
    item.text = std::move(text);
    item.rect = rect.Width() == 0 ? HostRect{10, 10 + 24 * number, 150, 30 + 24 * number} : rect;
    return item;
}

// Takes the item by value and returns the changed copy, so it can wrap an Item(...) call inline.
HostResDialogItem Limits(HostResDialogItem item, double minimum, double maximum)
{
    item.minValue = minimum;
    item.maxValue = maximum;
    return item;
}

// Every radio item is put in group 1, so within one dialog all radio items form a single group;
// the default rect is used.
HostResDialogItem Radio(short number, HostItemKind kind, std::string text, Int16 icon)
{
    HostResDialogItem item = Item(number, kind, std::move(text));
    item.radioGroup = 1;
    item.iconId = icon;
    return item;
}

HostResDialog Settings()
{
    using K = HostItemKind;
    return {SettingsDialogId,
            HostDialogKind::Modal,
            "Test Settings",
            300,
            220,
            false,
            {Item(1, K::Button, "OK"), Item(2, K::Button, "Cancel"), Item(3, K::CheckBox, "Show size"),
             Limits(Item(4, K::LengthEdit), 0.0, 100.0), Item(5, K::PopUp), Limits(Item(6, K::UserControl), 1, 255),
             Limits(Item(7, K::IntEdit), 1, 255), Item(8, K::StaticText, "Pen:")}};
}

HostResDialog NameCheck()
{
    using K = HostItemKind;
    // Built apart so the 255 character limit can be set before it joins the list.
    HostResDialogItem name = Item(7, K::TextEdit);
    name.maxLength = 255;
    return {NameDialogId,
            HostDialogKind::Modal,
            "Name Check",
            583,
            173,
            false,
            {Item(1, K::Button, "Ok"), Item(2, K::Button, "Cancel Import"),
             Item(3, K::StaticText, "An object with the same name already exists!"),
             Radio(4, K::RadioButton, "Overwrite", 0), Radio(5, K::RadioButton, "Rename", 0),
             Item(6, K::StaticText, "Object name"), name, Item(8, K::Button, "Modify to unique")}};
}

HostResDialog Palette()
{
    using K = HostItemKind;
    // Given an explicit rect because a zero width would replace it with the stacked default.
    HostResDialogItem refresh = Item(2, K::Button, "", {5, 1, 30, 21});
    refresh.iconId = 32105;
    refresh.tooltip = "Refresh the list";
    return {PaletteId,
            HostDialogKind::Palette,
            "Layer Switch",
            160,
            150,
            true,
            {Item(1, K::ListBox, "", {5, 25, 155, 145}), refresh,
             Radio(3, K::IconPushRadio, "", 32107), Radio(4, K::IconPushRadio, "", 32108)}};
}

}  // namespace
}  // namespace dialogaddon

const HostResourceModule& AddOnResources()
{
    using namespace dialogaddon;
    using K = HostItemKind;
    // Static: built once on the first call; later calls return the same module.
    static const HostResourceModule module{
        {0x51424B31, 0x00000002},
        {
            {32000, {"Dialog Test Add-On", "Shows the host's dialogs."}},
            {MenuId, {"Dialog Tests", "Settings...", "Name Check...", "Roll-down...", "Palette"}},
            {32520, {"Dialog tests", "Settings", "Name check", "Roll-down dialog", "Shows the palette"}},
        },
        {
            Settings(),
            NameCheck(),
            Palette(),
            {OptionsPageId,
             HostDialogKind::TabPage,
             "Options Resource",
             300,
             200,
             false,
             {Item(1, K::CheckBox, "Weld vertices"), Limits(Item(2, K::RealEdit, "0.5"), 0.001, DG_DBL_MAX)}},
            {AboutPageId,
             HostDialogKind::TabPage,
             "About Resource",
             300,
             200,
             false,
             {Item(1, K::StaticText), Item(2, K::Button, "Web page")}},
            {ItemsPageId,
             HostDialogKind::TabPage,
             "Items",
             300,
             300,
             false,
             {Item(1, K::MultiSelTreeView, "", {10, 10, 290, 250}), Item(2, K::CheckBox, "Import")}},
        },
    };
    return module;
}
