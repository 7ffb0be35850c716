// The DG functions on list boxes: tab fields, rows with texts, icons and values, selection.
#include "DG/DGFunctions.h"
#include "ItemCall.hpp"
#include "ItemValues.hpp"

using namespace DG;
using namespace DG::detail;

namespace {

// Only list boxes are accepted by these functions.
constexpr KindSet ListKinds = Kinds({HostItemKind::ListBox});
// The upper bound for DGListBoxSetTabFieldCount.
constexpr short MaxTabFields = 64;

// A list with no tab fields still counts one field, so field 1 of each row can be used before any
// columns are set.
size_t FieldCount(const ListBoxState& list) { return std::max<size_t>(1, list.columns.size()); }

// The row (from 1, DG_LIST_BOTTOM for the last), or null with a fault.
ListBoxRow* RowFor(const char* caller, short dialId, ItemState& item, short row)
{
    // The pointer points into the rows vector and is invalidated by any insertion or erasure.
    int index = EntryIndex(row, item.list.rows.size());
    if (index < 0) {
        Fault(std::string(caller) + ": list box " + std::to_string(item.number) + " of dialog " +
              std::to_string(dialId) + " has no row " + std::to_string(row) + " (it has " +
              std::to_string(item.list.rows.size()) + ")");
        return nullptr;
    }
    return &item.list.rows[size_t(index)];
}

// The field range comes from FieldCount, so with no columns only field 1 passes. The row's cells
// are then resized to that count, which pads rows made with fewer cells, such as one-cell rows
// from a resource.
ListBoxCell* CellFor(const char* caller, short dialId, ItemState& item, short row, short field)
{
    ListBoxRow* found = RowFor(caller, dialId, item, row);
    if (found == nullptr)
        return nullptr;
    if (field < 1 || size_t(field) > FieldCount(item.list)) {
        Fault(std::string(caller) + ": list box " + std::to_string(item.number) + " of dialog " +
              std::to_string(dialId) + " has no tab field " + std::to_string(field));
        return nullptr;
    }
    found->cells.resize(FieldCount(item.list));
    return &found->cells[size_t(field) - 1];
}

ListBoxColumn* ColumnFor(const char* caller, short dialId, ItemState& item, short field)
{
    // Checks against the real columns, so with zero tab fields every field faults here, unlike in
    // CellFor.
    if (field < 1 || size_t(field) > item.list.columns.size()) {
        Fault(std::string(caller) + ": list box " + std::to_string(item.number) + " of dialog " +
              std::to_string(dialId) + " has no tab field " + std::to_string(field));
        return nullptr;
    }
    return &item.list.columns[size_t(field) - 1];
}

}  // namespace

bool DGListBoxSetTabFieldCount(short dialId, short item, short count)
{
    return OnItem("DGListBoxSetTabFieldCount", dialId, item, ListKinds, false, [&](ItemState& state) {
        // A count outside 1 to 64 answers false and changes nothing.
        if (count < 1 || count > MaxTabFields)
            return false;
        // Columns and the cells of every row are resized together; shrinking drops the texts and
        // icons of the removed fields.
        state.list.columns.resize(size_t(count));
        for (ListBoxRow& row : state.list.rows)
            row.cells.resize(size_t(count));
        return true;
    });
}

short DGListBoxGetTabFieldCount(short dialId, short item)
{
    return OnItem("DGListBoxGetTabFieldCount", dialId, item, ListKinds, short(0),
                  [](ItemState& state) { return short(state.list.columns.size()); });
}

void DGListBoxSetTabField(short dialId, short item, short field, short begin, short end, Int32 justification,
                          Int32 truncation, bool separator, bool enabled)
{
    OnItem("DGListBoxSetTabField", dialId, item, ListKinds, [&](ItemState& state) {
        // The field must already exist; all six properties are overwritten at once.
        if (ListBoxColumn* column = ColumnFor("DGListBoxSetTabField", dialId, state, field))
            *column = {begin, end, justification, truncation, separator, enabled};
    });
}

short DGListBoxGetTabFieldBegin(short dialId, short item, short field)
{
    return OnItem("DGListBoxGetTabFieldBegin", dialId, item, ListKinds, short(0), [&](ItemState& state) {
        ListBoxColumn* column = ColumnFor("DGListBoxGetTabFieldBegin", dialId, state, field);
        return column == nullptr ? short(0) : column->begin;
    });
}

short DGListBoxGetTabFieldEnd(short dialId, short item, short field)
{
    return OnItem("DGListBoxGetTabFieldEnd", dialId, item, ListKinds, short(0), [&](ItemState& state) {
        ListBoxColumn* column = ColumnFor("DGListBoxGetTabFieldEnd", dialId, state, field);
        return column == nullptr ? short(0) : column->end;
    });
}

void DGListBoxInsertItem(short dialId, short item, short row)
{
    OnItem("DGListBoxInsertItem", dialId, item, ListKinds, [&](ItemState& state) {
        // A row is inserted at 1 to count + 1, DG_LIST_TOP or DG_LIST_BOTTOM.
        int index = InsertionIndex(row, state.list.rows.size());
        if (index < 0) {
            // Any position InsertionIndex rejects is also out of range for EntryIndex, so RowFor
            // always faults here.
            RowFor("DGListBoxInsertItem", dialId, state, row);  // reports the position
            return;
        }
        ListBoxRow added;
        // The new row gets one cell per current field. Selection is stored in each row, so other
        // rows keep theirs.
        added.cells.resize(FieldCount(state.list));
        state.list.rows.insert(state.list.rows.begin() + index, added);
    });
}

void DGListBoxDeleteItem(short dialId, short item, short row)
{
    OnItem("DGListBoxDeleteItem", dialId, item, ListKinds, [&](ItemState& state) {
        // Removes every row.
        if (row == DG_LIST_ALL) {
            state.list.rows.clear();
            return;
        }
        // The row's index is recovered from its distance to the start of the vector.
        if (ListBoxRow* found = RowFor("DGListBoxDeleteItem", dialId, state, row))
            state.list.rows.erase(state.list.rows.begin() + (found - state.list.rows.data()));
    });
}

short DGListBoxGetItemCount(short dialId, short item)
{
    return OnItem("DGListBoxGetItemCount", dialId, item, ListKinds, short(0),
                  [](ItemState& state) { return short(state.list.rows.size()); });
}

void DGListBoxSetItemText(short dialId, short item, short row, short field, const GS::UniString& text)
{
    OnItem("DGListBoxSetItemText", dialId, item, ListKinds, [&](ItemState& state) {
        if (ListBoxCell* cell = CellFor("DGListBoxSetItemText", dialId, state, row, field))
            cell->text = text;
    });
}

GS::UniString DGListBoxGetItemText(short dialId, short item, short row, short field)
{
    return OnItem("DGListBoxGetItemText", dialId, item, ListKinds, GS::UniString(), [&](ItemState& state) {
        ListBoxCell* cell = CellFor("DGListBoxGetItemText", dialId, state, row, field);
        return cell == nullptr ? GS::UniString() : cell->text;
    });
}

void DGListBoxSetItemIcon(short dialId, short item, short row, short field, Int32 iconId)
{
    OnItem("DGListBoxSetItemIcon", dialId, item, ListKinds, [&](ItemState& state) {
        if (ListBoxCell* cell = CellFor("DGListBoxSetItemIcon", dialId, state, row, field))
            cell->iconId = iconId;
    });
}

Int32 DGListBoxGetItemIcon(short dialId, short item, short row, short field)
{
    return OnItem("DGListBoxGetItemIcon", dialId, item, ListKinds, Int32(0), [&](ItemState& state) {
        ListBoxCell* cell = CellFor("DGListBoxGetItemIcon", dialId, state, row, field);
        return cell == nullptr ? Int32(0) : cell->iconId;
    });
}

void DGListBoxSetItemValue(short dialId, short item, short row, Int32 value)
{
    OnItem("DGListBoxSetItemValue", dialId, item, ListKinds, [&](ItemState& state) {
        if (ListBoxRow* found = RowFor("DGListBoxSetItemValue", dialId, state, row))
            found->value = value;
    });
}

Int32 DGListBoxGetItemValue(short dialId, short item, short row)
{
    return OnItem("DGListBoxGetItemValue", dialId, item, ListKinds, Int32(0), [&](ItemState& state) {
        ListBoxRow* found = RowFor("DGListBoxGetItemValue", dialId, state, row);
        return found == nullptr ? Int32(0) : found->value;
    });
}

void DGListBoxSelectItem(short dialId, short item, short row)
{
    OnItem("DGListBoxSelectItem", dialId, item, ListKinds, [&](ItemState& state) {
        ListBoxRow* found = RowFor("DGListBoxSelectItem", dialId, state, row);
        if (found == nullptr)
            return;
        // Selection is single: every row is cleared first, so this call leaves exactly one row
        // selected.
        for (ListBoxRow& other : state.list.rows)
            other.selected = false;
        found->selected = true;
    });
}

void DGListBoxDeselectItem(short dialId, short item, short row)
{
    OnItem("DGListBoxDeselectItem", dialId, item, ListKinds, [&](ItemState& state) {
        if (ListBoxRow* found = RowFor("DGListBoxDeselectItem", dialId, state, row))
            found->selected = false;
    });
}

short DGListBoxGetNextSelected(short dialId, short item, short after)
{
    return OnItem("DGListBoxGetNextSelected", dialId, item, ListKinds, short(0), [&](ItemState& state) {
        // The 1-based `after` is also the 0-based index of the next row; negative values start at
        // 0. The answer is a 1-based row number, or 0 when no selected row follows.
        for (size_t i = size_t(std::max<short>(after, 0)); i < state.list.rows.size(); ++i)
            if (state.list.rows[i].selected)
                return short(i + 1);
        return short(0);
    });
}
