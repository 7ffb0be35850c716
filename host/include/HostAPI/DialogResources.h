// Dialog and palette resources as data: what the host needs to build a dialog without code.
#pragma once
#include <string>
#include <vector>
#include "GSRoot/GSRoot.hpp"

enum class HostItemKind : Int16 {
    Button,
    CheckBox,
    RadioButton,
    IconPushRadio,
    IconPushCheck,
    PopUp,
    TextEdit,
    IntEdit,
    RealEdit,
    LengthEdit,
    AngleEdit,
    SpinEdit,
    DateControl,
    StaticText,
    GroupBox,
    Separator,
    Icon,
    Picture,
    ListBox,
    TreeView,
    UserControl,
    UserItem,
    TabControl,
    MultiSelTreeView,
};

struct HostRect {
    Int32 left = 0;
    Int32 top = 0;
    Int32 right = 0;
    Int32 bottom = 0;
    Int32 Width() const { return right - left; }
    Int32 Height() const { return bottom - top; }
    bool operator==(const HostRect&) const = default;
};

struct HostResDialogItem {
    Int16 number = 0;  // item numbers count from 1 in resource order
    HostItemKind kind = HostItemKind::StaticText;
    HostRect rect;
    std::string text;                   // title or initial text
    std::vector<std::string> entries;   // pop-up entries, list-box rows
    // Numeric edits, spin edits and user controls: min == max means no limits; a one-sided limit
    // leaves the other side at DG_DBL_MIN or DG_DBL_MAX (DG/DGTypes.h). A numeric edit starts with
    // the value of its text (0 when the text is not a number), kept inside the limits.
    double minValue = 0.0;
    double maxValue = 0.0;
    Int16 radioGroup = 0;               // radio buttons of one group share a number
    Int16 iconId = 0;                   // icon resource id, 0 for none
    bool initiallyEnabled = true;
    bool initiallyVisible = true;
    Int32 maxLength = 0;                // text edits: most characters kept, 0 for no limit
    std::string tooltip;                // from the dialog's help record
};

enum class HostDialogKind : Int16 { Modal, Palette, TabPage };

struct HostResDialog {
    Int16 id = 0;
    HostDialogKind kind = HostDialogKind::Modal;
    std::string title;
    Int32 width = 0;
    Int32 height = 0;
    bool growable = false;
    std::vector<HostResDialogItem> items;
};
