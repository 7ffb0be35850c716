/*
 * A notice dialog on top of ZR_DlgBase with a text and a check box, whose item numbers depend on
 * the layout. It can store the add-on data once the user has turned the notice off.
 */
#include "ZR_DlgNotify.hpp"

namespace {

// OkOnly puts the text and check box at 2 and 3; other layouts move both up by one, past the
// second button item.
short TextItem(ZR_NotifyLayout layout) { return layout == ZR_NotifyLayout::OkOnly ? 2 : 3; }
short CheckItem(ZR_NotifyLayout layout) { return layout == ZR_NotifyLayout::OkOnly ? 3 : 4; }

}  // namespace

ZR_DlgNotify::ZR_DlgNotify(ZR_AddOnData* record, ZR_NotifyLayout layout)
    : ZR_DlgBase(ResourceId), record(record), text(*this, TextItem(layout)), checkBox(*this, CheckItem(layout))
{
    AttachToAllItems(*this);
}

ZR_DlgNotify::~ZR_DlgNotify() { DetachFromAllItems(*this); }

void ZR_DlgNotify::Show()
{
    if (suppressed)
        return;
    Invoke();
    // suppressed is tested again after the dialog has run. Without a record, nothing is stored.
    if (suppressed && record != nullptr)
        record->SaveData();
}
