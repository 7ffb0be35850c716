/*
 * Runs modal dialogs and palettes over the registry of live dialogs. RunModalDialog marks the
 * dialog and its tab pages as running and puts its id on top of the modal stack. It then tells the
 * backend, raises open events and lets the backend's RunModal run until a close is requested.
 * Finally it marks the dialog closed and raises close events pages first. RaiseItemAction sends a
 * user action to the item objects with that id and then to the dialog's callback, where a nonzero
 * click answer requests closing with that result. After every call out, the dialog is looked up
 * again by id, because handlers may remove it.
 */
#include "Flows.hpp"

#include <algorithm>

#include "DG/DGPanel.hpp"

namespace DG::detail {
namespace {

// Applies to the dialog and to each of its pages. The dialog's own id is then moved to the top of
// the modal stack when it runs, or taken off the stack when it stops.
void SetRunning(short dialId, bool running)
{
    for (short id : DialogAndPages(dialId))
        if (LiveDialog* dialog = Find(id)) {
            dialog->state.phase = running ? DialogPhase::Open : DialogPhase::Closed;
            dialog->state.visible = running;
        }
    auto& stack = ModalStack();
    // The id is erased before the push, so it appears on the stack at most once.
    stack.erase(std::remove(stack.begin(), stack.end(), dialId), stack.end());
    if (running)
        stack.push_back(dialId);
}

void RaiseOpened(short dialId)
{
    for (short id : DialogAndPages(dialId)) {
        LiveDialog* dialog = Find(id);
        if (dialog == nullptr)
            continue;
        // A panel takes precedence over a callback; a dialog with neither gets no open event.
        if (dialog->panel != nullptr)
            dialog->panel->RaiseOpened();
        else if (dialog->callback != nullptr)
            dialog->callback(DG_MSG_INIT, id, 0, dialog->userData, 0);
    }
}

void RaiseClosed(short dialId, short result)
{
    std::vector<short> ids = DialogAndPages(dialId);
    std::reverse(ids.begin(), ids.end());  // pages first
    for (short id : ids) {
        LiveDialog* dialog = Find(id);
        if (dialog == nullptr)
            continue;
        if (dialog->panel != nullptr)
            dialog->panel->RaiseClosed(result == ModalDialog::Accept);
        else if (dialog->callback != nullptr)
            dialog->callback(DG_MSG_CLOSE, id, result, dialog->userData, result);
    }
}

// Does nothing without a backend. Otherwise it reports the dialog and each page in the order
// DialogAndPages gives.
void Record(short dialId, bool opened)
{
    Backend* backend = CurrentBackend();
    if (backend == nullptr)
        return;
    for (short id : DialogAndPages(dialId))
        if (LiveDialog* dialog = Find(id)) {
            if (opened)
                backend->DialogOpened(dialog->state);
            else
                backend->DialogClosed(dialog->state);
        }
}

// Closes a dialog that an exception left while it ran, without events.
class RunningGuard {
public:
    explicit RunningGuard(short dialId) : dialId(dialId) {}
    // Runs when the scope ends without Done, as when an exception leaves it, and marks the dialog
    // not running with no close events and no backend report.
    ~RunningGuard()
    {
        if (!done)
            SetRunning(dialId, false);
    }
    void Done() { done = true; }

private:
    short dialId;
    bool done = false;
};

}  // namespace

// The dialog's id comes first, followed by its tab pages in the order TabPagesOf returns them.
std::vector<short> DialogAndPages(short dialId)
{
    std::vector<short> ids{dialId};
    for (short page : TabPagesOf(dialId))
        ids.push_back(page);
    return ids;
}

short RunModalDialog(short dialId, short cancelResult)
{
    // An unknown id simply returns cancelResult.
    LiveDialog* dialog = Find(dialId);
    if (dialog == nullptr)
        return cancelResult;
    // A dialog already open is refused with a Fault, so it cannot run twice at once.
    if (dialog->state.phase == DialogPhase::Open) {
        Fault(Describe(*dialog) + " is invoked while it runs");
        return cancelResult;
    }
    // The close state is reset, so a stale request from an earlier run cannot end this one. An
    // unanswered run yields cancelResult.
    dialog->closeRequested = false;
    dialog->pendingResult = cancelResult;
    SetRunning(dialId, true);
    // The guard is created only after SetRunning, so it can undo exactly that if Record, the open
    // events or RunModal throw.
    RunningGuard guard(dialId);
    Record(dialId, true);
    RaiseOpened(dialId);

    // Looked up again because the open handlers may have removed the dialog or already requested a
    // close. In that case RunModal is skipped, and it is also skipped when no backend exists.
    dialog = Find(dialId);
    if (dialog != nullptr && !dialog->closeRequested)
        if (Backend* backend = CurrentBackend())
            backend->RunModal(dialId);

    dialog = Find(dialId);
    // If the dialog is gone, the call returns cancelResult, skips the guard's cleanup and raises
    // no close events.
    if (dialog == nullptr) {
        guard.Done();
        return cancelResult;
    }
    // For example, with cancelResult 2, a callback answer of 1 gives 1, and a run with no close
    // request gives 2.
    short result = dialog->closeRequested ? dialog->pendingResult : cancelResult;
    dialog->state.result = result;
    dialog->state.closedByUserAnswer = dialog->closeRequested;
    // The dialog is marked closed before the close events, so their handlers see it as closed and
    // off the stack.
    SetRunning(dialId, false);
    guard.Done();
    RaiseClosed(dialId, result);
    Record(dialId, false);
    return result;
}

// The matching objects are collected first. Before each one is called, both the dialog and the
// object are checked again, because an earlier handler may have removed either.
void RaiseItemAction(short dialId, short item, const ItemUserAction& action)
{
    LiveDialog* dialog = Find(dialId);
    if (dialog == nullptr)
        return;
    std::vector<Item*> objects;
    for (Item* object : dialog->itemObjects)
        if (object->GetId() == item)
            objects.push_back(object);
    for (Item* object : objects) {
        dialog = Find(dialId);
        if (dialog == nullptr)
            return;
        if (std::find(dialog->itemObjects.begin(), dialog->itemObjects.end(), object) != dialog->itemObjects.end())
            object->ReceiveUserAction(action);
    }
    dialog = Find(dialId);
    if (dialog == nullptr || dialog->callback == nullptr)
        return;
    // A click sends DG_MSG_CLICK, and a nonzero answer while the dialog is still open requests a
    // close with that answer as the result. List and tree clicks send no callback message, and
    // every other kind sends DG_MSG_CHANGE.
    if (action.kind == ItemUserAction::Click) {
        short answer = dialog->callback(DG_MSG_CLICK, dialId, item, dialog->userData, 0);
        dialog = Find(dialId);
        if (answer != 0 && dialog != nullptr && dialog->state.phase == DialogPhase::Open) {
            dialog->closeRequested = true;
            dialog->pendingResult = answer;
        }
    } else if (action.kind != ItemUserAction::ListClick && action.kind != ItemUserAction::TreeItemClick) {
        dialog->callback(DG_MSG_CHANGE, dialId, item, dialog->userData, 0);
    }
}

// Does nothing when the visibility is unchanged. When showing, the backend is told before the
// panel's open event. When hiding, it is told after the close event, using a fresh lookup, and
// only if the dialog still exists.
void SetPaletteVisible(short dialId, bool visible)
{
    LiveDialog* dialog = Find(dialId);
    if (dialog == nullptr || dialog->state.visible == visible)
        return;
    dialog->state.visible = visible;
    dialog->state.phase = visible ? DialogPhase::Open : DialogPhase::Closed;
    Backend* backend = CurrentBackend();
    if (visible && backend != nullptr)
        backend->DialogOpened(dialog->state);
    if (Panel* panel = dialog->panel) {
        if (visible)
            panel->RaiseOpened();
        else
            panel->RaiseClosed(false);
    }
    dialog = Find(dialId);
    if (!visible && dialog != nullptr && backend != nullptr)
        backend->DialogClosed(dialog->state);
}

}  // namespace DG::detail
