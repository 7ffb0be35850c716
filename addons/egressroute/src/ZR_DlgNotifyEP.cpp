/*
 * One info dialog class whose message and preference flag come from the subclass. The flag is a
 * member pointer, so both subclasses share the same open and close handling.
 */
#include "ZR_DlgNotifyEP.hpp"

ZR_DlgNotifyEP::ZR_DlgNotifyEP(ZR_mAddOnData* prefs, const char* message, Int16 ZR_EgresspathPrefs::*flag)
    : ZR_DlgNotify(prefs, ZR_NotifyLayout::OkCancel), prefs(prefs), message(message), flag(flag)
{
}

void ZR_DlgNotifyEP::PanelOpened(const DG::PanelOpenEvent&)
{
    text.SetText(message);
    // The box is unticked at every open, so the flag ends at 1 only when the user ticks it this
    // time.
    checkBox.Uncheck();
}

void ZR_DlgNotifyEP::PanelClosed(const DG::PanelCloseEvent&)
{
    // Written with either button; whether the record is saved is up to the caller.
    prefs->block.*flag = checkBox.IsChecked() ? 1 : 0;
}

ZR_DlgNotifyConEPLength::ZR_DlgNotifyConEPLength(ZR_mAddOnData* prefs)
    : ZR_DlgNotifyEP(prefs, "Select a Egresspath line to set the connected Egresspath length!",
                     &ZR_EgresspathPrefs::hideConLengthInfo)
{
}

ZR_DlgNotifySectionHeight::ZR_DlgNotifySectionHeight(ZR_mAddOnData* prefs)
    : ZR_DlgNotifyEP(prefs, "Select one of the section of a Egresspath line to set height of this segments!",
                     &ZR_EgresspathPrefs::hideSectionHeightInfo)
{
}
