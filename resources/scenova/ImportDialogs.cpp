/*
 * Builds the five tab pages of the import dialog as dialog resources, each from a list of items
 * numbered from 1 in the order they are pushed. A small base builder sets an item's number, kind,
 * rectangle and text, and the other helpers each set one more field (pop-up entries, text length,
 * icon or tooltip) on its result. The item numbers here must agree with the enums in the header,
 * which name the items the pages handle themselves, such as sizes 18 to 20, scales 25 to 27 and
 * the counters 39 to 41. importDialogResources returns the pages in the fixed order 3500, 3501,
 * 3502, 3503, 3506.
 */
#include "ImportDialogs.hpp"

#include <initializer_list>
#include <string>

namespace {

using K = HostItemKind;

HostResDialogItem item(short number, K kind, HostRect rect, std::string text = {})
{
    HostResDialogItem entry;
    entry.number = number;
    entry.kind = kind;
    entry.rect = rect;
    entry.text = std::move(text);
    return entry;
}

// Entries are stored in the order given, so a pop-up's positions follow that vector.
HostResDialogItem popUp(short number, HostRect rect, std::vector<std::string> entries)
{
    HostResDialogItem entry = item(number, K::PopUp, rect);
    entry.entries = std::move(entries);
    return entry;
}

// Text edits are limited to 255 characters.
HostResDialogItem textEdit(short number, HostRect rect)
{
    HostResDialogItem entry = item(number, K::TextEdit, rect);
    entry.maxLength = 255;
    return entry;
}

// The caller picks the kind, so the same helper serves icon push checks on two pages.
HostResDialogItem icon(short number, K kind, HostRect rect, Int16 iconId)
{
    HostResDialogItem entry = item(number, kind, rect);
    entry.iconId = iconId;
    return entry;
}

// The lines of a tooltip joined by the break the help resource uses.
std::string lines(std::initializer_list<const char*> parts, const char* lineBreak = "\r\n")
{
    // The break goes in only when text built so far is not empty, so {"a", "b"} gives "a\r\nb",
    // one part is returned unchanged and an empty list gives an empty string. Because the test is
    // on the text and not the position, an empty leading part adds no break.
    std::string text;
    for (const char* part : parts)
        text += (text.empty() ? "" : lineBreak) + std::string(part);
    return text;
}

// Takes the item by value and returns it with the tooltip set, so it wraps any builder's result
// inline.
HostResDialogItem withTip(HostResDialogItem entry, std::string tooltip)
{
    entry.tooltip = std::move(tooltip);
    return entry;
}

HostResDialog page(Int16 id, const char* title, Int32 width, Int32 height, std::vector<HostResDialogItem> items)
{
    // Every page is a tab page built with the same false flag and the given id, title, size and
    // items.
    return HostResDialog{id, HostDialogKind::TabPage, title, width, height, false, std::move(items)};
}

// The nine unit names feed both the OBJ and the 3DS pop-up, so both list the units in the same
// order.
const std::vector<std::string> unitNames = {"Millimeters", "Centimeters", "Decimeters", "Meters", "Kilometers",
                                            "Inches",      "Feet",        "Miles",      "Yards"};

const char* const unitTipSecondLine =
    "With this parameter (if it is correctly set) you can preserve the original scene size.";

HostResDialog sceneSettingsPage()
{
    // The two unit tips differ only in their first line; each is used for both the label and the
    // pop-up of its group.
    const std::string objTip = lines({"Select the original unit the OBJ file was saved with.", unitTipSecondLine});
    const std::string tdsTip = lines({"Select the original unit the 3DS file was saved with.", unitTipSecondLine});
    std::vector<HostResDialogItem> items = {
        withTip(item(1, K::StaticText, {10, 10, 150, 28}, "Library Object name"),
                lines({"This will be the name of the new Library part.",
                       "In default it is the name of the original scene file, but you can change it to your liking."})),
        textEdit(2, {155, 8, 490, 28}),
        withTip(item(3, K::CheckBox, {10, 34, 250, 52}, "Put into Sub-Folder"),
                "If this checkbox is ON, the add-on creates an extra subfolder for the library part (with the same "
                "name what you set at the Library Object name parameter)."),
        item(4, K::GroupBox, {5, 60, 250, 170}, "Mesh Import"),
        withTip(item(5, K::CheckBox, {15, 78, 240, 96}, "Force Triangulation"),
                lines({"Normally the add-on triangulates polygons only if it is necessary. Preserving n-gons (polygons "
                       "with more than 3 sides) can have some benefits.",
                       "In case you have problems with the imported object (ArchiCad can not build the geometry), "
                       "turn this option ON, maybe it fixes it."})),
        withTip(item(6, K::CheckBox, {15, 100, 130, 118}, "Auto Smoothing"),
                "Set edge smoothness by the angle of the adjacent polygons."),
        item(7, K::StaticText, {135, 100, 185, 118}, "at Angle"),
        item(8, K::IntEdit, {190, 98, 240, 118}),
        item(9, K::StaticText, {15, 126, 130, 144}, "Planar edges are"),
        popUp(10, {135, 124, 240, 144}, {"Hard Edges", "Soft Edges"}),
        item(11, K::GroupBox, {5, 176, 250, 210}, "Material Import"),
        withTip(item(12, K::CheckBox, {15, 188, 240, 206}, "Invert Transparency value"),
                lines({"In some scene files transparency value 0.0 means fully opaque material.",
                       "In other files 0.0 means fully transparent material.",
                       "In case your object transparency doesn't look ok, try to change this value."})),
        item(13, K::GroupBox, {260, 60, 496, 210}, "Scene Size"),
    };
    // Scene Size has three rows at tops 100, 126 and 152, 26 apart. The loops below give labels 14
    // to 16, size edits 18 to 20, dashes 21 to 23 and scale edits 25 to 27, with the headers
    // "SIZE" at 17 and "SCALE" at 24 pushed between the loops so the numbers run on.
    const char* rowNames[3] = {"Height", "Length", "Width"};
    const Int32 rowTop[3] = {100, 126, 152};
    // Each loop pushes rows in order, so item numbers equal the base plus the row index.
    for (short row = 0; row < 3; ++row)
        items.push_back(item(short(14 + row), K::StaticText, {270, rowTop[row], 322, rowTop[row] + 18}, rowNames[row]));
    items.push_back(item(17, K::StaticText, {325, 78, 405, 96}, "SIZE"));
    for (short row = 0; row < 3; ++row)
        items.push_back(item(short(18 + row), K::LengthEdit, {325, rowTop[row] - 2, 405, rowTop[row] + 18}));
    for (short row = 0; row < 3; ++row)
        items.push_back(item(short(21 + row), K::StaticText, {407, rowTop[row], 415, rowTop[row] + 18}, "-"));
    items.push_back(item(24, K::StaticText, {417, 78, 468, 96}, "SCALE"));
    for (short row = 0; row < 3; ++row)
        items.push_back(item(short(25 + row), K::RealEdit, {417, rowTop[row] - 2, 468, rowTop[row] + 18}));
    // Item 28 is the proportional toggle with icon 530, the value the header names proportionalOn.
    // Its tip is joined with "\r\r\n" in place of the default break.
    items.push_back(withTip(icon(28, K::IconPushCheck, {471, 122, 493, 144}, 530),
                            lines({"Turned ON:", "Change values proportionally", "Turned OFF:", "Change value on single axis"},
                                  "\r\r\n")));
    // The OBJ group takes items 29 to 31 and the 3DS group 32 to 34, the numbers the header gives
    // objGroup, objUnits, tdsGroup and tdsUnits.
    items.push_back(item(29, K::GroupBox, {5, 216, 250, 260}, "OBJ format"));
    items.push_back(withTip(item(30, K::StaticText, {15, 234, 100, 252}, "Import Units"), objTip));
    items.push_back(withTip(popUp(31, {105, 232, 240, 252}, unitNames), objTip));
    items.push_back(item(32, K::GroupBox, {5, 266, 250, 310}, "3DS format"));
    items.push_back(withTip(item(33, K::StaticText, {15, 284, 100, 302}, "Import Units"), tdsTip));
    items.push_back(withTip(popUp(34, {105, 282, 240, 302}, unitNames), tdsTip));
    // Statistics rows are 22 units apart from y 240: labels 36 to 38 on the left and value texts
    // 39 to 41 on the right, each starting at "0".
    items.push_back(item(35, K::StaticText, {260, 216, 496, 234}, "Import Statistics"));
    const char* statistics[3] = {"Number of mesh items", "Number of vertices", "Number of polygons"};
    for (short row = 0; row < 3; ++row)
        items.push_back(item(short(36 + row), K::StaticText, {270, 240 + 22 * row, 420, 258 + 22 * row}, statistics[row]));
    for (short row = 0; row < 3; ++row)
        items.push_back(item(short(39 + row), K::StaticText, {425, 240 + 22 * row, 496, 258 + 22 * row}, "0"));
    // Page 3500, 501 wide and 341 tall.
    return page(3500, "Import Options", 501, 341, std::move(items));
}

// Page 3501, items 1 to 25 in listed order. Item 6 is an empty static text next to the Browse
// button, item 5; the header names them customFolder and browseForFolder.
HostResDialog basicSettingsPage()
{
    return page(
        3501, "Preferences", 500, 405,
        {
            item(1, K::GroupBox, {5, 5, 495, 72}, "Import Folder"),
            withTip(item(2, K::CheckBox, {15, 20, 150, 38}, "use Embedded"),
                    "Place the newly importent object into the ArchiCad Embedded folder"),
            withTip(item(3, K::StaticText, {160, 20, 240, 38}, "into folder"),
                    "The name of the sub-folder inside the Embedded folder."),
            textEdit(4, {245, 18, 485, 38}),
            withTip(item(5, K::Button, {15, 44, 170, 66}, "Browse for folder..."),
                    "Import the new library part into a custom folder."),
            item(6, K::StaticText, {175, 46, 485, 64}),
            withTip(item(7, K::CheckBox, {15, 80, 250, 98}, "Create ArchiCad materials"),
                    lines({"Create ArchiCad materials for the imported library part.",
                           "These materials are editable in the Material Editor, so it is easier to achieve the right "
                           "look."})),
            item(8, K::StaticText, {30, 104, 80, 122}, "Prefix"),
            popUp(9, {85, 102, 220, 122}, {"Model name", "Custom", "None"}),
            textEdit(10, {225, 102, 485, 122}),
            item(11, K::GroupBox, {5, 135, 495, 370}, "Library Parameters"),
            item(12, K::CheckBox, {15, 152, 250, 170}, "Add 2D Hotspots"),
            item(13, K::CheckBox, {15, 174, 250, 192}, "Add 3D Hotspots"),
            item(14, K::CheckBox, {15, 196, 250, 214}, "Add material parameters"),
            item(15, K::CheckBox, {15, 218, 250, 236}, "Add mesh parameters"),
            item(16, K::StaticText, {15, 244, 250, 262}, "Defaults values"),
            item(17, K::Separator, {15, 266, 485, 268}),
            item(18, K::CheckBox, {15, 274, 300, 292}, "Show Rotation Mini Tool in 2D"),
            item(19, K::CheckBox, {15, 296, 300, 314}, "Show Rotation Mini Tool in 3D"),
            item(20, K::StaticText, {15, 320, 90, 338}, "2D style"),
            popUp(21, {95, 318, 250, 338}, {"Contour + Base", "Base only", "Contour"}),
            item(22, K::CheckBox, {260, 274, 485, 292}, "Move Scene to Center"),
            item(23, K::CheckBox, {260, 296, 485, 314}, "Place Scene on the Ground"),
            withTip(item(24, K::StaticText, {15, 378, 120, 396}, "Report level"),
                    lines({"Set how detailed information the plugin will write into the Session Report window during "
                           "the import process.",
                           "(Keep in mind more information means longer import time!)"})),
            withTip(popUp(25, {125, 376, 300, 396}, {"Debug", "All Info", "Warnings, Errors", "only Errors"}),
                    lines({"Choose Debug mode to report all the availabe import information.",
                           "Or choose the other modes to report only the important information."},
                          "\r\r\n")),
        });
}

// Page 3502; its item numbers match sceneItemViewItem, and icon 522 is the value the header names
// visible.
HostResDialog sceneItemViewPage()
{
    return page(3502, "Scene Item View", 329, 433,
                {
                    item(1, K::StaticText, {10, 10, 120, 28}, "Scene Item View"),
                    popUp(2, {125, 8, 320, 28}, {"Hierarchy", "List"}),
                    item(3, K::MultiSelTreeView, {10, 36, 319, 390}),
                    item(4, K::StaticText, {10, 402, 110, 420}, "Selected Items:"),
                    item(5, K::CheckBox, {115, 402, 190, 420}, "Import"),
                    icon(6, K::IconPushCheck, {200, 398, 224, 422}, 522),
                });
}

HostResDialog aboutPage()
{
    // Page 3503; item 1, the large static text, is left empty in the resource.
    return page(3503, "About", 500, 96,
                {
                    item(1, K::StaticText, {10, 2, 470, 74}),
                    item(2, K::Separator, {10, 84, 320, 86}),
                    item(3, K::Button, {330, 72, 490, 94}, "Online Documentation"),
                });
}

// One debug check group: its box, the "Enabled" check, range from, dash, range to, amount.
void addCheckGroup(std::vector<HostResDialogItem>& items, short first, Int32 top, Int32 height, const char* title,
                   const char* enabledText)
{
    // Pushes eight items numbered first to first + 7, all placed relative to top, with the box
    // height chosen by the caller. For first 4 and top 32 the box spans 32 to 80, the check 50 to
    // 68 and the three real edits (items 7, 9, 11) 48 to 68.
    items.push_back(item(first, K::GroupBox, {5, top, 514, top + height}, title));
    items.push_back(item(short(first + 1), K::CheckBox, {15, top + 18, 160, top + 36}, enabledText));
    items.push_back(item(short(first + 2), K::StaticText, {170, top + 18, 240, top + 36}, "Range (%)"));
    items.push_back(item(short(first + 3), K::RealEdit, {245, top + 16, 300, top + 36}));
    items.push_back(item(short(first + 4), K::StaticText, {305, top + 18, 315, top + 36}, "-"));
    items.push_back(item(short(first + 5), K::RealEdit, {320, top + 16, 375, top + 36}));
    items.push_back(item(short(first + 6), K::StaticText, {385, top + 18, 450, top + 36}, "Amount (%)"));
    items.push_back(item(short(first + 7), K::RealEdit, {455, top + 16, 505, top + 36}));
}

HostResDialog debugPage()
{
    std::vector<HostResDialogItem> items = {
        item(1, K::StaticText, {10, 8, 90, 26}, "Text Scale"),
        item(2, K::RealEdit, {95, 6, 160, 26}),
        item(3, K::CheckBox, {200, 8, 330, 26}, "GDL debug"),
    };
    // The Edges box, 104 tall, spans 86 to 190, so it also encloses items 20 to 25 pushed after
    // its own eight, which lie between 128 and 182.
    addCheckGroup(items, 4, 32, 48, "Check Vertices", "Enabled (show Id)");  // items 4 to 11
    addCheckGroup(items, 12, 86, 104, "Check Edges", "Enabled");             // items 12 to 19
    items.push_back(item(20, K::StaticText, {15, 130, 90, 148}, "Edge Text"));
    items.push_back(popUp(21, {95, 128, 200, 148}, {"Disabled", "Id", "Angle"}));
    items.push_back(item(22, K::CheckBox, {210, 130, 400, 148}, "Colorize smoothness"));
    items.push_back(item(23, K::Separator, {15, 156, 505, 158}));
    items.push_back(item(24, K::CheckBox, {15, 164, 250, 182}, "Colorize new (ngon divider)"));
    items.push_back(item(25, K::CheckBox, {260, 164, 505, 182}, "Colorize Normal dir. change"));
    // The Polygons box spans 196 to 272 and encloses items 34 to 38 at 244 to 264.
    addCheckGroup(items, 26, 196, 76, "Check Polygons", "Enabled");  // items 26 to 33
    items.push_back(item(34, K::StaticText, {15, 246, 90, 264}, "Poly Text"));
    items.push_back(popUp(35, {95, 244, 230, 264}, {"Disabled", "Id (from file)", "Id (Actual)", "Vertex Number"}));
    items.push_back(item(36, K::CheckBox, {240, 246, 360, 264}, "Show normals"));
    items.push_back(item(37, K::StaticText, {370, 246, 450, 264}, "Length Scale"));
    items.push_back(item(38, K::RealEdit, {455, 244, 505, 264}));
    // Page 3506, 519 wide and 322 tall.
    return page(3506, "Debug", 519, 322, std::move(items));
}

}  // namespace

std::vector<HostResDialog> importDialogResources()
{
    // The pages are built fresh on each call and returned in a fixed order: 3500, 3501, 3502,
    // 3503, 3506.
    return {sceneSettingsPage(), basicSettingsPage(), sceneItemViewPage(), aboutPage(), debugPage()};
}
