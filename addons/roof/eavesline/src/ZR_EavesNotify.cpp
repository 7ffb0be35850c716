/*
 * Shows a notification message and ties its "do not show again" checkbox to a flag in the record's
 * block, picked by member pointer. The two subclasses each choose their flag and message item.
 */
#include "ZR_EavesNotify.hpp"

#include "HostAPI/Resources.h"
#include "ZR_EavesMessages.hpp"

ZR_DlgNotifyEaves::ZR_DlgNotifyEaves(ZR_mAddOnData& record, Int16 ZR_EavesBlock::*flag, Int32 messageItem)
    : ZR_DlgNotify(&record), eavesRecord(record), flag(flag), messageItem(messageItem)
{
    // A nonzero flag in the record marks the message as suppressed from the start.
    suppressed = record.block.*flag != 0;
}

void ZR_DlgNotifyEaves::PanelOpened(const DG::PanelOpenEvent&)
{
    text.SetText(RSGetIndString(ZR_MessageStringList, messageItem));
    // The checkbox starts unchecked on every opening.
    checkBox.Uncheck();
}

void ZR_DlgNotifyEaves::PanelClosed(const DG::PanelCloseEvent&)
{
    suppressed = checkBox.IsChecked();
    // Closing writes the checkbox back, so checked stores 1 and unchecked stores 0, which clears
    // an earlier suppression.
    eavesRecord.block.*flag = suppressed ? 1 : 0;
}

ZR_DlgNotifySelectRoofs::ZR_DlgNotifySelectRoofs(ZR_mAddOnData& record)
    : ZR_DlgNotifyEaves(record, &ZR_EavesBlock::noRoofInfo, ZR_EavesMessage::SelectRoofEdges)
{
}

ZR_DlgNotifySelectGuttersPoints::ZR_DlgNotifySelectGuttersPoints(ZR_mAddOnData& record)
    : ZR_DlgNotifyEaves(record, &ZR_EavesBlock::noGutterPointInfo, ZR_EavesMessage::SelectGutterAndPoints)
{
}
