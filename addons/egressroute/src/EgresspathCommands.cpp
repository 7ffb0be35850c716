/*
 * Each menu command builds a fresh preference record and a ZR_Egresspath on the stack, shows its
 * dialog first and runs the route operation only after the user accepts. The observer callback
 * refreshes an edited route in the same way.
 */
#include "EgresspathCommands.hpp"

#include "ZR_DlgEgresspath.hpp"
#include "ZR_DlgNotifyEP.hpp"
#include "ZR_Egresspath.hpp"

namespace {

// Shows the info dialog unless its flag suppresses it, and stores the record when the user ticked
// its check box. False when the user cancelled it.
template <typename InfoDialog>
bool ConfirmInfo(ZR_mAddOnData& prefs, Int16 ZR_EgresspathPrefs::*hidden)
{
    // A set flag skips the dialog and counts as accepted.
    if (prefs.block.*hidden != 0)
        return true;
    InfoDialog dialog(&prefs);
    const bool accepted = dialog.Invoke();
    // The dialog writes its check box into the flag with either button, so a tick is stored even
    // when the user then cancels. An unticked box leaves the flag at 0, as before, and nothing is
    // saved.
    if (prefs.block.*hidden != 0)
        prefs.SaveData();
    return accepted;
}

}  // namespace

void DoCreateEgresspath()
{
    ZR_mAddOnData prefs;
    ZR_DlgEgresspath dialog(&prefs);
    if (!dialog.Invoke())
        return;
    // The settings are stored before the points are asked for, so they are kept even if the input
    // is cancelled.
    prefs.SaveData();
    ZR_Egresspath route;
    route.Create(prefs);
}

void DoSetConnectedLength()
{
    ZR_mAddOnData prefs;
    if (!ConfirmInfo<ZR_DlgNotifyConEPLength>(prefs, &ZR_EgresspathPrefs::hideConLengthInfo))
        return;
    ZR_Egresspath route;
    route.SetConnectedLength();
}

void DoSetSectionHeight()
{
    ZR_mAddOnData prefs;
    if (!ConfirmInfo<ZR_DlgNotifySectionHeight>(prefs, &ZR_EgresspathPrefs::hideSectionHeightInfo))
        return;
    ZR_Egresspath route;
    route.SetSectionHeight();
}

GSErrCode ElementEditHandler(const HostNotifyElement* notification)
{
    // Only change notifications lead to a refresh. Each one gets a new ZR_Egresspath, so nothing
    // from an earlier refresh carries over.
    if (notification == nullptr || notification->notifID != HostElemNotify_Change)
        return NoError;
    ZR_Egresspath route;
    route.Refresh(notification->elemHead.guid);
    return NoError;
}
