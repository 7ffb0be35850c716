/*
 * Builds the two resources the roof add-ons share: the message string list and the info dialog,
 * both returned by value on each call. Crestcap and Eavesline each call both while building their
 * static resource module. The list's id and the dialog's id and item numbers come from the roof
 * namespace.
 */
#include "RoofResources.hpp"

#include "RoofResourceIds.hpp"

HostResStringList RoofMessageStrings()
{
    // Messages are found by position, so the empty strings hold later messages at their places.
    // Removing or inserting an entry shifts every message after it.
    return {roof::MessageStringList,
            {"", "", "", "", "The edge of the roof has to be horisontal!",
             "Please select horizontal roof edges! /[ESC]=Cancel/", "", "Not proper roof edge!",
             "Select a gutter and click where you want to place the downspout! Repeat these steps to create more "
             "downspout. /[ESC]=Cancel/",
             "Error during the downspout creation!", "", "Please select a gutter for downspout! /[ESC]=Cancel/",
             "%s object of ArchiCAD is not found. Maybe is not loaded. Try to locate them by using the Find Objects "
             "menu.",
             "GUTTER", "DOWNSPOUT COMPLEX", "", "", "", "", "RIDGETILE", "Please select a roof edges! /[ESC]=Cancel/"}};
}

HostResDialog RoofInfoDialog()
{
    using namespace roof::infoItem;
    // Builds one dialog item from a number, kind, rectangle and optional text; each rectangle is
    // passed in as given.
    auto item = [](Int16 number, HostItemKind kind, HostRect rect, const char* text = "") {
        HostResDialogItem made;
        made.number = number;
        made.kind = kind;
        made.rect = rect;
        made.text = text;
        return made;
    };
    return {roof::InfoDialogId,
            HostDialogKind::Modal,
            "Info...",
            330,
            130,
            false,
            {item(Ok, HostItemKind::Button, {10, 10, 290, 28}, "OK"),
             item(Message, HostItemKind::StaticText, {15, 15, 315, 65}),
             item(DoNotShowAgain, HostItemKind::CheckBox, {10, 50, 290, 68}, "Do not show this message again."),
             item(Separator, HostItemKind::Separator, {10, 70, 290, 88})}};
}
