/*
 * Resolves a dialog id from an optional holder and wraps the DG item calls with it. It also
 * batches changes to enabled and visible state. captureItemStates sizes a flag per dialog item to
 * the dialog's item count. markDisabled, markHidden and markHiddenRange then set bits over item
 * ranges. applyItemStates pushes every item's state to the dialog and clears the flags. Capture
 * must come before marking, because marks outside the captured items are dropped, and any item
 * left unmarked ends up enabled and visible.
 */
#include "prefs/ItemStates.hpp"

#include "DG/DGFunctions.h"
#include "prefs/PrefsItem.hpp"

namespace {

// The items first to last (last -1: first only).
template <typename F>
void forItems(short first, short last, F f)
{
    // When last is -1 only first is visited; when last is less than first no item is.
    short end = last == -1 ? first : last;
    for (short item = first; item <= end; ++item)
        f(item);
}

}  // namespace

short ui_simplifyClass::dialogId(const dialogIdHolder* other) const
{
    // The passed holder wins over the stored one. With neither, the id is 0.
    const dialogIdHolder* used = other != nullptr ? other : holder;
    return used != nullptr ? used->dialogId : 0;
}

void ui_simplifyClass::setItemLong(short item, Int32 value, const dialogIdHolder* other) const
{
    DGSetItemValLong(dialogId(other), item, value);
}

void ui_simplifyClass::getItemLong(short item, Int32& out, const dialogIdHolder* other) const
{
    out = DGGetItemValLong(dialogId(other), item);
}

void ui_simplifyClass::setItemText(short item, const std::string& text, const dialogIdHolder* other) const
{
    DGSetItemText(dialogId(other), item, GS::UniString(text));
}

void ui_simplifyClass::getItemText(short item, std::string& out, const dialogIdHolder* other) const
{
    out = DGGetItemText(dialogId(other), item).ToUtf8();
}

void ui_simplifyClass::hideItems(short first, short last, const dialogIdHolder* other) const
{
    forItems(first, last, [&](short item) { DGHideItem(dialogId(other), item); });
}

void ui_simplifyClass::enableItems(short first, short last, const dialogIdHolder* other) const
{
    forItems(first, last, [&](short item) { DGEnableItem(dialogId(other), item); });
}

void ui_simplifyClass::disableItems(short first, short last, const dialogIdHolder* other) const
{
    forItems(first, last, [&](short item) { DGDisableItem(dialogId(other), item); });
}

void ui_simplifyClass::moveItems(short referenceA, short referenceB, short first, short last,
                                 const dialogIdHolder* other) const
{
    short id = dialogId(other);
    // The shift is the vertical distance between the tops of the two reference items. For example,
    // tops of 40 and 70 move each item down by 30, and swapping the references moves them up.
    Int32 shift = DGGetItemRect(id, referenceB).top - DGGetItemRect(id, referenceA).top;
    forItems(first, last, [&](short item) { DGMoveItem(id, item, 0, shift); });
}

void ui_simplifyClass::captureItemStates(const dialogIdHolder* other)
{
    short count = DGGetDialogItemCount(dialogId(other));
    // A negative item count gives an empty state list.
    states.assign(count > 0 ? static_cast<size_t>(count) : 0, 0);
}

void ui_simplifyClass::markDisabled(const prefsItem* firstKey, const prefsItem* lastKey)
{
    markSpan(firstKey, lastKey, stateDisabled);
}

void ui_simplifyClass::markHidden(const prefsItem* firstKey, const prefsItem* lastKey)
{
    markSpan(firstKey, lastKey, stateHidden);
}

void ui_simplifyClass::markHiddenRange(short first, short last) { markRange(first, last, stateHidden); }

void ui_simplifyClass::applyItemStates(const dialogIdHolder* other)
{
    short id = dialogId(other);
    for (size_t i = 0; i < states.size(); ++i) {
        // DG items are 1-based, so state i belongs to item i + 1.
        auto item = static_cast<short>(i + 1);
        bool enabled = (states[i] & stateDisabled) == 0;
        bool visible = (states[i] & stateHidden) == 0;
        // State is set only where it differs from what the dialog shows.
        if (enabled != DGIsItemEnabled(id, item))
            DGSetItemEnable(id, item, enabled);
        if (visible != DGIsItemVisible(id, item))
            DGSetItemVisible(id, item, visible);
    }
    // Cleared so that the next apply needs a fresh capture.
    states.clear();
}

void ui_simplifyClass::markSpan(const prefsItem* firstKey, const prefsItem* lastKey, Int16 bit)
{
    // A null first key marks nothing, and a null last key marks the first key alone.
    if (firstKey == nullptr)
        return;
    const prefsItem* last = lastKey != nullptr ? lastKey : firstKey;
    // The span reaches back over the first key's labels and forward over the last key's trailing
    // items. For example, dialogItem 5 with labelsBefore 1 and itemsAfter 2 marks items 4 to 7.
    markRange(static_cast<short>(firstKey->dialogItem - firstKey->labelsBefore),
              static_cast<short>(last->dialogItem + last->itemsAfter), bit);
}

void ui_simplifyClass::markRange(short first, short last, Int16 bit)
{
    forItems(first, last, [&](short item) {
        // Items below 1 or beyond the captured count are ignored.
        if (item >= 1 && static_cast<size_t>(item) <= states.size())
            states[static_cast<size_t>(item - 1)] |= bit;
    });
}
