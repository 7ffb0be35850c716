/*
 * Base of the modal dialogs. Item 1 is the OK button, item 2 becomes a Cancel button only when the
 * dialog resource makes it one, and any click closes the dialog as accepted or cancelled.
 */
#include "ZR_DlgBase.hpp"

#include "HostAPI/Resources.h"

namespace {

constexpr short OkItem = 1;
constexpr short CancelItem = 2;

bool IsButton(short resId, short item)
{
    // Looks the item up in the add-on's dialog resource; a missing dialog or item answers false.
    const HostResDialog* dialog = AddOnResources().FindDialog(resId);
    if (dialog == nullptr)
        return false;
    for (const HostResDialogItem& entry : dialog->items)
        if (entry.number == item)
            return entry.kind == HostItemKind::Button;
    return false;
}

}  // namespace

ZR_DlgBase::ZR_DlgBase(short resId) : DG::ModalDialog(resId), okButton(*this, OkItem)
{
    if (IsButton(resId, CancelItem))
        cancelButton = std::make_unique<DG::Button>(*this, CancelItem);
    // Attached as panel observer and as observer of each button; the destructor detaches them all.
    Attach(static_cast<DG::PanelObserver&>(*this));
    okButton.Attach(*this);
    if (cancelButton)
        cancelButton->Attach(*this);
}

ZR_DlgBase::~ZR_DlgBase()
{
    okButton.Detach(*this);
    if (cancelButton)
        cancelButton->Detach(*this);
    Detach(static_cast<DG::PanelObserver&>(*this));
}

void ZR_DlgBase::HandleButton(const DG::ButtonClickEvent& ev)
{
    // Any button other than OK closes the dialog as cancelled.
    PostCloseRequest(ev.GetSource() == &okButton ? Accept : Cancel);
}
