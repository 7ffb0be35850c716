// A settings dialog with a button that opens the host's object settings dialog for the add-on's
// library part; what the user sets there returns into the object and the add-on's record.
#pragma once
#include "ZR_DlgBase.hpp"
#include "ZR_Object.hpp"

class ZR_DlgObjectSettingController : public ZR_DlgBase {
public:
    ZR_DlgObjectSettingController(short resId, short settingsButtonItem, ZR_Object* object);

    // Copies the items' values into the add-on's record.
    virtual void ReadItems() = 0;
    // Puts the record's values into the items.
    virtual void WriteItems() = 0;

    // The settings button opens the host's dialog (the dialog stays open; the items are written
    // again when it ended with OK); OK takes the items into the record before closing.
    void HandleButton(const DG::ButtonClickEvent& ev) override;

    // Runs the host's object settings dialog on the object; 0 after OK, APIERR_CANCEL (silently)
    // when the user cancelled it, any other error with its report line and an alert.
    GSErrCode openObjectSettingDlg();
    // Makes the object (with its parameters) the object tool's default.
    GSErrCode changeDefaultParametersForObjectSettingDialog();

protected:
    DG::Button settingsButton;
    ZR_Object* object;  // not owned
};
