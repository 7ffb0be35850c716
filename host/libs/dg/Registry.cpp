/*
 * Keeps every live dialog in one process-wide registry keyed by a short id, along with their
 * creation order and the stack of running modal dialogs. Create builds a LiveDialog from a
 * resource description and registers it, and Destroy removes its id from all three lists.
 * DialogFor, ItemFor and FindResource wrap lookups so that a failure is reported to the current
 * backend as a fault naming the caller, and then they return null. The public DG functions below
 * derive answers from the registry, such as the root dialog, tab pages and the innermost modal
 * dialog.
 */
#include "Registry.hpp"

#include <algorithm>
#include <map>

#include "ItemValues.hpp"

namespace DG::detail {
namespace {

// byId owns each LiveDialog, while order and modalStack hold only ids, so removing a dialog means
// erasing its id from all three.
struct Dialogs {
    std::map<short, std::unique_ptr<LiveDialog>> byId;
    std::vector<short> order;  // creation order
    short lastId = 0;
    std::vector<short> modalStack;
};

// A function-local static, built on first use and shared by every caller.
Dialogs& TheDialogs()
{
    static Dialogs dialogs;
    return dialogs;
}

// Ids run from 1 to 32000 and wrap, so 0 is never handed out and callers can use it to mean no
// dialog. Ids still in use are skipped: with lastId at 32000 and dialogs 1 and 2 alive, the next
// id is 3.
short NextFreeId()
{
    Dialogs& dialogs = TheDialogs();
    do {
        dialogs.lastId = dialogs.lastId >= 32000 ? 1 : short(dialogs.lastId + 1);
    } while (dialogs.byId.count(dialogs.lastId) != 0);
    return dialogs.lastId;
}

}  // namespace

LiveDialog* Find(short dialId)
{
    auto& byId = TheDialogs().byId;
    auto found = byId.find(dialId);
    return found == byId.end() ? nullptr : found->second.get();
}

// A nonzero parentId makes the dialog a tab page whatever kind the description gives. An item with
// number 0 takes its 1-based position, so the third item in the description becomes item 3. The
// returned reference stays valid until Destroy, because the map holds a unique_ptr and the
// LiveDialog itself does not move.
LiveDialog& Create(const HostResDialog& description, const HostResourceModule* module, short parentId)
{
    auto dialog = std::make_unique<LiveDialog>();
    dialog->module = module;
    DialogState& state = dialog->state;
    state.id = NextFreeId();
    state.resourceId = description.id;
    state.kind = parentId != 0 ? HostDialogKind::TabPage : description.kind;
    state.title = GS::UniString(description.title);
    state.width = description.width;
    state.height = description.height;
    state.growable = description.growable;
    state.parentId = parentId;
    for (size_t i = 0; i < description.items.size(); ++i) {
        const HostResDialogItem& item = description.items[i];
        state.items.push_back(ItemFromResource(item, item.number != 0 ? item.number : short(i + 1)));
    }
    Dialogs& dialogs = TheDialogs();
    // The reference is taken before the unique_ptr is moved into the map.
    LiveDialog& ref = *dialog;
    dialogs.byId.emplace(state.id, std::move(dialog));
    dialogs.order.push_back(state.id);
    return ref;
}

// An unknown id changes nothing. Pointers obtained earlier from Find or All for this id dangle
// afterwards.
void Destroy(short dialId)
{
    Dialogs& dialogs = TheDialogs();
    dialogs.byId.erase(dialId);
    dialogs.order.erase(std::remove(dialogs.order.begin(), dialogs.order.end(), dialId), dialogs.order.end());
    dialogs.modalStack.erase(std::remove(dialogs.modalStack.begin(), dialogs.modalStack.end(), dialId),
                             dialogs.modalStack.end());
}

// The result is in creation order, and each pointer is looked up when the call is made.
std::vector<LiveDialog*> All()
{
    std::vector<LiveDialog*> all;
    for (short id : TheDialogs().order)
        all.push_back(Find(id));
    return all;
}

void Fault(const std::string& text)
{
    if (Backend* backend = CurrentBackend())
        backend->Fault(text);
}

std::string Describe(const LiveDialog& dialog)
{
    const DialogState& state = dialog.state;
    // A tab page is named by its tab title rather than its dialog title.
    const std::string title = (state.kind == HostDialogKind::TabPage ? state.tabTitle : state.title).ToUtf8();
    // With resource 3505 and an empty title, the result is dialog 3505; with resource 0 and a
    // title, only the quoted title follows the word dialog.
    if (state.resourceId == 0 && title.empty())
        return "a dialog without resource id or title";
    std::string text = "dialog";
    if (state.resourceId != 0)
        text += " " + std::to_string(state.resourceId);
    if (!title.empty())
        text += " \"" + title + "\"";
    return text;
}

LiveDialog* DialogFor(const char* caller, short dialId)
{
    LiveDialog* dialog = Find(dialId);
    if (dialog == nullptr)
        Fault(std::string(caller) + ": there is no dialog " + std::to_string(dialId));
    return dialog;
}

// Three checks run in order: the dialog exists, the item exists and the item's kind is in the set.
// The first failure reports one fault and returns null.
ItemState* ItemFor(const char* caller, short dialId, short item, KindSet kinds)
{
    LiveDialog* dialog = DialogFor(caller, dialId);
    if (dialog == nullptr)
        return nullptr;
    ItemState* state = dialog->state.FindItem(item);
    if (state == nullptr) {
        Fault(std::string(caller) + ": " + Describe(*dialog) + " has no item " + std::to_string(item));
        return nullptr;
    }
    // Passing AnyKind accepts every kind, because all its bits are set.
    if (!HasKind(kinds, state->kind)) {
        Fault(std::string(caller) + ": item " + std::to_string(item) + " of " + Describe(*dialog) + " is a " +
              KindName(state->kind) + ", which this call does not fit");
        return nullptr;
    }
    return state;
}

std::vector<short>& ModalStack() { return TheDialogs().modalStack; }

const HostResDialog* FindResource(const char* caller, const HostResourceModule* module, short resId)
{
    // A null module is a fault here rather than a lookup.
    if (module == nullptr) {
        Fault(std::string(caller) + ": no resource module for dialog resource " + std::to_string(resId));
        return nullptr;
    }
    const HostResDialog* description = module->FindDialog(resId);
    if (description == nullptr)
        Fault(std::string(caller) + ": the module has no dialog resource " + std::to_string(resId));
    return description;
}

}  // namespace DG::detail

namespace DG {

// The search is linear and matches on item number, not position; if two items share a number, the
// first one wins.
const ItemState* DialogState::FindItem(short number) const
{
    for (const ItemState& item : items)
        if (item.number == number)
            return &item;
    return nullptr;
}

ItemState* DialogState::FindItem(short number)
{
    // The non-const overload reuses the const search and removes const from the result.
    return const_cast<ItemState*>(static_cast<const DialogState*>(this)->FindItem(number));
}

const DialogState* FindDialog(short dialId)
{
    detail::LiveDialog* dialog = detail::Find(dialId);
    return dialog == nullptr ? nullptr : &dialog->state;
}

std::vector<const DialogState*> LiveDialogs()
{
    std::vector<const DialogState*> states;
    for (detail::LiveDialog* dialog : detail::All())
        states.push_back(&dialog->state);
    return states;
}

const HostResourceModule* DialogModule(short dialId)
{
    detail::LiveDialog* dialog = detail::Find(dialId);
    return dialog == nullptr ? nullptr : dialog->module;
}

// Returns 0 when no modal dialog is running; otherwise it returns the most recently pushed id.
short InnermostModalDialog()
{
    const auto& stack = detail::ModalStack();
    return stack.empty() ? 0 : stack.back();
}

// The walk follows parentId links upward. If a parent id no longer exists, the last dialog found
// counts as the root, and an unknown dialId gives 0.
short RootDialogOf(short dialId)
{
    detail::LiveDialog* dialog = detail::Find(dialId);
    while (dialog != nullptr && dialog->state.parentId != 0) {
        detail::LiveDialog* parent = detail::Find(dialog->state.parentId);
        if (parent == nullptr)
            break;
        dialog = parent;
    }
    return dialog == nullptr ? 0 : dialog->state.id;
}

// The walk is depth-first, in creation order, and each page is followed by its own pages. For A
// with pages B and C created in that order, and C with page D, it gives B, C, D.
std::vector<short> TabPagesOf(short dialId)
{
    std::vector<short> pages;
    for (detail::LiveDialog* dialog : detail::All())
        if (dialog->state.parentId == dialId) {
            pages.push_back(dialog->state.id);
            for (short nested : TabPagesOf(dialog->state.id))
                pages.push_back(nested);
        }
    return pages;
}

bool IsCloseRequested(short dialId)
{
    detail::LiveDialog* dialog = detail::Find(dialId);
    return dialog != nullptr && dialog->closeRequested;
}

// Returns false without a fault when the dialog or item is missing or the item is not a user
// control.
bool BindUserControl(short dialId, short item, Int32 controlType)
{
    detail::LiveDialog* dialog = detail::Find(dialId);
    ItemState* state = dialog == nullptr ? nullptr : dialog->state.FindItem(item);
    if (state == nullptr || state->kind != HostItemKind::UserControl)
        return false;
    state->userControlType = controlType;
    return true;
}

void ForgetModule(const HostResourceModule* module)
{
    if (module == nullptr)
        return;
    // All is taken before the loop, so destroying the current dialog leaves the other pointers in
    // the list intact.
    for (detail::LiveDialog* dialog : detail::All()) {
        if (dialog->module != module)
            continue;
        // A visible dialog is marked closed and reported to the backend before it is destroyed; a
        // hidden one is destroyed without any report.
        if (dialog->state.visible) {
            dialog->state.visible = false;
            dialog->state.phase = DialogPhase::Closed;
            if (Backend* backend = CurrentBackend())
                backend->DialogClosed(dialog->state);
        }
        detail::Destroy(dialog->state.id);
    }
}

const char* KindName(HostItemKind kind)
{
    switch (kind) {
        case HostItemKind::Button: return "button";
        case HostItemKind::CheckBox: return "check box";
        case HostItemKind::RadioButton: return "radio button";
        case HostItemKind::IconPushRadio: return "icon push radio";
        case HostItemKind::IconPushCheck: return "icon push check";
        case HostItemKind::PopUp: return "pop-up";
        case HostItemKind::TextEdit: return "text edit";
        case HostItemKind::IntEdit: return "integer edit";
        case HostItemKind::RealEdit: return "real edit";
        case HostItemKind::LengthEdit: return "length edit";
        case HostItemKind::AngleEdit: return "angle edit";
        case HostItemKind::SpinEdit: return "spin edit";
        case HostItemKind::DateControl: return "date control";
        case HostItemKind::StaticText: return "static text";
        case HostItemKind::GroupBox: return "group box";
        case HostItemKind::Separator: return "separator";
        case HostItemKind::Icon: return "icon";
        case HostItemKind::Picture: return "picture";
        case HostItemKind::ListBox: return "list box";
        case HostItemKind::TreeView: return "tree view";
        case HostItemKind::UserControl: return "user control";
        case HostItemKind::UserItem: return "user item";
        case HostItemKind::TabControl: return "tab control";
        case HostItemKind::MultiSelTreeView: return "multi-selection tree view";
    }
    // A value outside the listed kinds falls through to the generic name.
    return "item";
}

// A pop-up shows the entry its value selects, or empty text when EntryIndex returns a negative
// index. Limit kinds show their formatted number, and every other kind shows its stored text.
GS::UniString ShownText(const ItemState& item)
{
    if (item.kind == HostItemKind::PopUp) {
        int index = detail::EntryIndex(short(item.value), item.entries.size());
        return index < 0 ? GS::UniString() : item.entries[size_t(index)];
    }
    if (detail::HasKind(detail::LimitKinds, item.kind))
        return detail::FormatNumber(item);
    return item.text;
}

}  // namespace DG
