// The base of the small add-ons' modal dialogs: OK on item 1 closes with Accept (1), any other
// button with Cancel (2). Each dialog implements PanelOpened and PanelClosed; a derived dialog
// attaches its compound item observer to all of its items in its constructor and detaches it in
// its destructor.
#pragma once
#include <memory>

#include "DG/DGControls.hpp"
#include "DG/DGPanel.hpp"

class ZR_DlgBase : public DG::ModalDialog,
                   public DG::PanelObserver,
                   public DG::CompoundItemObserver,
                   public DG::ButtonItemObserver {
public:
    // The dialog of that resource id from the add-on's own resources.
    explicit ZR_DlgBase(short resId);
    ~ZR_DlgBase() override;

    void PanelOpened(const DG::PanelOpenEvent& ev) override = 0;
    void PanelClosed(const DG::PanelCloseEvent& ev) override = 0;

    // Closes with Accept for the OK button, with Cancel for any other.
    virtual void HandleButton(const DG::ButtonClickEvent& ev);

    // The result of the last run: 1 OK, 2 Cancel.
    short Result() const { return static_cast<short>(GetResult()); }

protected:
    void ButtonClicked(const DG::ButtonClickEvent& ev) final { HandleButton(ev); }

    DG::Button okButton;
    // Item 2 when it is a button (in some dialogs item 2 is the message text).
    std::unique_ptr<DG::Button> cancelButton;
};
