/*
 * Wraps a list-box item, named by its panel and item ids, over the DGListBox functions, which each
 * method calls with those ids. User actions that reach the item become a selection event or a
 * click event, sent to every attached ListBoxObserver. Both observer handlers do nothing by
 * default.
 */
#include "DG/DGFunctions.h"
#include "DG/DGListBox.hpp"

namespace DG {

void ListBoxObserver::ListBoxSelectionChanged(const ListBoxSelectionEvent&) {}
void ListBoxObserver::ListBoxClicked(const ListBoxClickEvent&) {}

// Only the ListBox kind is accepted; "DG::ListBox" is passed to ItemFor as the caller name.
ListBox::ListBox(const Panel& panel, short item) : Item(panel, item, {HostItemKind::ListBox}, "DG::ListBox") {}

// Answers false when the count is outside 1 to 64 or the item is not found.
bool ListBox::SetTabFieldCount(short count) { return DGListBoxSetTabFieldCount(GetPanelId(), GetId(), count); }
short ListBox::GetTabFieldCount() const { return DGListBoxGetTabFieldCount(GetPanelId(), GetId()); }

void ListBox::SetTabFieldProperties(short field, short begin, short end, Justification justification,
                                    Truncation truncation, bool separator, bool enabled)
{
    DGListBoxSetTabField(GetPanelId(), GetId(), field, begin, end, justification, truncation, separator, enabled);
}

short ListBox::GetTabFieldBeginPosition(short field) const
{
    return DGListBoxGetTabFieldBegin(GetPanelId(), GetId(), field);
}

short ListBox::GetTabFieldEndPosition(short field) const { return DGListBoxGetTabFieldEnd(GetPanelId(), GetId(), field); }

void ListBox::InsertItem(short row) { DGListBoxInsertItem(GetPanelId(), GetId(), row); }
void ListBox::DeleteItem(short row) { DGListBoxDeleteItem(GetPanelId(), GetId(), row); }
short ListBox::GetItemCount() const { return DGListBoxGetItemCount(GetPanelId(), GetId()); }

void ListBox::SetTabItemText(short row, short field, const GS::UniString& text)
{
    DGListBoxSetItemText(GetPanelId(), GetId(), row, field, text);
}

GS::UniString ListBox::GetTabItemText(short row, short field) const
{
    return DGListBoxGetItemText(GetPanelId(), GetId(), row, field);
}

void ListBox::SetTabItemIcon(short row, short field, Int32 iconId)
{
    DGListBoxSetItemIcon(GetPanelId(), GetId(), row, field, iconId);
}

Int32 ListBox::GetTabItemIcon(short row, short field) const
{
    return DGListBoxGetItemIcon(GetPanelId(), GetId(), row, field);
}

void ListBox::SetItemValue(short row, Int32 value) { DGListBoxSetItemValue(GetPanelId(), GetId(), row, value); }
Int32 ListBox::GetItemValue(short row) const { return DGListBoxGetItemValue(GetPanelId(), GetId(), row); }
void ListBox::SelectItem(short row) { DGListBoxSelectItem(GetPanelId(), GetId(), row); }
void ListBox::DeselectItem(short row) { DGListBoxDeselectItem(GetPanelId(), GetId(), row); }
// The first selected row, counted from 1, or 0 when none is selected.
short ListBox::GetSelectedItem() const { return DGListBoxGetNextSelected(GetPanelId(), GetId(), 0); }

short ListBox::GetSelectedCount() const
{
    short count = 0;
    // Each call returns the first selected row after the one given. With rows 2 and 4 selected,
    // the walk goes 0 → 2 → 4 → 0, so the count is 2.
    for (short row = DGListBoxGetNextSelected(GetPanelId(), GetId(), 0); row != 0;
         row = DGListBoxGetNextSelected(GetPanelId(), GetId(), row))
        ++count;
    return count;
}

void ListBox::UserAction(const ItemUserAction& action)
{
    // Other action kinds are ignored. The event lives on the stack and is handed by reference to
    // each observer during the notification.
    if (action.kind == ItemUserAction::ListSelection) {
        ListBoxSelectionEvent ev(this);
        NotifyObservers<ListBoxObserver>([&](ListBoxObserver& observer) { observer.ListBoxSelectionChanged(ev); });
    } else if (action.kind == ItemUserAction::ListClick) {
        ListBoxClickEvent ev(this, action.listRow, action.mouseOffset);
        NotifyObservers<ListBoxObserver>([&](ListBoxObserver& observer) { observer.ListBoxClicked(ev); });
    }
}

}  // namespace DG
