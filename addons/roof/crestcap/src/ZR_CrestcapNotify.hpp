// Crestcap's info dialog (GSDG 32547) before the roof edges are clicked: shown unless the record's
// do-not-show flag is set, and takes "Do not show this message again." into that flag.
#pragma once
#include "ZR_DlgNotify.hpp"
#include "ZR_mAddOnData.hpp"

class ZR_DlgNotifySelectRoofsRT : public ZR_DlgNotify {
public:
    explicit ZR_DlgNotifySelectRoofsRT(ZR_mAddOnData& record);

    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;

private:
    ZR_mAddOnData& crestRecord;
};
