// The DG functions on dialogs and their items' values, texts, state and placement.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "DG/DGFunctions.h"
#include "ItemCall.hpp"
#include "ItemValues.hpp"

using namespace DG;
using namespace DG::detail;

namespace {

Int32 ToLong(double value)
{
    return Int32(std::clamp(std::lround(value), long(std::numeric_limits<Int32>::min()),
                            long(std::numeric_limits<Int32>::max())));
}

// Picks the rule by kind. Check items store 1 for any nonzero value. A nonzero value selects a
// radio item and clears its group, while 0 clears only this one. Pop-ups accept 1 to the entry
// count, else a fault with the value unchanged: with 3 entries, 4 faults. Every other kind goes
// through Fit.
void SetLong(const char* caller, short dialId, ItemState& item, Int32 value)
{
    if (HasKind(CheckKinds, item.kind)) {
        item.value = value != 0 ? 1.0 : 0.0;
    } else if (HasKind(RadioKinds, item.kind)) {
        if (value != 0)
            SelectRadio(*Find(dialId), item);
        else
            item.value = 0.0;
    } else if (item.kind == HostItemKind::PopUp) {
        if (value < 1 || size_t(value) > item.entries.size())
            Fault(std::string(caller) + ": pop-up " + std::to_string(item.number) + " of dialog " +
                  std::to_string(dialId) + " has no entry " + std::to_string(value) + " (it has " +
                  std::to_string(item.entries.size()) + ")");
        else
            item.value = value;
    } else {
        item.value = Fit(item, value);
    }
}

}  // namespace

short DGGetDialogItemCount(short dialId)
{
    LiveDialog* dialog = DialogFor("DGGetDialogItemCount", dialId);
    // Answers 0 when DialogFor finds no dialog; the count is narrowed to short.
    return dialog == nullptr ? 0 : short(dialog->state.items.size());
}

GS::UniString DGGetDialogTitle(short dialId)
{
    LiveDialog* dialog = DialogFor("DGGetDialogTitle", dialId);
    return dialog == nullptr ? GS::UniString() : dialog->state.title;
}

void DGSetDialogTitle(short dialId, const GS::UniString& title)
{
    if (LiveDialog* dialog = DialogFor("DGSetDialogTitle", dialId))
        dialog->state.title = title;
}

Int32 DGGetItemValLong(short dialId, short item)
{
    // The value is kept as a double and read back through ToLong; 0 comes back when the item is
    // missing or its kind is not in LongKinds.
    return OnItem("DGGetItemValLong", dialId, item, LongKinds, Int32(0),
                  [](ItemState& state) { return ToLong(state.value); });
}

void DGSetItemValLong(short dialId, short item, Int32 value)
{
    // The kind-specific rules live in SetLong, so setting 1 on a radio item also clears the rest
    // of its group.
    OnItem("DGSetItemValLong", dialId, item, LongKinds,
           [&](ItemState& state) { SetLong("DGSetItemValLong", dialId, state, value); });
}

double DGGetItemValDouble(short dialId, short item)
{
    return OnItem("DGGetItemValDouble", dialId, item, DoubleKinds, 0.0, [](ItemState& state) { return state.value; });
}

void DGSetItemValDouble(short dialId, short item, double value)
{
    // Fit replaces NaN by 0, clamps to the limits and rounds whole-number kinds. For an IntEdit
    // limited to 0..10, 7.6 is stored as 8 and 12 as 10.
    OnItem("DGSetItemValDouble", dialId, item, DoubleKinds, [&](ItemState& state) { state.value = Fit(state, value); });
}

void DGSetItemMinLong(short dialId, short item, Int32 value)
{
    // SetLimit also refits the current value, so narrowing a limit can change it.
    OnItem("DGSetItemMinLong", dialId, item, LimitKinds, [&](ItemState& state) { SetLimit(state, true, value); });
}

void DGSetItemMaxLong(short dialId, short item, Int32 value)
{
    OnItem("DGSetItemMaxLong", dialId, item, LimitKinds, [&](ItemState& state) { SetLimit(state, false, value); });
}

Int32 DGGetItemMinLong(short dialId, short item)
{
    // Limits below the Int32 range, such as a very large negative minimum, are raised to INT32_MIN
    // before conversion.
    return OnItem("DGGetItemMinLong", dialId, item, LimitKinds, Int32(0),
                  [](ItemState& state) { return ToLong(std::max(state.minValue, double(INT32_MIN))); });
}

Int32 DGGetItemMaxLong(short dialId, short item)
{
    // Limits above the Int32 range are lowered to INT32_MAX before conversion.
    return OnItem("DGGetItemMaxLong", dialId, item, LimitKinds, Int32(0),
                  [](ItemState& state) { return ToLong(std::min(state.maxValue, double(INT32_MAX))); });
}

void DGSetItemMinDouble(short dialId, short item, double value)
{
    OnItem("DGSetItemMinDouble", dialId, item, LimitKinds, [&](ItemState& state) { SetLimit(state, true, value); });
}

void DGSetItemMaxDouble(short dialId, short item, double value)
{
    OnItem("DGSetItemMaxDouble", dialId, item, LimitKinds, [&](ItemState& state) { SetLimit(state, false, value); });
}

double DGGetItemMinDouble(short dialId, short item)
{
    // The raw stored limit is returned, with no clamping or rounding.
    return OnItem("DGGetItemMinDouble", dialId, item, LimitKinds, 0.0, [](ItemState& state) { return state.minValue; });
}

double DGGetItemMaxDouble(short dialId, short item)
{
    return OnItem("DGGetItemMaxDouble", dialId, item, LimitKinds, 0.0, [](ItemState& state) { return state.maxValue; });
}

GS::UniString DGGetItemText(short dialId, short item)
{
    return OnItem("DGGetItemText", dialId, item, TextReadKinds, GS::UniString(),
                  [](ItemState& state) { return ShownText(state); });
}

void DGSetItemText(short dialId, short item, const GS::UniString& text)
{
    // Numeric edit kinds take the text as a number stored through Fit and keep no text. Every
    // other kind stores the text cut to its maxLength.
    OnItem("DGSetItemText", dialId, item, TextWriteKinds, [&](ItemState& state) {
        if (!HasKind(NumericEditKinds, state.kind)) {
            state.text = CutToLength(state, text);
            return;
        }
        double number = 0.0;
        // " 3.4 " on an IntEdit parses to 3.4, which Fit rounds to 3; "abc" faults and leaves the
        // value as it was.
        if (ParseNumber(text, &number))
            state.value = Fit(state, number);
        else
            Fault("DGSetItemText: \"" + text.ToUtf8() + "\" is not a number for the " + KindName(state.kind) + " " +
                  std::to_string(item) + " of dialog " + std::to_string(dialId));
    });
}

void DGSetCheckBoxState(short dialId, short item, bool checked)
{
    // The value is stored as 1 or 0 directly, without passing through Fit.
    OnItem("DGSetCheckBoxState", dialId, item, CheckKinds, [&](ItemState& state) { state.value = checked ? 1.0 : 0.0; });
}

bool DGGetCheckBoxState(short dialId, short item)
{
    // Any nonzero value reads as checked.
    return OnItem("DGGetCheckBoxState", dialId, item, CheckKinds, false,
                  [](ItemState& state) { return state.value != 0.0; });
}

void DGSelectRadio(short dialId, short item)
{
    // This item becomes 1 and radio items sharing its nonzero group become 0.
    OnItem("DGSelectRadio", dialId, item, RadioKinds, [&](ItemState& state) { SelectRadio(*Find(dialId), state); });
}

// ---- pop-up entries --------------------------------------------------------------------------
namespace {
constexpr KindSet PopUpKinds = Kinds({HostItemKind::PopUp});

// Reports the position and the entry count; each caller returns right after it, so the pop-up
// stays unchanged.
void EntryFault(const char* caller, short dialId, const ItemState& item, short position)
{
    Fault(std::string(caller) + ": pop-up " + std::to_string(item.number) + " of dialog " + std::to_string(dialId) +
          " has no entry position " + std::to_string(position) + " (it has " + std::to_string(item.entries.size()) +
          ")");
}
}  // namespace

void DGPopUpInsertItem(short dialId, short item, short position)
{
    OnItem("DGPopUpInsertItem", dialId, item, PopUpKinds, [&](ItemState& state) {
        // Positions 1 to count + 1 are valid here, as well as DG_LIST_TOP and DG_LIST_BOTTOM.
        int index = InsertionIndex(position, state.entries.size());
        if (index < 0)
            return EntryFault("DGPopUpInsertItem", dialId, state, position);
        state.entries.insert(state.entries.begin() + index, GS::UniString());
        // The value is a 1-based selection. With nothing selected (0), the new entry becomes
        // selected. A selection at or after the insertion point moves up by one, so it keeps
        // naming the same entry: with 3 entries and 2 selected, inserting at position 2 gives 3,
        // while inserting at position 4 leaves 2.
        if (state.value == 0.0)
            state.value = 1.0;
        else if (state.value >= index + 1)
            state.value += 1.0;
    });
}

void DGPopUpDeleteItem(short dialId, short item, short position)
{
    OnItem("DGPopUpDeleteItem", dialId, item, PopUpKinds, [&](ItemState& state) {
        // Removes every entry and clears the selection to 0.
        if (position == DG_LIST_ALL) {
            state.entries.clear();
            state.value = 0.0;
            return;
        }
        int index = EntryIndex(position, state.entries.size());
        if (index < 0)
            return EntryFault("DGPopUpDeleteItem", dialId, state, position);
        state.entries.erase(state.entries.begin() + index);
        // A selection after the removed entry moves down by one. If the removed entry was the
        // selected one, the value stays and now names the next entry. The min then keeps it within
        // the new count: with 3 entries and 3 selected, deleting position 3 leaves 2, and deleting
        // the only entry leaves 0.
        if (state.value > index + 1)
            state.value -= 1.0;
        state.value = std::min(state.value, double(state.entries.size()));
    });
}

void DGPopUpSetItemText(short dialId, short item, short position, const GS::UniString& text)
{
    OnItem("DGPopUpSetItemText", dialId, item, PopUpKinds, [&](ItemState& state) {
        // EntryIndex is used, so position count + 1 faults here even though insertion accepts it.
        int index = EntryIndex(position, state.entries.size());
        if (index < 0)
            return EntryFault("DGPopUpSetItemText", dialId, state, position);
        state.entries[size_t(index)] = text;
    });
}

GS::UniString DGPopUpGetItemText(short dialId, short item, short position)
{
    return OnItem("DGPopUpGetItemText", dialId, item, PopUpKinds, GS::UniString(), [&](ItemState& state) {
        int index = EntryIndex(position, state.entries.size());
        if (index < 0) {
            // A bad position faults and answers an empty string.
            EntryFault("DGPopUpGetItemText", dialId, state, position);
            return GS::UniString();
        }
        return state.entries[size_t(index)];
    });
}

short DGPopUpGetItemCount(short dialId, short item)
{
    return OnItem("DGPopUpGetItemCount", dialId, item, PopUpKinds, short(0),
                  [](ItemState& state) { return short(state.entries.size()); });
}

// ---- state and placement ---------------------------------------------------------------------
void DGEnableItem(short dialId, short item) { DGSetItemEnable(dialId, item, true); }
void DGDisableItem(short dialId, short item) { DGSetItemEnable(dialId, item, false); }

void DGSetItemEnable(short dialId, short item, bool enable)
{
    // Any kind qualifies; only the stored flag changes.
    OnItem("DGSetItemEnable", dialId, item, AnyKind, [&](ItemState& state) { state.enabled = enable; });
}

bool DGIsItemEnabled(short dialId, short item)
{
    return OnItem("DGIsItemEnabled", dialId, item, AnyKind, false, [](ItemState& state) { return state.enabled; });
}

void DGShowItem(short dialId, short item) { DGSetItemVisible(dialId, item, true); }
void DGHideItem(short dialId, short item) { DGSetItemVisible(dialId, item, false); }

void DGSetItemVisible(short dialId, short item, bool visible)
{
    OnItem("DGSetItemVisible", dialId, item, AnyKind, [&](ItemState& state) { state.visible = visible; });
}

bool DGIsItemVisible(short dialId, short item)
{
    return OnItem("DGIsItemVisible", dialId, item, AnyKind, false, [](ItemState& state) { return state.visible; });
}

DGRect DGGetItemRect(short dialId, short item)
{
    return OnItem("DGGetItemRect", dialId, item, AnyKind, DGRect(), [](ItemState& state) { return state.rect; });
}

void DGMoveItem(short dialId, short item, Int32 horizontal, Int32 vertical)
{
    // All four edges shift by the same amount, so the size is kept.
    OnItem("DGMoveItem", dialId, item, AnyKind, [&](ItemState& state) {
        state.rect.left += horizontal;
        state.rect.right += horizontal;
        state.rect.top += vertical;
        state.rect.bottom += vertical;
    });
}

void DGGrowItem(short dialId, short item, Int32 horizontal, Int32 vertical)
{
    // Only the right and bottom edges move, so the top-left corner stays: (10,10,50,30) grown by 5
    // and -5 becomes right 55 and bottom 25.
    OnItem("DGGrowItem", dialId, item, AnyKind, [&](ItemState& state) {
        state.rect.right += horizontal;
        state.rect.bottom += vertical;
    });
}

// These only look the dialog up and change nothing, so each move or grow already takes effect when
// it is called.
void DGBeginMoveGrowItems(short dialId) { DialogFor("DGBeginMoveGrowItems", dialId); }
void DGEndMoveGrowItems(short dialId) { DialogFor("DGEndMoveGrowItems", dialId); }

// ---- images and user items -------------------------------------------------------------------
void DGSetItemImage(short dialId, short item, Int32 imageId)
{
    // The image id is stored as given, for the kinds in ImageKinds.
    OnItem("DGSetItemImage", dialId, item, ImageKinds, [&](ItemState& state) { state.imageId = imageId; });
}

Int32 DGGetItemImage(short dialId, short item)
{
    return OnItem("DGGetItemImage", dialId, item, ImageKinds, Int32(0), [](ItemState& state) { return state.imageId; });
}

void DGUserSetBackgroundColor(short dialId, short item, UInt16 red, UInt16 green, UInt16 blue)
{
    // Only user items qualify; setting a color also marks that one has been set.
    OnItem("DGUserSetBackgroundColor", dialId, item, Kinds({HostItemKind::UserItem}), [&](ItemState& state) {
        state.hasBackground = true;
        state.background[0] = red;
        state.background[1] = green;
        state.background[2] = blue;
    });
}

bool DGUserGetBackgroundColor(short dialId, short item, UInt16* red, UInt16* green, UInt16* blue)
{
    // Each out-pointer may be null and is then skipped. The channels are written even when no
    // color was set, and the answer tells whether one was. A missing item answers false and leaves
    // the outputs untouched.
    return OnItem("DGUserGetBackgroundColor", dialId, item, Kinds({HostItemKind::UserItem}), false,
                  [&](ItemState& state) {
                      if (red != nullptr)
                          *red = state.background[0];
                      if (green != nullptr)
                          *green = state.background[1];
                      if (blue != nullptr)
                          *blue = state.background[2];
                      return state.hasBackground;
                  });
}
