// Eavesline's two info dialogs (GSDG 32547): one before the roof edges are clicked, one before the
// gutters and downspout points are. Each shows its message unless the record's do-not-show flag
// is set, and takes "Do not show this message again." into that flag.
#pragma once
#include "ZR_DlgNotify.hpp"
#include "ZR_mAddOnData.hpp"

class ZR_DlgNotifyEaves : public ZR_DlgNotify {
public:
    ZR_DlgNotifyEaves(ZR_mAddOnData& record, Int16 ZR_EavesBlock::*flag, Int32 messageItem);

    void PanelOpened(const DG::PanelOpenEvent& ev) override;
    void PanelClosed(const DG::PanelCloseEvent& ev) override;

private:
    ZR_mAddOnData& eavesRecord;
    Int16 ZR_EavesBlock::*flag;
    Int32 messageItem;
};

class ZR_DlgNotifySelectRoofs : public ZR_DlgNotifyEaves {
public:
    explicit ZR_DlgNotifySelectRoofs(ZR_mAddOnData& record);
};

class ZR_DlgNotifySelectGuttersPoints : public ZR_DlgNotifyEaves {
public:
    explicit ZR_DlgNotifySelectGuttersPoints(ZR_mAddOnData& record);
};
