// Eavesline's resources: its name, menu and prompts and the gutter and downspout settings dialogs
// of both library editions; the messages and the info dialog are the roof add-ons' shared ones
// (resources/roof).
#include "DG/DGTypes.h"
#include "EaveslineResourceIds.hpp"
#include "HostAPI/Resources.h"
#include "RoofResources.hpp"

namespace {

using K = HostItemKind;

using namespace eavesline;

// The lower limit of every edit that Length builds with isSize set.
constexpr double SizeMinimum = 0.05;

// Items are laid out in two columns of rows.
HostResDialogItem Item(Int16 number, K kind, const char* text = "")
{
    HostResDialogItem item;
    item.number = number;
    item.kind = kind;
    // Numbers 1 to 20 go in the left column, and higher numbers are shifted 300 pixels right. Rows
    // restart in the right column: item 23 gets row 2 and the rect {310, 50, 590, 68}, while item
    // 7 gets row 6 and the rect {10, 130, 290, 148}.
    const Int32 column = number <= 20 ? 0 : 300;
    const Int32 row = (number - 1) % 20;
    item.rect = {10 + column, 10 + 20 * row, 290 + column, 28 + 20 * row};
    item.text = text;
    return item;
}

// radioGroup defaults to 0 for plain icons and pictures; only AddRadios passes a group.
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
    // Position edits keep whatever limits the item has by default.
    HostResDialogItem item = Item(number, K::LengthEdit, "0");
    if (isSize) {
        item.minValue = SizeMinimum;
        item.maxValue = DG_DBL_MAX;
    }
    return item;
}

// Adds count push radios in one group, with consecutive item numbers and consecutive icon ids. For
// example, the international hangers start at item 29 and icon 32140 and take 7 radios, items 29
// to 35, so the hanger distance title follows at 36.
void AddRadios(std::vector<HostResDialogItem>& items, Int16 first, Int16 count, Int16 firstIcon, Int16 group)
{
    for (Int16 i = 0; i < count; ++i)
        items.push_back(Icon(first + i, K::IconPushRadio, firstIcon + i, group));
}

// Items 1 to 16 of both gutter dialogs.
std::vector<HostResDialogItem> GutterCommonItems()
{
    // The reference edge radios, items 14 and 15, use group 3. The profile radios use group 1 and
    // the hanger radios group 2, so the three radio sets stay separate.
    std::vector<HostResDialogItem> items = {
        Item(item::Ok, K::Button, "OK"),
        Item(item::Cancel, K::Button, "Cancel"),
        Item(item::Separator, K::Separator),
        Item(item::PositionTitle, K::StaticText, "Set gutter position:"),
        Icon(item::Picture, K::Picture, GutterPictureId),
        Item(item::PositionATitle, K::StaticText, "Horisontal position(A):"),
        Length(item::PositionA, false),
        Item(item::PositionBTitle, K::StaticText, "Vertical position(B):"),
        Length(item::PositionB, false),
        Icon(item::LayerIcon, K::Icon, LayerIconId),
        Item(item::Layer, K::UserControl),
        Item(item::SettingsButton, K::Button, "Gutter setting..."),
        Item(item::ChoiceTitle, K::StaticText, "Select reference edge:"),
    };
    AddRadios(items, gutterItem::UpperEdge, 2, ReferenceEdgeIconsId, 3);
    items.push_back(Item(gutterItem::DataTitle, K::StaticText, "Gutter data:"));
    return items;
}

HostResDialog GutterDialog(Int16 id, std::vector<HostResDialogItem> items)
{
    // Both gutter editions share the title and the 600 by 430 size. That width holds the two
    // columns Item lays out, at x 10 to 290 and x 310 to 590.
    return {id, HostDialogKind::Modal, "Place gutter...", 600, 430, false, std::move(items)};
}

// The size and hanger items of a gutter dialog, from "Radius:" to the hanger's material.
template <class Items>
void AddGutterData(std::vector<HostResDialogItem>& items)
{
    using I = Items;
    // Copies each item out of the initializer list in turn. The hanger radios go between the
    // hanger title and the distance rows, so the vector follows the item numbers.
    for (HostResDialogItem item :
         {Item(I::RadiusTitle, K::StaticText, "Radius:"), Length(I::Radius, true),
          Item(I::WidthTitle, K::StaticText, "Width:"), Length(I::Width, true),
          Item(I::HeightTitle, K::StaticText, "Height:"), Length(I::Height, true),
          Item(I::MaterialTitle, K::StaticText, "Material:"), Item(I::Material, K::UserControl),
          Item(I::HangerTitle, K::StaticText, "Hanger data:")})
        items.push_back(item);
    // Adds one radio more than HangerProfiles, for the no-hanger choice. That makes 7 radios in
    // the international edition and 5 in the US edition, which ends at item 31 just before the
    // distance title at 32.
    AddRadios(items, I::Hangers, I::HangerProfiles + 1, HangerIconsId, 2);
    for (HostResDialogItem item :
         {Item(I::HangerDistanceTitle, K::StaticText, "Distance between them:"), Length(I::HangerDistance, true),
          Item(I::HangerStartTitle, K::StaticText, "Starting distance:"), Length(I::HangerStart, true),
          Item(I::HangerMaterialTitle, K::StaticText, "Material:"), Item(I::HangerMaterial, K::UserControl)})
        items.push_back(item);
}

HostResDialog GutterDialogInt()
{
    // The international edition has three profile radios, items 17 to 19, with icons from 32130,
    // so the radius title follows at 20.
    std::vector<HostResDialogItem> items = GutterCommonItems();
    AddRadios(items, gutterItem::Profile, GutterIntItems::ProfileRadios, GutterProfileIconsId, 1);
    AddGutterData<GutterIntItems>(items);
    return GutterDialog(GutterDialogIntId, std::move(items));
}

HostResDialog GutterDialogUs()
{
    // The US edition has a profile pop-up at item 17 instead of radios, so its data rows start at
    // 18. Its profile title, item 38, is numbered after the hanger rows and is also pushed last.
    std::vector<HostResDialogItem> items = GutterCommonItems();
    items.push_back(Item(gutterItem::Profile, K::PopUp));
    AddGutterData<GutterUsItems>(items);
    items.push_back(Item(GutterUsItems::ProfileTitle, K::StaticText, "Profile:"));
    return GutterDialog(GutterDialogUsId, std::move(items));
}

// Items 1 to 13 of both downspout dialogs.
std::vector<HostResDialogItem> DownspoutCommonItems()
{
    // Gives the same first 13 items as the gutter dialogs with downspout texts; here the choice
    // title labels the profile.
    return {
        Item(item::Ok, K::Button, "OK"),
        Item(item::Cancel, K::Button, "Cancel"),
        Item(item::Separator, K::Separator),
        Item(item::PositionTitle, K::StaticText, "Downspout position:"),
        Icon(item::Picture, K::Picture, DownspoutPictureId),
        Item(item::PositionATitle, K::StaticText, "Level (A):"),
        Length(item::PositionA, false),
        Item(item::PositionBTitle, K::StaticText, "Distance (B):"),
        Length(item::PositionB, false),
        Icon(item::LayerIcon, K::Icon, LayerIconId),
        Item(item::Layer, K::UserControl),
        Item(item::SettingsButton, K::Button, "Drain setting..."),
        Item(item::ChoiceTitle, K::StaticText, "Profile:"),
    };
}

// The size and hanger items of a downspout dialog, from "Diameter:" to the hanger's material,
// then "Drain data:".
template <class Items>
void AddDownspoutData(std::vector<HostResDialogItem>& items)
{
    using I = Items;
    // The downspout hanger is a single check box rather than radios, so every item is pushed in
    // one loop that ends with the drain data title.
    for (HostResDialogItem item :
         {Item(I::DiameterTitle, K::StaticText, "Diameter:"), Length(I::Diameter, true),
          Item(I::WidthTitle, K::StaticText, "Width:"), Length(I::Width, true),
          Item(I::HeightTitle, K::StaticText, "Height:"), Length(I::Height, true),
          Item(I::MaterialTitle, K::StaticText, "Material:"), Item(I::Material, K::UserControl),
          Item(I::HangerTitle, K::StaticText, "Hanger data:"), Item(I::HangerCheck, K::CheckBox, "Create hanger"),
          Item(I::HangerDistanceTitle, K::StaticText, "Distance between them:"), Length(I::HangerDistance, true),
          Item(I::HangerStartTitle, K::StaticText, "Starting distance:"), Length(I::HangerStart, true),
          Item(I::HangerMaterialTitle, K::StaticText, "Material:"), Item(I::HangerMaterial, K::UserControl),
          Item(I::DataTitle, K::StaticText, "Drain data:")})
        items.push_back(item);
}

HostResDialog DownspoutDialog(Int16 id, std::vector<HostResDialogItem> items)
{
    // Uses the gutter dialogs' size, so both parts share the same two-column grid.
    return {id, HostDialogKind::Modal, "Place downspout...", 600, 430, false, std::move(items)};
}

HostResDialog DownspoutDialogInt()
{
    std::vector<HostResDialogItem> items = DownspoutCommonItems();
    // Adds the profile radios as items 14 to 16, with icons from 32160 in group 1, so the diameter
    // title follows at 17.
    AddRadios(items, downspoutItem::Profile, DownspoutIntItems::ProfileRadios, DownspoutProfileIconsId, 1);
    AddDownspoutData<DownspoutIntItems>(items);
    return DownspoutDialog(DownspoutDialogIntId, std::move(items));
}

HostResDialog DownspoutDialogUs()
{
    std::vector<HostResDialogItem> items = DownspoutCommonItems();
    // A pop-up at item 14 takes the place of the radios, so in the US numbering the diameter title
    // comes at 15.
    items.push_back(Item(downspoutItem::Profile, K::PopUp));
    AddDownspoutData<DownspoutUsItems>(items);
    return DownspoutDialog(DownspoutDialogUsId, std::move(items));
}

}  // namespace

const HostResourceModule& AddOnResources()
{
    // Builds the module once, on the first call, and keeps it for the program's life. The dialog
    // list holds both editions next to the shared roof info dialog. The menu list and the prompt
    // list each have three entries in the same order.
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
