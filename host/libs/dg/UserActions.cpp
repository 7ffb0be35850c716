// The user's actions on dialogs, as the running host's user performs them: each checks that the
// user could do it (the dialog takes actions, the item is visible and enabled and of a kind that
// takes the action), changes the item and raises its events.
#include <algorithm>
#include <cmath>

#include "DG/DGModel.hpp"
#include "DG/DGPanel.hpp"
#include "Flows.hpp"
#include "ItemValues.hpp"
#include "Registry.hpp"

namespace DG::User {
namespace {

using namespace DG::detail;

// Builds the item name used in refusal messages: its kind name, its number and the dialog's
// description.
std::string ItemName(const LiveDialog& dialog, const ItemState& item)
{
    return std::string(KindName(item.kind)) + " " + std::to_string(item.number) + " of " + Describe(dialog);
}

// Empty when the user can act on the dialog now.
std::string CheckDialog(short dialId, LiveDialog** found)
{
    // The dialog must exist, and the remaining tests look at its root dialog: the root must be
    // visible, a palette must be processing events, and any other dialog must be the innermost
    // modal one. *found is set only when every test passes.
    LiveDialog* dialog = Find(dialId);
    if (dialog == nullptr)
        return "there is no dialog " + std::to_string(dialId);
    LiveDialog* root = Find(RootDialogOf(dialId));
    if (!root->state.visible)
        return Describe(*dialog) + " is not open";
    if (root->state.kind == HostDialogKind::Palette && !root->state.processingEvents)
        return Describe(*dialog) + " is a palette that takes no events now";
    if (root->state.kind != HostDialogKind::Palette && InnermostModalDialog() != root->state.id)
        return Describe(*dialog) + " is behind another modal dialog";
    *found = dialog;
    return {};
}

// Empty when the user can act on the item now.
std::string CheckItem(short dialId, short item, LiveDialog** dialog, ItemState** state)
{
    // The dialog checks run first, then the item must exist, be visible and be enabled. *state is
    // already set when a hidden or disabled item is refused.
    if (std::string refused = CheckDialog(dialId, dialog); !refused.empty())
        return refused;
    *state = (*dialog)->state.FindItem(item);
    if (*state == nullptr)
        return Describe(**dialog) + " has no item " + std::to_string(item);
    if (!(*state)->visible)
        return ItemName(**dialog, **state) + " is hidden";
    if (!(*state)->enabled)
        return ItemName(**dialog, **state) + " is disabled";
    return {};
}

std::string Misfit(const LiveDialog& dialog, const ItemState& item, const char* action)
{
    return ItemName(dialog, item) + " does not take " + action;
}

// The Change action carries the value before the change so that handlers can compare old and new.
ItemUserAction ChangeFrom(double previous)
{
    ItemUserAction action;
    action.kind = ItemUserAction::Change;
    action.previousValue = previous;
    return action;
}

// Sets a number the way the item keeps it and raises the change when the value changed.
void ChangeNumber(short dialId, ItemState& item, double value)
{
    double previous = item.value;
    // Fit applies the item's own rules to the value, and the event is raised only when the fitted
    // value differs. A value past a limit the item already sits at therefore raises nothing.
    item.value = Fit(item, value);
    if (item.value != previous)
        RaiseItemAction(dialId, item.number, ChangeFrom(previous));
}

// Steps the spin item and also the item numbered just before it when that item is a numeric edit,
// so the pair moves together. Both values are set before any event, so each handler sees both new
// values, and the edit's event comes first. For example, spin 5 and edit 4 at 2.5 with step 1 give
// edit 3.5, if Fit keeps it.
std::string Step(short dialId, LiveDialog& dialog, ItemState& spin, Int32 step)
{
    double spinBefore = spin.value;
    spin.value = Fit(spin, spin.value + step);
    ItemState* edit = dialog.state.FindItem(short(spin.number - 1));
    double editBefore = 0.0;
    bool editChanged = false;
    if (edit != nullptr && HasKind(NumericEditKinds, edit->kind)) {
        editBefore = edit->value;
        edit->value = Fit(*edit, edit->value + step);
        editChanged = edit->value != editBefore;
    }
    short spinItem = spin.number;
    bool spinChanged = spin.value != spinBefore;
    if (editChanged)
        RaiseItemAction(dialId, short(spinItem - 1), ChangeFrom(editBefore));
    if (spinChanged)
        RaiseItemAction(dialId, spinItem, ChangeFrom(spinBefore));
    return {};
}

std::string Choose(short dialId, LiveDialog& dialog, ItemState& item, double entry)
{
    // Entries are whole numbers from 1 to the entry count, so for a pop-up with 3 entries, 0, 2.5
    // and 4 are refused. The bad entry is formatted through a temporary ItemState.
    if (entry < 1 || entry > double(item.entries.size()) || entry != std::floor(entry))
        return ItemName(dialog, item) + " has no entry " + FormatNumber(ItemState{.value = entry}).ToUtf8() + " (it has " +
               std::to_string(item.entries.size()) + ")";
    double previous = item.value;
    item.value = entry;
    // Choosing the entry that is already chosen raises no event.
    if (previous != entry)
        RaiseItemAction(dialId, item.number, ChangeFrom(previous));
    return {};
}

}  // namespace

// step is used only by spin edits. Buttons raise Click, checkable items toggle, and radio items
// only select, so clicking a radio item that is already on does nothing.
std::string Click(short dialId, short item, Int32 step)
{
    LiveDialog* dialog = nullptr;
    ItemState* state = nullptr;
    if (std::string refused = CheckItem(dialId, item, &dialog, &state); !refused.empty())
        return refused;
    if (state->kind == HostItemKind::Button) {
        ItemUserAction action;
        action.kind = ItemUserAction::Click;
        RaiseItemAction(dialId, item, action);
        return {};
    }
    if (HasKind(CheckKinds, state->kind)) {
        double previous = state->value;
        // Any nonzero value counts as checked. The value always flips between 0 and 1, so the
        // event is always raised.
        state->value = previous != 0.0 ? 0.0 : 1.0;
        RaiseItemAction(dialId, item, ChangeFrom(previous));
        return {};
    }
    if (HasKind(RadioKinds, state->kind)) {
        if (state->value == 0.0) {
            // The radio item is selected before the event is raised, so handlers see the new
            // selection.
            SelectRadio(*dialog, *state);
            RaiseItemAction(dialId, item, ChangeFrom(0.0));
        }
        return {};
    }
    if (state->kind == HostItemKind::SpinEdit)
        return Step(dialId, *dialog, *state, step);
    return Misfit(*dialog, *state, "a click");
}

// Turns a value into the user action that would produce it. A check item is clicked only when its
// checked state differs, so 5 on a checked box does nothing. Radio items can only be set, pop-ups
// choose an entry, and items of LimitKinds take the number through Fit.
std::string SetValue(short dialId, short item, double value)
{
    LiveDialog* dialog = nullptr;
    ItemState* state = nullptr;
    if (std::string refused = CheckItem(dialId, item, &dialog, &state); !refused.empty())
        return refused;
    if (HasKind(CheckKinds, state->kind)) {
        if ((value != 0.0) != (state->value != 0.0))
            return Click(dialId, item);
        return {};
    }
    if (HasKind(RadioKinds, state->kind)) {
        if (value == 0.0)
            return ItemName(*dialog, *state) + " is cleared only by choosing another radio item of its group";
        return Click(dialId, item);
    }
    if (state->kind == HostItemKind::PopUp)
        return Choose(dialId, *dialog, *state, value);
    if (HasKind(LimitKinds, state->kind)) {
        ChangeNumber(dialId, *state, value);
        return {};
    }
    return Misfit(*dialog, *state, "a value");
}

// Text edits take the text cut by CutToLength and raise a change, with previous value 0, only when
// the cut text differs. Numeric edits parse the text first, and text that does not parse is
// refused without any change.
std::string TypeText(short dialId, short item, const GS::UniString& text)
{
    LiveDialog* dialog = nullptr;
    ItemState* state = nullptr;
    if (std::string refused = CheckItem(dialId, item, &dialog, &state); !refused.empty())
        return refused;
    if (state->kind == HostItemKind::TextEdit) {
        GS::UniString typed = CutToLength(*state, text);
        if (typed != state->text) {
            state->text = typed;
            RaiseItemAction(dialId, item, ChangeFrom(0.0));
        }
        return {};
    }
    if (HasKind(NumericEditKinds, state->kind)) {
        double number = 0.0;
        if (!ParseNumber(text, &number))
            return ItemName(*dialog, *state) + " does not take the text \"" + text.ToUtf8() + "\": not a number";
        ChangeNumber(dialId, *state, number);
        return {};
    }
    return Misfit(*dialog, *state, "typed text");
}

// Only pop-ups take a chosen entry; the entry is checked by Choose.
std::string ChooseEntry(short dialId, short item, short entry)
{
    LiveDialog* dialog = nullptr;
    ItemState* state = nullptr;
    if (std::string refused = CheckItem(dialId, item, &dialog, &state); !refused.empty())
        return refused;
    if (state->kind != HostItemKind::PopUp)
        return Misfit(*dialog, *state, "a pop-up choice");
    return Choose(dialId, *dialog, *state, entry);
}

// List boxes here take at most one row, and an empty list clears the selection. The whole
// selection is built and checked before any row changes, so a bad row number leaves the list
// untouched.
std::string SelectListRows(short dialId, short item, const std::vector<short>& rows)
{
    LiveDialog* dialog = nullptr;
    ItemState* state = nullptr;
    if (std::string refused = CheckItem(dialId, item, &dialog, &state); !refused.empty())
        return refused;
    if (state->kind != HostItemKind::ListBox)
        return Misfit(*dialog, *state, "a row selection");
    if (rows.size() > 1)
        return ItemName(*dialog, *state) + " selects one row at a time";
    std::vector<bool> selection(state->list.rows.size(), false);
    for (short row : rows) {
        if (row < 1 || size_t(row) > selection.size())
            return ItemName(*dialog, *state) + " has no row " + std::to_string(row);
        selection[size_t(row) - 1] = true;
    }
    bool changed = false;
    for (size_t i = 0; i < selection.size(); ++i) {
        // changed collects over every row, and a single ListSelection event follows once all rows
        // are updated.
        changed = changed || state->list.rows[i].selected != selection[i];
        state->list.rows[i].selected = selection[i];
    }
    if (changed) {
        ItemUserAction action;
        action.kind = ItemUserAction::ListSelection;
        RaiseItemAction(dialId, item, action);
    }
    return {};
}

// The row is checked and selected first, which may raise a selection event, and then ListClick is
// raised with the row and the mouse offset.
std::string ClickListRow(short dialId, short item, short row, NativePoint offset)
{
    LiveDialog* dialog = nullptr;
    ItemState* state = nullptr;
    if (std::string refused = CheckItem(dialId, item, &dialog, &state); !refused.empty())
        return refused;
    if (state->kind != HostItemKind::ListBox)
        return Misfit(*dialog, *state, "a row click");
    if (row < 1 || size_t(row) > state->list.rows.size())
        return ItemName(*dialog, *state) + " has no row " + std::to_string(row);
    if (std::string refused = SelectListRows(dialId, item, {row}); !refused.empty())
        return refused;
    // A handler of the selection event can remove the dialog. In that case the click event is
    // skipped, and dialog and state are not used again.
    if (Find(dialId) == nullptr)
        return {};
    ItemUserAction action;
    action.kind = ItemUserAction::ListClick;
    action.listRow = row;
    action.mouseOffset = offset;
    RaiseItemAction(dialId, item, action);
    return {};
}

// Replaces the tree's selection with exactly the given ids, so an empty list clears it. More than
// one id needs multiSelection, and every id is checked before any item changes. Repeated ids
// select the item once.
std::string SelectTreeItems(short dialId, short item, const std::vector<Int32>& treeItems)
{
    LiveDialog* dialog = nullptr;
    ItemState* state = nullptr;
    if (std::string refused = CheckItem(dialId, item, &dialog, &state); !refused.empty())
        return refused;
    if (!HasKind(TreeKinds, state->kind))
        return Misfit(*dialog, *state, "a tree selection");
    TreeViewState& tree = state->tree;
    if (treeItems.size() > 1 && !tree.multiSelection)
        return ItemName(*dialog, *state) + " selects one item at a time";
    for (Int32 id : treeItems)
        if (tree.Find(id) == nullptr)
            return ItemName(*dialog, *state) + " has no tree item " + std::to_string(id);
    bool changed = false;
    for (auto& [id, treeItem] : tree.items) {
        bool selected = std::find(treeItems.begin(), treeItems.end(), id) != treeItems.end();
        changed = changed || treeItem.selected != selected;
        treeItem.selected = selected;
    }
    if (changed) {
        ItemUserAction action;
        action.kind = ItemUserAction::TreeSelection;
        RaiseItemAction(dialId, item, action);
    }
    return {};
}

// The click event carries a pointer to handled. If a handler sets it, or the dialog is gone
// afterwards, the default selection is skipped. Otherwise only the clicked tree item ends up
// selected.
std::string ClickTreeItem(short dialId, short item, Int32 treeItem)
{
    LiveDialog* dialog = nullptr;
    ItemState* state = nullptr;
    if (std::string refused = CheckItem(dialId, item, &dialog, &state); !refused.empty())
        return refused;
    if (!HasKind(TreeKinds, state->kind))
        return Misfit(*dialog, *state, "a tree click");
    if (state->tree.Find(treeItem) == nullptr)
        return ItemName(*dialog, *state) + " has no tree item " + std::to_string(treeItem);
    bool handled = false;
    ItemUserAction action;
    action.kind = ItemUserAction::TreeItemClick;
    action.treeItem = treeItem;
    action.handled = &handled;
    RaiseItemAction(dialId, item, action);
    if (handled || Find(dialId) == nullptr)
        return {};
    return SelectTreeItems(dialId, item, {treeItem});
}

std::string Resize(short dialId, Int32 horizontal, Int32 vertical)
{
    // Acts on the root dialog, or on dialId itself when RootDialogOf gives 0, and the root must be
    // growable.
    short rootId = RootDialogOf(dialId);
    LiveDialog* root = nullptr;
    if (std::string refused = CheckDialog(rootId == 0 ? dialId : rootId, &root); !refused.empty())
        return refused;
    if (!root->state.growable)
        return Describe(*root) + " cannot be resized";
    root->state.width += horizontal;
    root->state.height += vertical;
    // Every dialog and page in DialogAndPages is told of the size change by the same deltas. A
    // panel raises Resized; otherwise the callback gets DG_MSG_GROW with the address of a
    // DGGrowData in its last argument. Ids that no longer resolve are skipped.
    for (short id : DialogAndPages(rootId)) {
        LiveDialog* dialog = Find(id);
        if (dialog == nullptr)
            continue;
        if (dialog->panel != nullptr) {
            dialog->panel->RaiseResized(horizontal, vertical);
        } else if (dialog->callback != nullptr) {
            DGGrowData grow{horizontal, vertical};
            dialog->callback(DG_MSG_GROW, id, 0, dialog->userData, reinterpret_cast<std::intptr_t>(&grow));
        }
    }
    return {};
}

std::string CloseBox(short dialId)
{
    short rootId = RootDialogOf(dialId);
    LiveDialog* root = nullptr;
    if (std::string refused = CheckDialog(rootId == 0 ? dialId : rootId, &root); !refused.empty())
        return refused;
    // A palette is hidden when it has no panel or its panel accepts the close.
    if (root->state.kind == HostDialogKind::Palette) {
        if (root->panel == nullptr || root->panel->RaiseCloseRequested())
            SetPaletteVisible(rootId, false);
        return {};
    }
    // With neither a panel nor a callback the close is accepted with the Cancel result. A callback
    // decides through its return value, and its result is DG_CLOSEBOX.
    bool accepted = true;
    short result = ModalDialog::Cancel;
    if (root->panel != nullptr) {
        accepted = root->panel->RaiseCloseRequested();
    } else if (root->callback != nullptr) {
        accepted = root->callback(DG_MSG_CLICK, rootId, DG_CLOSEBOX, root->userData, 0) != 0;
        result = DG_CLOSEBOX;
    }
    // The handlers may have removed or closed the dialog, so it is found again. The close is only
    // recorded here through closeRequested and pendingResult.
    root = Find(rootId);
    if (accepted && root != nullptr && root->state.phase == DialogPhase::Open) {
        root->closeRequested = true;
        root->pendingResult = result;
    }
    return {};
}

// Accept clicks item 1 of the root, which must be a button.
std::string Accept(short dialId)
{
    short rootId = RootDialogOf(dialId);
    LiveDialog* root = nullptr;
    if (std::string refused = CheckDialog(rootId == 0 ? dialId : rootId, &root); !refused.empty())
        return refused;
    const ItemState* first = root->state.FindItem(1);
    if (first == nullptr || first->kind != HostItemKind::Button)
        return Describe(*root) + " has no default button (item 1)";
    return Click(rootId, 1);
}

}  // namespace DG::User
