/*
 * Keeps every item's stored value consistent with its kind. Fit clamps a number into the item's
 * limits and rounds it for whole-number kinds, and SetLimit refits the current value after a limit
 * changes. Numeric text is parsed and formatted here, and plain text is cut to the item's
 * maxLength. SelectRadio keeps a radio group exclusive, and InsertionIndex and EntryIndex turn
 * 1-based positions into vector indices. ItemFromResource builds a fresh ItemState from a resource
 * entry with these same rules.
 */
#include "ItemValues.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace DG::detail {

bool HoldsWholeNumber(HostItemKind kind)
{
    // Exactly these four kinds are rounded by Fit and printed without decimals by FormatNumber.
    switch (kind) {
        case HostItemKind::IntEdit:
        case HostItemKind::SpinEdit:
        case HostItemKind::DateControl:
        case HostItemKind::UserControl:
            return true;
        default:
            return false;
    }
}

double Fit(const ItemState& item, double value)
{
    // NaN is replaced first, since clamping NaN would pass it through unchanged.
    if (std::isnan(value))
        value = 0.0;
    // The upper bound is max(minValue, maxValue), so clamp's lo <= hi rule holds even when the
    // maximum is set below the minimum, and then the minimum wins: min 5 and max 2 give the range
    // [5,5], and 8 becomes 5.
    value = std::clamp(value, item.minValue, std::max(item.minValue, item.maxValue));
    // std::round rounds halves away from zero (2.5 to 3, -2.5 to -3), and the result is then kept
    // within Int32.
    if (HoldsWholeNumber(item.kind))
        value = std::clamp(std::round(value), double(std::numeric_limits<Int32>::min()),
                           double(std::numeric_limits<Int32>::max()));
    return value;
}

void SetLimit(ItemState& item, bool minimum, double limit)
{
    (minimum ? item.minValue : item.maxValue) = limit;
    // The current value is refitted at once, so narrowing a limit can change it: a value of 9
    // becomes 5 when the maximum is set to 5.
    item.value = Fit(item, item.value);
}

GS::UniString FormatNumber(const ItemState& item)
{
    // Whole-number kinds print with no decimals; the others print with up to 10 significant
    // digits, so 0.1 + 0.2 prints as 0.3.
    char text[64];
    if (HoldsWholeNumber(item.kind))
        std::snprintf(text, sizeof text, "%.0f", item.value);
    else
        std::snprintf(text, sizeof text, "%.10g", item.value);
    return GS::UniString(text);
}

bool ParseNumber(const GS::UniString& text, double* value)
{
    // Only spaces are skipped on either side of the number. Empty text, trailing characters,
    // infinities and NaN all answer false and leave *value untouched: " 12 " gives 12, "12a" gives
    // false.
    std::string narrow = text.ToUtf8();
    const char* begin = narrow.c_str();
    while (*begin == ' ')
        ++begin;
    char* end = nullptr;
    double parsed = std::strtod(begin, &end);
    if (end == begin)
        return false;
    while (*end == ' ')
        ++end;
    if (*end != '\0' || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

GS::UniString CutToLength(const ItemState& item, const GS::UniString& text)
{
    // A maxLength of zero or less means no limit; otherwise only the first maxLength characters
    // are kept.
    if (item.maxLength <= 0 || text.GetLength() <= USize(item.maxLength))
        return text;
    return text.GetSubstring(0, USize(item.maxLength));
}

void SelectRadio(LiveDialog& dialog, ItemState& item)
{
    // Only other radio kinds are cleared, and only when they share this item's nonzero group; an
    // item in group 0 clears nothing else but is still selected.
    for (ItemState& other : dialog.state.items)
        if (&other != &item && HasKind(RadioKinds, other.kind) && item.radioGroup != 0 &&
            other.radioGroup == item.radioGroup)
            other.value = 0.0;
    item.value = 1.0;
}

// With 3 entries, position 4 gives index 3 (an append), position 5 gives -1, and DG_LIST_BOTTOM
// also gives 3. The special positions are tested before the range check.
int InsertionIndex(short position, size_t count)
{
    if (position == DG_LIST_BOTTOM)
        return int(count);
    if (position == DG_LIST_TOP)
        return 0;
    if (position < 1 || size_t(position) > count + 1)
        return -1;
    return position - 1;
}

// Unlike insertion, count + 1 is out of range here: with 3 entries, position 3 gives 2 and
// position 4 gives -1. On an empty list even DG_LIST_TOP and DG_LIST_BOTTOM give -1.
int EntryIndex(short position, size_t count)
{
    if (position == DG_LIST_BOTTOM)
        return count == 0 ? -1 : int(count) - 1;
    if (position == DG_LIST_TOP)
        return count == 0 ? -1 : 0;
    if (position < 1 || size_t(position) > count)
        return -1;
    return position - 1;
}

ItemState ItemFromResource(const HostResDialogItem& resource, short number)
{
    ItemState item;
    item.number = number;
    item.kind = resource.kind;
    item.rect = resource.rect;
    item.text = GS::UniString(resource.text);
    item.maxLength = resource.maxLength;
    item.radioGroup = resource.radioGroup;
    item.imageId = resource.iconId;
    item.enabled = resource.initiallyEnabled;
    item.visible = resource.initiallyVisible;
    item.tooltip = GS::UniString(resource.tooltip);
    item.tree.multiSelection = resource.kind == HostItemKind::MultiSelTreeView;
    // Limits are copied only when the resource gives two different values; equal ones leave
    // ItemState's own defaults.
    if (resource.minValue != resource.maxValue) {
        item.minValue = resource.minValue;
        item.maxValue = resource.maxValue;
    }
    if (resource.kind == HostItemKind::PopUp) {
        for (const std::string& entry : resource.entries)
            item.entries.emplace_back(entry);
        // A pop-up starts on its first entry, or at 0 when it has none.
        item.value = item.entries.empty() ? 0.0 : 1.0;
    } else if (resource.kind == HostItemKind::ListBox) {
        for (const std::string& entry : resource.entries) {
            ListBoxRow row;
            // Each resource entry becomes a row with a single cell holding its text and icon 0.
            row.cells.push_back({GS::UniString(entry), 0});
            item.list.rows.push_back(row);
        }
    } else if (HasKind(LimitKinds, resource.kind)) {
        double initial = 0.0;
        // A numeric edit whose resource text parses takes that number as its start value, and the
        // text is cleared. Otherwise it starts from 0, which Fit then moves into the limits.
        if (HasKind(NumericEditKinds, resource.kind) && ParseNumber(item.text, &initial))
            item.text.Clear();
        item.value = Fit(item, initial);
    }
    // Only text edits are cut to maxLength here; DGSetItemText cuts any non-numeric text it
    // writes.
    if (item.kind == HostItemKind::TextEdit)
        item.text = CutToLength(item, item.text);
    return item;
}

}  // namespace DG::detail
