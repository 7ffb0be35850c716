/*
 * Builds the modal dialog resource 3505 that asks whether to overwrite an existing library part or
 * rename the new one. Every item number comes from the libPartExistsItem enum, so the resource and
 * code using those names agree.
 */
#include "NameConflictDialog.hpp"

namespace {

// Unlike the import page helper, text has no default and must always be passed.
HostResDialogItem item(short number, HostItemKind kind, HostRect rect, std::string text)
{
    HostResDialogItem entry;
    entry.number = number;
    entry.kind = kind;
    entry.rect = rect;
    entry.text = std::move(text);
    return entry;
}

}  // namespace

HostResDialog libPartExistsDialogResource()
{
    using K = HostItemKind;
    // Overwrite and Rename share radio group 1.
    HostResDialogItem overwrite = item(libPartExistsItem::overwrite, K::RadioButton, {20, 84, 140, 102}, "Overwrite");
    overwrite.radioGroup = 1;
    HostResDialogItem rename = item(libPartExistsItem::rename, K::RadioButton, {150, 84, 270, 102}, "Rename");
    rename.radioGroup = 1;
    // The name edit starts empty and is limited to 255 characters.
    HostResDialogItem name = item(libPartExistsItem::name, K::TextEdit, {160, 110, 400, 130}, "");
    name.maxLength = 255;
    // Items are listed in enum order 1 to 8: 583 wide, 173 tall.
    return HostResDialog{
        3505,
        HostDialogKind::Modal,
        "Scenova - Library Part Exists",
        583,
        173,
        false,
        {
            item(libPartExistsItem::ok, K::Button, {473, 141, 563, 165}, "Ok"),
            item(libPartExistsItem::cancelImport, K::Button, {363, 141, 463, 165}, "Cancel Import"),
            // Centred static text.
            item(libPartExistsItem::message, K::StaticText, {20, 10, 563, 78},
                 "Library part with the same name already exists!\r\n\r\nRename or Overwrite?\r\n"
                 "(In case you choose overwrite, it will update the part instances too!) "),
            overwrite,
            rename,
            // Left-aligned static text.
            item(libPartExistsItem::nameLabel, K::StaticText, {20, 112, 150, 130}, "Library Object name"),
            name,
            item(libPartExistsItem::modifyToUnique, K::Button, {410, 108, 563, 132}, "Modify to unique"),
        },
    };
}
