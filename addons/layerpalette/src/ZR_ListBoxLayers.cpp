/*
 * Implements the list's column layout, filling and event handling. The list observes itself,
 * attaching in the constructor and detaching in the destructor, so its own selection and click
 * events reach ListBoxSelectionChanged and ListBoxClicked. Refresh fills the rows: it clears the
 * rows and the chosen row, lays out the current mode's columns, then reads a new ZR_Layers of that
 * mode's attribute type. Each row's item value holds the attribute index, and SelectLayer and the
 * event handlers find layers through it.
 */
#include "ZR_ListBoxLayers.hpp"

#include "StrataflipResourceIds.hpp"
#include "ZR_Report.hpp"

namespace {

constexpr short ColumnCount = 3;

struct ColumnSpan {
    short begin;
    short end;
};

// The columns' pixel spans.
constexpr ColumnSpan LayerColumns[ColumnCount] = {{0, 30}, {31, 61}, {61, 221}};
// Layer mode gives the lock and hidden columns about 30 pixels each, ahead of a 160-pixel name
// column. Combination mode gives the first column zero width and starts every span at 0.
constexpr ColumnSpan CombinationColumns[ColumnCount] = {{0, 0}, {0, 31}, {0, 221}};

}  // namespace

ZR_ListBoxLayers::ZR_ListBoxLayers(const DG::Panel& palette) : DG::ListBox(palette, strataflip::item::List)
{
    Attach(*this);
    // When the columns are refused, the constructor returns without filling any rows.
    if (!SetTabFields()) {
        ZR_ReportAlert("Error : ZR_ListBoxStory::ZR_ListBoxStory - SetTabFieldCount()");
        return;
    }
    Refresh();
}

ZR_ListBoxLayers::~ZR_ListBoxLayers() { Detach(*this); }

bool ZR_ListBoxLayers::SetTabFields()
{
    if (!SetTabFieldCount(ColumnCount))
        return false;
    // spans is indexed from 0, while fields count from 1.
    const ColumnSpan* spans = mode == LayerMode ? LayerColumns : CombinationColumns;
    for (short field = 1; field <= ColumnCount; ++field) {
        const Justification justification = field == NameColumn ? Left : Center;
        SetTabFieldProperties(field, spans[field - 1].begin, spans[field - 1].end, justification, NoTruncate, false,
                              true);
    }
    return true;
}

void ZR_ListBoxLayers::Refresh()
{
    // Rows are renumbered by the rebuild, so the remembered choice is reset along with them.
    DeleteItem(AllItems);
    selectedRow = 0;
    selectedValue = 0;
    // If the columns are refused, the list stays empty.
    if (!SetTabFields())
        return;
    ZR_Layers layers;
    layers.GetLayers(mode);
    for (const ZR_Layer& entry : layers.Entries())
        AddLayerRow(entry);
}

void ZR_ListBoxLayers::SetMode(Int32 newMode)
{
    // Refresh deletes the rows again and lays out the new mode's columns.
    DeleteItem(AllItems);
    mode = newMode;
    Refresh();
}

void ZR_ListBoxLayers::AddLayerRow(const ZR_Layer& entry)
{
    AppendItem();
    // The appended row is the last one and rows count from 1, so its number is the item count.
    const short row = GetItemCount();
    ShowFlags(row, entry.flags);
    SetTabItemText(row, NameColumn, GS::UniString(entry.name));
    // SelectLayer, ListBoxSelectionChanged and ToggleLayerFlag read this index back from the row.
    SetItemValue(row, entry.index);
}

void ZR_ListBoxLayers::ShowFlags(short row, Int16 flags)
{
    using namespace strataflip;
    SetTabItemIcon(row, LockColumn, (flags & HostLayerFlag_Locked) != 0 ? LockedIcon : NotLockedIcon);
    SetTabItemIcon(row, HiddenColumn, (flags & HostLayerFlag_Hidden) != 0 ? HiddenIcon : NotHiddenIcon);
}

void ZR_ListBoxLayers::SelectLayer(Int16 index)
{
    const short count = GetItemCount();
    // Only the first matching row is chosen. When no row matches, selectedRow and selectedValue
    // keep their old values.
    for (short row = 1; row <= count; ++row) {
        if (GetItemValue(row) == index) {
            SelectItem(row);
            selectedRow = row;
            selectedValue = index;
            return;
        }
    }
}

void ZR_ListBoxLayers::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent&)
{
    selectedRow = GetSelectedItem();
    // No chosen row gives a selectedValue of 0.
    selectedValue = selectedRow == 0 ? Int16(0) : static_cast<Int16>(GetItemValue(selectedRow));
    // Choosing a row applies the combination only in combination mode; layer mode just records the
    // choice.
    if (mode == CombinationMode && selectedRow != 0)
        ApplyLayerCombination();
}

short ZR_ListBoxLayers::ColumnAt(Int32 x) const
{
    Int32 begin = 0;
    // Fields are taken as contiguous from x = 0, each running half-open from the previous field's
    // end to its own. If the end positions are 30, 61 and 221, then x = 45 falls in field 2.
    for (short field = 1; field <= GetTabFieldCount(); ++field) {
        const Int32 end = GetTabFieldEndPosition(field);
        if (x >= begin && x < end)
            return field;
        begin = end;
    }
    return 0;
}

void ZR_ListBoxLayers::ListBoxClicked(const DG::ListBoxClickEvent& ev)
{
    // In combination mode a click changes nothing; only choosing a row acts.
    if (mode != LayerMode)
        return;
    const short row = ev.GetListItem();
    switch (ColumnAt(ev.GetMouseOffset().x)) {
        case LockColumn: ToggleLayerFlag(row, HostLayerFlag_Locked); break;
        case HiddenColumn: ToggleLayerFlag(row, HostLayerFlag_Hidden); break;
        // Clicks on the name column, or past the last column (ColumnAt returns 0), do nothing.
        default: break;
    }
}
