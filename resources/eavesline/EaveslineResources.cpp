// Eavesline's resources: its name, menu and prompts and the gutter and downspout settings dialogs
// of both library editions; the messages and the info dialog are the roof add-ons' shared ones
// (resources/roof).
#include "DG/DGTypes.h"
#include "HostAPI/Resources.h"
#include "RoofResources.hpp"

namespace {

using K = HostItemKind;

// Icons and pictures of the dialogs.
constexpr Int16 LayerIcon = 32102;
constexpr Int16 GutterPicture = 32111;
constexpr Int16 DownspoutPicture = 32104;
constexpr Int16 ReferenceEdgeIcons = 32150;  // upper, lower
constexpr Int16 GutterProfileIcons = 32130;
constexpr Int16 HangerIcons = 32140;         // no hanger, then one per hanger profile
constexpr Int16 DownspoutProfileIcons = 32160;

constexpr double SizeMinimum = 0.05;

// Items are laid out in two columns of rows.
HostResDialogItem Item(Int16 number, K kind, const char* text = "")
{
    HostResDialogItem item;
    item.number = number;
    item.kind = kind;
    const Int32 column = number <= 20 ? 0 : 300;
    const Int32 row = (number - 1) % 20;
    item.rect = {10 + column, 10 + 20 * row, 290 + column, 28 + 20 * row};
    item.text = text;
    return item;
}

HostResDialogItem Icon(Int16 number, K kind, Int16 iconId, Int16 radioGroup = 0)
{
    HostResDialogItem item = Item(number, kind);
    item.iconId = iconId;
    item.radioGroup = radioGroup;
    return item;
}

// A length edit; sizes and hanger distances keep at least 0.05, positions have no bounds.
HostResDialogItem Length(Int16 number, bool isSize)
{
    HostResDialogItem item = Item(number, K::LengthEdit, "0");
    if (isSize) {
        item.minValue = SizeMinimum;
        item.maxValue = DG_DBL_MAX;
    }
    return item;
}

void AddRadios(std::vector<HostResDialogItem>& items, Int16 first, Int16 count, Int16 firstIcon, Int16 group)
{
    for (Int16 i = 0; i < count; ++i)
        items.push_back(Icon(first + i, K::IconPushRadio, firstIcon + i, group));
}

// Items 1 to 16 of both gutter dialogs.
std::vector<HostResDialogItem> GutterCommonItems()
{
    std::vector<HostResDialogItem> items = {
        Item(1, K::Button, "OK"),
        Item(2, K::Button, "Cancel"),
        Item(3, K::Separator),
        Item(4, K::StaticText, "Set gutter position:"),
        Icon(5, K::Picture, GutterPicture),
        Item(6, K::StaticText, "Horisontal position(A):"),
        Length(7, false),
        Item(8, K::StaticText, "Vertical position(B):"),
        Length(9, false),
        Icon(10, K::Icon, LayerIcon),
        Item(11, K::UserControl),
        Item(12, K::Button, "Gutter setting..."),
        Item(13, K::StaticText, "Select reference edge:"),
    };
    AddRadios(items, 14, 2, ReferenceEdgeIcons, 3);
    items.push_back(Item(16, K::StaticText, "Gutter data:"));
    return items;
}

HostResDialog GutterDialog(Int16 id, std::vector<HostResDialogItem> items)
{
    return {id, HostDialogKind::Modal, "Place gutter...", 600, 430, false, std::move(items)};
}

HostResDialog GutterDialogInt()
{
    std::vector<HostResDialogItem> items = GutterCommonItems();
    AddRadios(items, 17, 3, GutterProfileIcons, 1);
    for (HostResDialogItem item :
         {Item(20, K::StaticText, "Radius:"), Length(21, true), Item(22, K::StaticText, "Width:"), Length(23, true),
          Item(24, K::StaticText, "Height:"), Length(25, true), Item(26, K::StaticText, "Material:"),
          Item(27, K::UserControl), Item(28, K::StaticText, "Hanger data:")})
        items.push_back(item);
    AddRadios(items, 29, 7, HangerIcons, 2);
    for (HostResDialogItem item :
         {Item(36, K::StaticText, "Distance between them:"), Length(37, true), Item(38, K::StaticText, "Starting distance:"),
          Length(39, true), Item(40, K::StaticText, "Material:"), Item(41, K::UserControl)})
        items.push_back(item);
    return GutterDialog(32545, std::move(items));
}

HostResDialog GutterDialogUs()
{
    std::vector<HostResDialogItem> items = GutterCommonItems();
    for (HostResDialogItem item :
         {Item(17, K::PopUp), Item(18, K::StaticText, "Radius:"), Length(19, true), Item(20, K::StaticText, "Width:"),
          Length(21, true), Item(22, K::StaticText, "Height:"), Length(23, true), Item(24, K::StaticText, "Material:"),
          Item(25, K::UserControl), Item(26, K::StaticText, "Hanger data:")})
        items.push_back(item);
    AddRadios(items, 27, 5, HangerIcons, 2);
    for (HostResDialogItem item :
         {Item(32, K::StaticText, "Distance between them:"), Length(33, true), Item(34, K::StaticText, "Starting distance:"),
          Length(35, true), Item(36, K::StaticText, "Material:"), Item(37, K::UserControl),
          Item(38, K::StaticText, "Profile:")})
        items.push_back(item);
    return GutterDialog(32548, std::move(items));
}

// Items 1 to 13 of both downspout dialogs.
std::vector<HostResDialogItem> DownspoutCommonItems()
{
    return {
        Item(1, K::Button, "OK"),
        Item(2, K::Button, "Cancel"),
        Item(3, K::Separator),
        Item(4, K::StaticText, "Downspout position:"),
        Icon(5, K::Picture, DownspoutPicture),
        Item(6, K::StaticText, "Level (A):"),
        Length(7, false),
        Item(8, K::StaticText, "Distance (B):"),
        Length(9, false),
        Icon(10, K::Icon, LayerIcon),
        Item(11, K::UserControl),
        Item(12, K::Button, "Drain setting..."),
        Item(13, K::StaticText, "Profile:"),
    };
}

// The size and hanger items of a downspout dialog from `first` on ("Diameter:" to the hanger's
// material, then "Drain data:").
void AddDownspoutData(std::vector<HostResDialogItem>& items, Int16 first)
{
    Int16 n = first;
    for (const char* label : {"Diameter:", "Width:", "Height:"}) {
        items.push_back(Item(n++, K::StaticText, label));
        items.push_back(Length(n++, true));
    }
    items.push_back(Item(n++, K::StaticText, "Material:"));
    items.push_back(Item(n++, K::UserControl));
    items.push_back(Item(n++, K::StaticText, "Hanger data:"));
    items.push_back(Item(n++, K::CheckBox, "Create hanger"));
    for (const char* label : {"Distance between them:", "Starting distance:"}) {
        items.push_back(Item(n++, K::StaticText, label));
        items.push_back(Length(n++, true));
    }
    items.push_back(Item(n++, K::StaticText, "Material:"));
    items.push_back(Item(n++, K::UserControl));
    items.push_back(Item(n, K::StaticText, "Drain data:"));
}

HostResDialog DownspoutDialog(Int16 id, std::vector<HostResDialogItem> items)
{
    return {id, HostDialogKind::Modal, "Place downspout...", 600, 430, false, std::move(items)};
}

HostResDialog DownspoutDialogInt()
{
    std::vector<HostResDialogItem> items = DownspoutCommonItems();
    AddRadios(items, 14, 3, DownspoutProfileIcons, 1);
    AddDownspoutData(items, 17);
    return DownspoutDialog(32546, std::move(items));
}

HostResDialog DownspoutDialogUs()
{
    std::vector<HostResDialogItem> items = DownspoutCommonItems();
    items.push_back(Item(14, K::PopUp));
    AddDownspoutData(items, 15);
    return DownspoutDialog(32549, std::move(items));
}

}  // namespace

const HostResourceModule& AddOnResources()
{
    static const HostResourceModule resources{
        {0x51424B31, 0x45415645},
        {
            {32000, {"Place Gutter and Downspout Objects", "Quillbrook: Places Gutter and Downspout ArchiCAD Objects add-on ..."}},
            {32500, {"Place Gutter, Downspout", "Place Gutter^32100", "Place Downspout^32101"}},
            {32520, {"Place Gutter and Downspout based on selected roofs.", "Place Gutter.", "Place Downspout."}},
            RoofMessageStrings(),
        },
        {GutterDialogInt(), DownspoutDialogInt(), RoofInfoDialog(), GutterDialogUs(), DownspoutDialogUs()},
    };
    return resources;
}
