/*
 * Decides which open dialog a scripted action addresses and performs it through DG::User.
 * ResolveGestureTarget picks a dialog by tab title, by resource id, or as the innermost modal
 * dialog. ApplyGesture reads the whole action into a Gesture first, turning any exception while
 * reading into a "malformed action" answer, and only then calls the matching DG::User function,
 * whose answer it returns. Searches walk DG's live dialogs from the newest back, and a dialog
 * counts as open only when its root dialog exists and is visible.
 */
#include "ScriptedGestures.hpp"

#include <algorithm>

#include "DG/DGModel.hpp"

namespace sim {
namespace {

bool IsOpen(const DG::DialogState& dialog)
{
    // The page's own visibility is not looked at: a tab page is open whenever the dialog holding
    // it is visible.
    const DG::DialogState* root = DG::FindDialog(DG::RootDialogOf(dialog.id));
    return root != nullptr && root->visible;
}

// The most recently made open dialog that fits.
template <typename Fits>
short FindOpen(Fits fits)
{
    // Returns 0 when nothing fits, which callers take as "none found".
    std::vector<const DG::DialogState*> dialogs = DG::LiveDialogs();
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (IsOpen(**it) && fits(**it))
            return (*it)->id;
    return 0;
}

short Short(const Action& action, const char* field)
{
    // A missing field throws here; a non-numeric value makes nlohmann's get throw its own type
    // error, and both are std::exception, so ApplyGesture reports either as malformed.
    if (!action.contains(field))
        throw std::invalid_argument(std::string("it has no \"") + field + "\"");
    return action.at(field).get<short>();
}

std::vector<short> ShortList(const Action& action, const char* many, const char* one)
{
    // The plural field wins when both are given.
    if (action.contains(many))
        return action.at(many).get<std::vector<short>>();
    return {Short(action, one)};
}

// A tree item by its position in display order (from 1) or by the start of its text.
Int32 TreeItem(const DG::TreeViewState& tree, const nlohmann::json& key)
{
    std::vector<Int32> order = tree.DisplayOrder();
    if (key.is_number_integer()) {
        Int32 position = key.get<Int32>();
        if (position < 1 || size_t(position) > order.size())
            throw std::invalid_argument("the tree has no row " + std::to_string(position));
        // Positions count rows in display order: position 2 gives order[1]. A text key picks the
        // first row in that order whose text begins with it.
        return order[size_t(position) - 1];
    }
    std::string prefix = key.get<std::string>();
    for (Int32 id : order)
        if (tree.Find(id)->text.ToUtf8().starts_with(prefix))
            return id;
    throw std::invalid_argument("the tree has no item whose text begins with \"" + prefix + "\"");
}

std::vector<Int32> TreeItems(const DG::DialogState& dialog, const Action& action)
{
    const DG::ItemState* item = dialog.FindItem(Short(action, "item"));
    if (item == nullptr)
        throw std::invalid_argument("the dialog has no item " + std::to_string(Short(action, "item")));
    std::vector<Int32> ids;
    // Lists are gathered before single fields, so "rows":[1,2] with "text":"A" yields rows 1 and 2
    // and then the text match; duplicates are kept, and none of the four fields gives an empty
    // list.
    for (const char* field : {"rows", "texts"})
        if (action.contains(field))
            for (const auto& key : action.at(field))
                ids.push_back(TreeItem(item->tree, key));
    for (const char* field : {"row", "text"})
        if (action.contains(field))
            ids.push_back(TreeItem(item->tree, action.at(field)));
    return ids;
}

short PopUpEntry(const DG::DialogState& dialog, const Action& action)
{
    // A given entry number is used as it stands; otherwise the whole UTF-8 text must equal an
    // entry, and the third entry gives 3. A missing item falls through to the same exception as an
    // unmatched text.
    if (action.contains("entry"))
        return Short(action, "entry");
    std::string text = action.at("text").get<std::string>();
    if (const DG::ItemState* item = dialog.FindItem(Short(action, "item")))
        for (size_t i = 0; i < item->entries.size(); ++i)
            if (item->entries[i].ToUtf8() == text)
                return short(i + 1);
    throw std::invalid_argument("the pop-up has no entry \"" + text + "\"");
}

DG::NativePoint ListOffset(const DG::DialogState& dialog, const Action& action)
{
    DG::NativePoint offset{action.value("x", 0), action.value("y", 0)};
    // With "column", x becomes the column's midpoint (begin 10, end 50 gives 30) while y keeps the
    // script's value; x and y default to 0.
    if (action.contains("column")) {
        short column = Short(action, "column");
        const DG::ItemState* item = dialog.FindItem(Short(action, "item"));
        if (item == nullptr || column < 1 || size_t(column) > item->list.columns.size())
            throw std::invalid_argument("the list box has no column " + std::to_string(column));
        const DG::ListBoxColumn& field = item->list.columns[size_t(column) - 1];
        offset.x = (field.begin + field.end) / 2;
    }
    return offset;
}

}  // namespace

bool IsDialogGesture(const std::string& kind)
{
    // "ok" acts only on a dialog, so it is left out of the palette kinds.
    return kind == "ok" || std::find(PaletteGestureKinds().begin(), PaletteGestureKinds().end(), kind) !=
                               PaletteGestureKinds().end();
}

const std::vector<std::string>& PaletteGestureKinds()
{
    static const std::vector<std::string> kinds = {"clickItem",  "setItem",   "typeText",  "chooseEntry",
                                                   "selectList", "clickList", "selectTree", "clickTree",
                                                   "resizeDialog", "cancel"};
    return kinds;
}

GestureTarget ResolveGestureTarget(const Action& action)
{
    GestureTarget target;
    if (action.contains("tab")) {
        if (!action.at("tab").is_string())
            return {0, "\"tab\" is not a text"};
        std::string title = action.at("tab").get<std::string>();
        // The tab must belong to a TabPage dialog and match the whole title.
        target.dialId = FindOpen([&](const DG::DialogState& dialog) {
            return dialog.kind == HostDialogKind::TabPage && dialog.tabTitle.ToUtf8() == title;
        });
        if (target.dialId == 0)
            target.error = "no open dialog has a tab \"" + title + "\"";
    } else if (action.contains("dialog")) {
        if (!action.at("dialog").is_number_integer())
            return {0, "\"dialog\" is not a resource id"};
        short resourceId = action.at("dialog").get<short>();
        target.dialId = FindOpen([&](const DG::DialogState& dialog) { return dialog.resourceId == resourceId; });
        if (target.dialId == 0)
            target.error = "no dialog " + std::to_string(resourceId) + " is open";
    } else {
        // Without "tab" or "dialog" only a modal dialog is reached.
        target.dialId = DG::InnermostModalDialog();
        if (target.dialId == 0)
            target.error = "no dialog is open";
    }
    return target;
}

namespace {

// An action read from the script before anything is done, so that the add-on's own exceptions
// during the action are never taken for a malformed action.
struct Gesture {
    std::string kind;
    short item = 0;
    // A click without "step" counts as 1.
    Int32 step = 1;
    double value = 0.0;
    GS::UniString text;
    short entry = 0;
    std::vector<short> rows;
    DG::NativePoint offset;
    std::vector<Int32> treeItems;
    Int32 dh = 0;
    Int32 dv = 0;
};

// Reads every field an action needs, before the action runs, from the dialog as it is at that
// moment; texts and columns are resolved against that state.
Gesture Read(const Action& action, const DG::DialogState& dialog)
{
    Gesture gesture;
    gesture.kind = ScriptedUser::KindOf(action);
    const std::string& kind = gesture.kind;
    // ok and cancel carry nothing, and resizeDialog needs no item; every other kind needs "item",
    // so an unknown kind that also lacks "item" is reported as missing its item.
    if (kind == "ok" || kind == "cancel")
        return gesture;
    if (kind == "resizeDialog") {
        gesture.dh = action.value("dh", 0);
        gesture.dv = action.value("dv", 0);
        return gesture;
    }
    gesture.item = Short(action, "item");
    if (kind == "clickItem") {
        gesture.step = action.value("step", 1);
    } else if (kind == "setItem") {
        const auto& value = action.at("value");
        // A boolean becomes 1.0 or 0.0; a string or a missing value throws.
        gesture.value = value.is_boolean() ? (value.get<bool>() ? 1.0 : 0.0) : value.get<double>();
    } else if (kind == "typeText") {
        gesture.text = GS::UniString(action.at("text").get<std::string>());
    } else if (kind == "chooseEntry") {
        gesture.entry = PopUpEntry(dialog, action);
    } else if (kind == "selectList") {
        gesture.rows = ShortList(action, "rows", "row");
    } else if (kind == "clickList") {
        gesture.rows = {Short(action, "row")};
        gesture.offset = ListOffset(dialog, action);
    } else if (kind == "selectTree" || kind == "clickTree") {
        gesture.treeItems = TreeItems(dialog, action);
        // A tree click needs exactly one id, whereas a tree selection takes any count, none
        // included.
        if (kind == "clickTree" && gesture.treeItems.size() != 1)
            throw std::invalid_argument("a tree click names one \"row\" or \"text\"");
    } else {
        throw std::invalid_argument("no dialog action \"" + kind + "\"");
    }
    return gesture;
}

}  // namespace

std::string ApplyGesture(const Action& action, short dialId)
{
    // The dialog may have closed since its target was resolved.
    const DG::DialogState* dialog = DG::FindDialog(dialId);
    if (dialog == nullptr)
        return "the dialog is gone";
    Gesture g;
    // Only reading is guarded; exceptions from the DG::User calls below, where add-on code runs,
    // are not caught here.
    try {
        g = Read(action, *dialog);
    } catch (const std::exception& e) {
        return std::string("malformed action: ") + e.what();
    }
    if (g.kind == "ok")
        return DG::User::Accept(dialId);
    if (g.kind == "cancel")
        return DG::User::CloseBox(dialId);
    if (g.kind == "resizeDialog")
        return DG::User::Resize(dialId, g.dh, g.dv);
    if (g.kind == "clickItem")
        return DG::User::Click(dialId, g.item, g.step);
    if (g.kind == "setItem")
        return DG::User::SetValue(dialId, g.item, g.value);
    if (g.kind == "typeText")
        return DG::User::TypeText(dialId, g.item, g.text);
    if (g.kind == "chooseEntry")
        return DG::User::ChooseEntry(dialId, g.item, g.entry);
    if (g.kind == "selectList")
        return DG::User::SelectListRows(dialId, g.item, g.rows);
    // Read always gives a click on a list exactly one row.
    if (g.kind == "clickList")
        return DG::User::ClickListRow(dialId, g.item, g.rows.front(), g.offset);
    if (g.kind == "selectTree")
        return DG::User::SelectTreeItems(dialId, g.item, g.treeItems);
    // Reached only by clickTree, since Read rejects every other kind, and its list then holds
    // exactly one id.
    return DG::User::ClickTreeItem(dialId, g.item, g.treeItems.front());
}

}  // namespace sim
