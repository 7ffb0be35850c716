/*
 * A dialog with an extra button that opens the host's object settings dialog for a ZR_Object. A
 * click first reads the dialog's items into the object and writes the object's parameters into the
 * element defaults. It then lets the object prepare and opens the host dialog. On success, the
 * result goes to the object and the items are written back.
 */
#include "ZR_DlgObjectSettingController.hpp"

#include <cstring>

#include "HostAPI/HostAPI.h"

#include "ZR_ElementMask.hpp"
#include "ZR_Report.hpp"
#include "ZR_Text.hpp"

ZR_DlgObjectSettingController::ZR_DlgObjectSettingController(short resId, short settingsButtonItem, ZR_Object* object)
    : ZR_DlgBase(resId), settingsButton(*this, settingsButtonItem), object(object)
{
    settingsButton.Attach(*this);
}

void ZR_DlgObjectSettingController::HandleButton(const DG::ButtonClickEvent& ev)
{
    // The settings button leaves the dialog open; items are written back only when the settings
    // dialog succeeded.
    if (ev.GetSource() == &settingsButton) {
        ReadItems();
        if (openObjectSettingDlg() == NoError)
            WriteItems();
        return;
    }
    // OK reads the items before the base closes the dialog; Cancel closes it without reading.
    if (ev.GetSource() == &okButton)
        ReadItems();
    ZR_DlgBase::HandleButton(ev);
}

GSErrCode ZR_DlgObjectSettingController::changeDefaultParametersForObjectSettingDialog()
{
    HostElementMemo memo{};
    memo.params = reinterpret_cast<HostAddParType**>(object->apiAddParTypes());
    HostElementRecord mask;
    // Masks every field so the change covers the whole default record.
    ZR_MaskField(mask.raw);  // every field
    GSErrCode err = ACAPI_Element_ChangeDefaults(&object->Element(), &memo, &mask);
    if (err != NoError)
        ZR_ReportError(
            "ZR_DlgObjectSettingController::changeDefaultParametersForObjectSettingDialog :ACAPI_Element_ChangeDefaults "
            "error: %d",
            static_cast<int>(err));
    return err;
}

GSErrCode ZR_DlgObjectSettingController::openObjectSettingDlg()
{
    HostObjectSettingsRecord settings{};
    const Int32 objectType = HostObjectID;
    // The object type id is copied byte by byte into the settings record's element field.
    std::memcpy(settings.element, &objectType, sizeof objectType);
    ZR_CopyText(settings.uniqueId, sizeof settings.uniqueId, object->UniqueId());

    GSErrCode err = changeDefaultParametersForObjectSettingDialog();
    if (err == NoError)
        err = object->prepareObjectForObjectSetting();
    if (err == NoError) {
        // Written again after prepareObjectForObjectSetting so the defaults carry the parameters
        // as they stand at that point; this result is not checked.
        changeDefaultParametersForObjectSettingDialog();
        err = HostInterfaceRequest(APIIo_ObjectSettingsID, &settings);
        if (err == NoError) {
            object->applyObjectSettingDlg(&settings);
            return NoError;
        }
        // The added parameters are freed on any failure of the host dialog. A user cancel ends
        // here with no report or alert.
        BMhKill(&settings.addPars);
        if (err == APIERR_CANCEL)
            return err;
        ZR_ReportError("ZR_DlgObjectSettingController::openObjectSettingDlg :APIIo_ObjectSettingsID error: %d",
                       static_cast<int>(err));
    }
    // Failures of the default change or of the preparation also reach this alert.
    ZR_ReportAlert("Open Object Setting Dialog error! See Info->Report for more details.");
    return err;
}
