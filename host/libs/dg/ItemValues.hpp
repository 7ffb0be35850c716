// How an item holds its value: limits, whole numbers, texts cut to length, radio groups. Shared
// by the DG functions, the item classes and the user's actions so that all three agree.
#pragma once
#include "DG/DGModel.hpp"
#include "Registry.hpp"

namespace DG::detail {

// Items whose value is a whole number.
bool HoldsWholeNumber(HostItemKind kind);
// The value as the item keeps it: inside its limits, rounded for whole-number items.
double Fit(const ItemState& item, double value);
void SetLimit(ItemState& item, bool minimum, double limit);
GS::UniString FormatNumber(const ItemState& item);
bool ParseNumber(const GS::UniString& text, double* value);
GS::UniString CutToLength(const ItemState& item, const GS::UniString& text);
// Selects a radio item and clears the other radio items of its group in the dialog.
void SelectRadio(LiveDialog& dialog, ItemState& item);
// A position of a pop-up or list (from 1, DG_LIST_TOP, DG_LIST_BOTTOM) as an index for insertion
// into `count` entries; -1 when out of range.
int InsertionIndex(short position, size_t count);
// An existing entry (from 1, DG_LIST_BOTTOM for the last) as an index; -1 when out of range.
int EntryIndex(short position, size_t count);

ItemState ItemFromResource(const HostResDialogItem& resource, short number);

}  // namespace DG::detail
