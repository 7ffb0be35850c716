// The state of the dialog library's dialogs as the running host sees it: what each dialog and
// item shows, and the user's actions on them. The simulated host's scripted user acts through
// DG::User; tests read the state here. Nothing here is meant for an add-on's own code.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "DG/DGItem.hpp"
#include "DG/DGTypes.h"
#include "GSRoot/GSRoot.hpp"
#include "HostAPI/Resources.h"

namespace DG {

struct ListBoxColumn {
    short begin = 0;
    short end = 0;
    Int32 justification = 0;
    Int32 truncation = 0;
    bool separator = false;
    bool enabled = true;
};

struct ListBoxCell {
    GS::UniString text;
    Int32 iconId = 0;
};

struct ListBoxRow {
    std::vector<ListBoxCell> cells;  // one per column
    Int32 value = 0;
    bool selected = false;
};

struct ListBoxState {
    std::vector<ListBoxColumn> columns;
    std::vector<ListBoxRow> rows;
};

struct TreeItemState {
    Int32 id = 0;
    Int32 parent = DG_TVI_ROOT;
    std::vector<Int32> children;
    GS::UniString text;
    Int32 icons[2] = {0, 0};  // by DGTreeViewIconKind
    short status = DG_TVIS_NORMAL;
    bool expanded = false;
    bool selected = false;
};

struct GS_EXPORT TreeViewState {
    std::map<Int32, TreeItemState> items;
    std::vector<Int32> roots;
    Int32 nextId = 1;
    bool multiSelection = false;

    const TreeItemState* Find(Int32 id) const;
    TreeItemState* Find(Int32 id);
    // Every item, parents before their children, siblings in order.
    std::vector<Int32> DisplayOrder() const;
    Int32 Depth(Int32 id) const;
};

struct ItemState {
    short number = 0;
    HostItemKind kind = HostItemKind::StaticText;
    DGRect rect;
    GS::UniString text;                  // title, static or edited text
    std::vector<GS::UniString> entries;  // pop-up entries
    // Check and radio items 0/1, the selected pop-up entry (from 1, 0 for none), numbers of numeric,
    // spin, date and user controls.
    double value = 0.0;
    double minValue = DG_DBL_MIN;
    double maxValue = DG_DBL_MAX;
    Int32 maxLength = 0;
    short radioGroup = 0;
    Int32 imageId = 0;  // icon or picture
    bool enabled = true;
    bool visible = true;
    bool hasBackground = false;
    UInt16 background[3] = {0, 0, 0};
    Int32 userControlType = -1;  // the host control bound to it ('SUCC'), -1 for none
    GS::UniString tooltip;
    ListBoxState list;
    TreeViewState tree;
};

enum class DialogPhase : short { Created, Open, Closed };

struct GS_EXPORT DialogState {
    short id = 0;
    short resourceId = 0;
    HostDialogKind kind = HostDialogKind::Modal;
    GS::UniString title;
    Int32 width = 0;
    Int32 height = 0;
    bool growable = false;
    std::vector<ItemState> items;
    short parentId = 0;      // a tab page: the dialog it belongs to
    GS::UniString tabTitle;  // a tab page: the title of its tab
    DialogPhase phase = DialogPhase::Created;
    bool visible = false;           // a modal dialog (and its pages) while it runs, a palette shown
    bool processingEvents = true;   // palettes take the user's actions only while true
    // How a modal dialog closed: ModalDialog::Accept or Cancel, or for DGModalDialog the item the
    // callback closed it with (DG_CLOSEBOX for the close box or no answer).
    short result = 0;
    bool closedByUserAnswer = false;  // false when it closed because the script had no answer
    bool runByCallback = false;       // made by DGModalDialog: `result` is an item number

    const ItemState* FindItem(short number) const;
    ItemState* FindItem(short number);
};

// ---- reading ---------------------------------------------------------------------------------
GS_EXPORT const DialogState* FindDialog(short dialId);
// Every dialog that exists, in the order they were made.
GS_EXPORT std::vector<const DialogState*> LiveDialogs();
// The module a dialog was built from (null for the library's own dialogs).
GS_EXPORT const HostResourceModule* DialogModule(short dialId);
// The modal dialog that runs innermost, 0 when none runs.
GS_EXPORT short InnermostModalDialog();
// A tab page's dialog (through every level), or the dialog itself.
GS_EXPORT short RootDialogOf(short dialId);
// The tab pages of a dialog, in the order they were made.
GS_EXPORT std::vector<short> TabPagesOf(short dialId);
// True when a running modal dialog was asked to close.
GS_EXPORT bool IsCloseRequested(short dialId);

// ---- host services ---------------------------------------------------------------------------
// Binds a host control (pen, layer ...) to a user control: true when the item is one.
GS_EXPORT bool BindUserControl(short dialId, short item, Int32 controlType);
// Forgets the dialogs made from the module of an add-on that is being unloaded; a palette it left
// shown is recorded as hidden. Its panel and item objects are not touched.
GS_EXPORT void ForgetModule(const HostResourceModule* module);
// Back to the library's default units (a host starting a new session).
GS_EXPORT void ResetUnits();
// The text a dialog shows in an item (numbers formatted, a pop-up's selected entry).
GS_EXPORT GS::UniString ShownText(const ItemState& item);
GS_EXPORT const char* KindName(HostItemKind kind);

// ---- the user's actions ----------------------------------------------------------------------
// Each acts as the user would on a visible, enabled item of a dialog that takes actions, raising
// the item's events, and answers an empty text; a refused action changes nothing and answers why.
namespace User {
// Buttons, check and radio items; a spin edit steps its edit by `step`.
GS_EXPORT std::string Click(short dialId, short item, Int32 step = 1);
// Check and radio items (non-zero checks or selects), pop-ups (entry), numeric and spin edits
// (kept inside the limits), date and user controls.
GS_EXPORT std::string SetValue(short dialId, short item, double value);
// Text edits (cut to their length); numeric edits take a number.
GS_EXPORT std::string TypeText(short dialId, short item, const GS::UniString& text);
GS_EXPORT std::string ChooseEntry(short dialId, short item, short entry);
GS_EXPORT std::string SelectListRows(short dialId, short item, const std::vector<short>& rows);
GS_EXPORT std::string ClickListRow(short dialId, short item, short row, NativePoint offset);
GS_EXPORT std::string SelectTreeItems(short dialId, short item, const std::vector<Int32>& treeItems);
GS_EXPORT std::string ClickTreeItem(short dialId, short item, Int32 treeItem);
// Resizes the dialog (of a tab page: its dialog) and raises the resize on it and its pages.
GS_EXPORT std::string Resize(short dialId, Int32 horizontal, Int32 vertical);
// The close box: a modal dialog closes with Cancel, a palette hides, unless an observer keeps it.
GS_EXPORT std::string CloseBox(short dialId);
// The default button: a click on item 1 of the dialog (of a tab page: its dialog).
GS_EXPORT std::string Accept(short dialId);
}  // namespace User

}  // namespace DG
