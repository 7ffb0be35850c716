// Roomtag's resources: its name, menu and prompt, its identity record and the settings dialog.
#include "DG/DGTypes.h"
#include "HostAPI/Resources.h"
#include "RoomtagResourceIds.hpp"

namespace {

using Kind = HostItemKind;

// Builds an item from its number, kind, rectangle, text and tooltip; every other field keeps the
// default of HostResDialogItem. Text and tooltip are taken by value and moved in.
HostResDialogItem Item(short number, Kind kind, HostRect rect, std::string text = {}, std::string tooltip = {})
{
    HostResDialogItem item;
    item.number = number;
    item.kind = kind;
    item.rect = rect;
    item.text = std::move(text);
    item.tooltip = std::move(tooltip);
    return item;
}

// An icon item has no text or tooltip, only the icon id set on top of the base item.
HostResDialogItem Icon(short number, HostRect rect, Int16 iconId)
{
    HostResDialogItem item = Item(number, Kind::Icon, rect);
    item.iconId = iconId;
    return item;
}

// A pen number, 1 to 255.
HostResDialogItem PenEdit(short number, HostRect rect, std::string tooltip)
{
    // The starting text "1" is the lowest allowed pen, so the edit opens inside its 1 to 255
    // range.
    HostResDialogItem item = Item(number, Kind::IntEdit, rect, "1", std::move(tooltip));
    item.minValue = 1;
    item.maxValue = 255;
    return item;
}

// A text size, 0 to 100.
HostResDialogItem SizeEdit(short number, HostRect rect)
{
    // The starting text "0" is the lowest allowed size, inside the 0 to 100 range set below.
    HostResDialogItem item = Item(number, Kind::LengthEdit, rect, "0", "Font size");
    item.minValue = 0;
    item.maxValue = 100;
    return item;
}

// A check box shown as a push button.
HostResDialogItem StyleButton(short number, HostRect rect, std::string text, std::string tooltip)
{
    return Item(number, Kind::IconPushCheck, rect, std::move(text), std::move(tooltip));
}

// Every alignment radio is put in radio group 1, so the three built in SettingsDialog (items 25 to
// 27) form one group; the text is left empty and the icon shows the choice.
HostResDialogItem AlignRadio(short number, HostRect rect, Int16 iconId, std::string tooltip)
{
    HostResDialogItem item = Item(number, Kind::IconPushRadio, rect, {}, std::move(tooltip));
    item.iconId = iconId;
    item.radioGroup = 1;
    return item;
}

// One row of a text's settings (numbers or names) from its show check box on, at height top.
std::vector<HostResDialogItem> TextRow(short first, Int32 top, std::string show, std::string penTip)
{
    // Each row is 20 units tall and takes nine item numbers, first to first + 8: TextRow(4, 10,
    // ...) gives items 4 to 12 spanning y 10 to 30, and TextRow(14, 48, ...) gives items 14 to 22
    // spanning y 48 to 68. Columns run left to right from x 10 to x 430.
    const Int32 bottom = top + 20;
    // The user control at first + 3 gets the same tooltip as the pen edit beside it.
    return {
        Item(first, Kind::CheckBox, {10, top, 160, bottom}, std::move(show)),
        Icon(static_cast<short>(first + 1), {165, top, 185, bottom}, roomtag::PenIconId),
        PenEdit(static_cast<short>(first + 2), {190, top, 230, bottom}, penTip),
        Item(static_cast<short>(first + 3), Kind::UserControl, {235, top, 265, bottom}, {}, penTip),
        Icon(static_cast<short>(first + 4), {275, top, 295, bottom}, roomtag::SizeIconId),
        SizeEdit(static_cast<short>(first + 5), {300, top, 350, bottom}),
        StyleButton(static_cast<short>(first + 6), {360, top, 380, bottom}, "B", "Bolt"),
        StyleButton(static_cast<short>(first + 7), {385, top, 405, bottom}, "I", "Italic"),
        StyleButton(static_cast<short>(first + 8), {410, top, 430, bottom}, "A", "Underline"),
    };
}

HostResDialog SettingsDialog()
{
    // The dialog is 465 wide and 200 tall and starts with no items; they are appended below
    // through the reference to its item list.
    HostResDialog dialog{roomtag::SettingsDialogId, HostDialogKind::Modal, "Show Zone data...", 465, 200, false, {}};
    std::vector<HostResDialogItem>& items = dialog.items;
    // OK and Cancel are items 1 and 2, placed along the bottom edge at y 168 to 192.
    items.push_back(Item(1, Kind::Button, {365, 168, 455, 192}, "OK", "Show Zone data"));
    items.push_back(Item(2, Kind::Button, {275, 168, 355, 192}, "Cancel", "Cancel"));
    items.push_back(Item(3, Kind::Separator, {10, 38, 455, 40}));
    // The room number row fills items 4 to 12 between separators 3 and 13, so the numbering stays
    // unbroken; the items are moved out of the temporary vector.
    for (HostResDialogItem& item : TextRow(4, 10, "Show room numbers", "Color of zone no."))
        items.push_back(std::move(item));
    items.push_back(Item(13, Kind::Separator, {10, 76, 455, 78}));
    // The room name row fills items 14 to 22, ending before separator 23.
    for (HostResDialogItem& item : TextRow(14, 48, "Show room names", "Color of zone name"))
        items.push_back(std::move(item));
    items.push_back(Item(23, Kind::Separator, {10, 160, 455, 162}));
    // The font pop-up is given no entries in the resource.
    items.push_back(Item(24, Kind::PopUp, {55, 86, 235, 106}, {}, "Font"));
    items.push_back(AlignRadio(25, {250, 86, 274, 106}, roomtag::AlignLeftIconId, "Left"));
    items.push_back(AlignRadio(26, {278, 86, 302, 106}, roomtag::AlignMiddleIconId, "Middle"));
    items.push_back(AlignRadio(27, {306, 86, 330, 106}, roomtag::AlignRightIconId, "Right"));
    items.push_back(Icon(28, {345, 86, 365, 106}, roomtag::LayerIconId));
    items.push_back(Item(29, Kind::UserControl, {370, 86, 455, 106}, {}, "Layer"));
    // The "Font:" label is item 30 though it sits left of the pop-up, item 24: numbers follow push
    // order, not screen order.
    items.push_back(Item(30, Kind::StaticText, {10, 86, 50, 106}, "Font:"));
    items.push_back(Item(31, Kind::CheckBox, {10, 116, 300, 136}, "Auto create/update zone labels",
                         "Auto create/update zone labels"));
    return dialog;
}

}  // namespace

const HostResourceModule& AddOnResources()
{
    // A function-local static, built once on the first call; every call returns the same module.
    // It holds the identity pair, the string lists 32000, 32500 and 32520, and a single dialog,
    // the settings dialog.
    static const HostResourceModule module{
        {0x51424B31, 0x524D5447},
        {
            {32000, {"Show room names/numbers", "Quillbrook: Shows room names/numbers in section windows."}},
            {32500, {"Roomtag^32100^D2^ES"}},
            {32520, {"Show Roomtags in section windows"}},
        },
        {SettingsDialog()},
    };
    return module;
}
