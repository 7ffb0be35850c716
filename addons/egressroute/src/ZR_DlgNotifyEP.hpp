// Egresspath's two info dialogs before a pick (GSDG 32547 with OK and Cancel): each shows its
// message and writes its check box "Do not show this message again." into its own flag of the
// preference record when it closes, with either button. The command decides whether to show it
// and stores the record.
#pragma once
#include "ZR_DlgNotify.hpp"
#include "ZR_mAddOnData.hpp"

class ZR_DlgNotifyEP : public ZR_DlgNotify {
public:
    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;

protected:
    ZR_DlgNotifyEP(ZR_mAddOnData* prefs, const char* message, Int16 ZR_EgresspathPrefs::*flag);

private:
    ZR_mAddOnData* prefs;  // not owned
    const char* message;
    Int16 ZR_EgresspathPrefs::*flag;
};

class ZR_DlgNotifyConEPLength : public ZR_DlgNotifyEP {
public:
    explicit ZR_DlgNotifyConEPLength(ZR_mAddOnData* prefs);
};

class ZR_DlgNotifySectionHeight : public ZR_DlgNotifyEP {
public:
    explicit ZR_DlgNotifySectionHeight(ZR_mAddOnData* prefs);
};
