/*
 * Shows the roof-edge prompt with the box cleared each time, and on closing copies the box into
 * suppressed and into the record's noRoofInfo as 1 or 0.
 */
#include "ZR_CrestcapNotify.hpp"

#include "HostAPI/Resources.h"
#include "ZR_CrestcapMessages.hpp"

ZR_DlgNotifySelectRoofsRT::ZR_DlgNotifySelectRoofsRT(ZR_mAddOnData& record)
    : ZR_DlgNotify(&record), crestRecord(record)
{
    suppressed = record.block.noRoofInfo != 0;
}

void ZR_DlgNotifySelectRoofsRT::PanelOpened(const DG::PanelOpenEvent&)
{
    text.SetText(RSGetIndString(ZR_MessageStringList, ZR_CrestcapMessage::SelectRoofEdges));
    checkBox.Uncheck();
}

void ZR_DlgNotifySelectRoofsRT::PanelClosed(const DG::PanelCloseEvent&)
{
    suppressed = checkBox.IsChecked();
    crestRecord.block.noRoofInfo = suppressed ? 1 : 0;
}
