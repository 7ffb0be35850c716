// Panels, their observers, and the modal dialog and palette classes.
#include <algorithm>

#include "DG/DGPanel.hpp"
#include "Flows.hpp"
#include "Registry.hpp"

namespace DG {

PanelEvent::~PanelEvent() = default;

// ---- observers -------------------------------------------------------------------------------
PanelObserver::~PanelObserver()
{
    // The loop runs over a copy, because Forget erases this observer from subjects while the loop
    // is still going.
    for (Panel* panel : std::vector<Panel*>(subjects))
        panel->Forget(this);
}

void PanelObserver::PanelClosed(const PanelCloseEvent&) {}
void PanelObserver::PanelCloseRequested(const PanelCloseRequestEvent&, bool*) {}
void PanelObserver::PanelOpened(const PanelOpenEvent&) {}
void PanelObserver::PanelResized(const PanelResizeEvent&) {}

// ---- panels ----------------------------------------------------------------------------------
Panel::~Panel()
{
    *aliveFlag = false;
    // Each observer drops this panel from its subjects, so a later observer destructor does not
    // call Forget on a panel that no longer exists.
    for (PanelObserver* observer : observers) {
        auto& subjects = observer->subjects;
        subjects.erase(std::remove(subjects.begin(), subjects.end(), this), subjects.end());
    }
    // The registry dialog is destroyed only while it still points back at this panel; a dialog
    // already gone, or adopted by another panel, is left alone.
    if (detail::LiveDialog* dialog = detail::Find(dialogId); dialog != nullptr && dialog->panel == this)
        detail::Destroy(dialogId);
}

// The id is stored even when no such dialog exists, and IsValid then reports false; otherwise the
// dialog's panel field is set so the registry can reach this object.
void Panel::Adopt(short id)
{
    dialogId = id;
    if (detail::LiveDialog* dialog = detail::Find(id))
        dialog->panel = this;
}

bool Panel::IsValid() const { return detail::Find(dialogId) != nullptr; }

short Panel::GetResourceId() const
{
    const DialogState* state = FindDialog(dialogId);
    return state == nullptr ? 0 : state->resourceId;
}

short Panel::GetItemCount() const
{
    const DialogState* state = FindDialog(dialogId);
    return state == nullptr ? 0 : short(state->items.size());
}

Int32 Panel::GetWidth() const
{
    const DialogState* state = FindDialog(dialogId);
    return state == nullptr ? 0 : state->width;
}

Int32 Panel::GetHeight() const
{
    const DialogState* state = FindDialog(dialogId);
    return state == nullptr ? 0 : state->height;
}

bool Panel::IsVisible() const
{
    const DialogState* state = FindDialog(dialogId);
    return state != nullptr && state->visible;
}

// Attaching an observer that is already attached does nothing, so each panel–observer pair appears
// at most once on both sides.
void Panel::Attach(PanelObserver& observer)
{
    if (std::find(observers.begin(), observers.end(), &observer) != observers.end())
        return;
    observers.push_back(&observer);
    observer.subjects.push_back(this);
}

void Panel::Detach(PanelObserver& observer) { Forget(&observer); }

// Both sides of the link are dropped; for an observer that is not attached, both removals find
// nothing.
void Panel::Forget(PanelObserver* observer)
{
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
    auto& subjects = observer->subjects;
    subjects.erase(std::remove(subjects.begin(), subjects.end(), this), subjects.end());
}

// Holding a copy of aliveFlag keeps the flag readable if a callback destroys the panel, and the
// loop then stops at once. Callbacks may attach or detach observers: one detached mid-loop fails
// the membership check and is skipped, and one attached mid-loop is not in the snapshot, so it is
// not called this round.
template <typename F>
void Panel::NotifyObservers(F f)
{
    std::shared_ptr<bool> alive = aliveFlag;
    std::vector<PanelObserver*> snapshot = observers;
    for (PanelObserver* observer : snapshot) {
        if (!*alive)
            return;
        if (std::find(observers.begin(), observers.end(), observer) != observers.end())
            f(*observer);
    }
}

void Panel::RaiseOpened()
{
    PanelOpenEvent ev(this);
    NotifyObservers([&](PanelObserver& observer) { observer.PanelOpened(ev); });
}

void Panel::RaiseClosed(bool accepted)
{
    PanelCloseEvent ev(this, accepted);
    NotifyObservers([&](PanelObserver& observer) { observer.PanelClosed(ev); });
}

// The request starts accepted, and each observer can write through the pointer; a later observer
// can overwrite an earlier one's answer.
bool Panel::RaiseCloseRequested()
{
    PanelCloseRequestEvent ev(this);
    bool accepted = true;
    NotifyObservers([&](PanelObserver& observer) { observer.PanelCloseRequested(ev, &accepted); });
    return accepted;
}

void Panel::RaiseResized(Int32 horizontal, Int32 vertical)
{
    PanelResizeEvent ev(this, horizontal, vertical);
    NotifyObservers([&](PanelObserver& observer) { observer.PanelResized(ev); });
}

// ---- dialogs ---------------------------------------------------------------------------------
void Dialog::SetTitle(const GS::UniString& title) { DGSetDialogTitle(GetId(), title); }

GS::UniString Dialog::GetTitle() const { return DGGetDialogTitle(GetId()); }

ModalDialog::ModalDialog(const HostResourceModule& module, short resId)
{
    if (const HostResDialog* description = detail::FindResource("DG::ModalDialog", &module, resId))
        Adopt(detail::Create(*description, &module, 0).state.id);
}

ModalDialog::ModalDialog(const HostResDialog& description) { Adopt(detail::Create(description, nullptr, 0).state.id); }

ModalDialog::~ModalDialog() = default;

// The run's result is stored in result, and only Accept makes this return true; a dialog that
// could not be made faults and leaves result untouched.
bool ModalDialog::Invoke()
{
    if (!IsValid()) {
        detail::Fault("DG::ModalDialog::Invoke: the dialog could not be made");
        return false;
    }
    result = ModalResponse(detail::RunModalDialog(GetId(), Cancel));
    return result == Accept;
}

// The request is ignored unless the dialog exists and is Open; it only sets closeRequested and
// pendingResult, which IsCloseRequested then reports.
void ModalDialog::PostCloseRequest(ModalResponse response)
{
    detail::LiveDialog* dialog = detail::Find(GetId());
    if (dialog == nullptr || dialog->state.phase != DialogPhase::Open)
        return;
    dialog->closeRequested = true;
    dialog->pendingResult = short(response);
}

// ---- palettes --------------------------------------------------------------------------------
Palette::Palette(const HostResourceModule& module, short resId, const GS::Guid& guid) : guid(guid)
{
    // The dialog is marked as a palette before it is adopted; a missing resource leaves the
    // palette without a dialog, so IsValid is false.
    if (const HostResDialog* description = detail::FindResource("DG::Palette", &module, resId)) {
        detail::LiveDialog& dialog = detail::Create(*description, &module, 0);
        dialog.state.kind = HostDialogKind::Palette;
        Adopt(dialog.state.id);
    }
}

Palette::~Palette()
{
    // The derived palette is gone already: record a shown palette as hidden, without events.
    detail::LiveDialog* dialog = detail::Find(GetId());
    // Only a visible dialog is reported to the backend. The registry entry itself is destroyed
    // afterwards by ~Panel, because base destructors run after this one.
    if (dialog != nullptr && dialog->state.visible) {
        dialog->state.visible = false;
        dialog->state.phase = DialogPhase::Closed;
        if (Backend* backend = CurrentBackend())
            backend->DialogClosed(dialog->state);
    }
}

void Palette::Show(Int32 flags)
{
    // The flags are only stored here; visibility is set through SetPaletteVisible.
    showFlags = flags;
    detail::SetPaletteVisible(GetId(), true);
}

void Palette::Hide() { detail::SetPaletteVisible(GetId(), false); }

void Palette::SendCloseRequest()
{
    // A hidden palette ignores the request, and a visible one hides only when the observers leave
    // the request accepted.
    if (IsVisible() && RaiseCloseRequested())
        Hide();
}

// The flag is only stored in the dialog state; a missing dialog is skipped without a fault.
void Palette::BeginEventProcessing()
{
    if (detail::LiveDialog* dialog = detail::Find(GetId()))
        dialog->state.processingEvents = true;
}

void Palette::EndEventProcessing()
{
    if (detail::LiveDialog* dialog = detail::Find(GetId()))
        dialog->state.processingEvents = false;
}

bool Palette::IsProcessingEvents() const
{
    const DialogState* state = FindDialog(GetId());
    return state != nullptr && state->processingEvents;
}

}  // namespace DG
