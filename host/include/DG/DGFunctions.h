// The dialog library's functions on a dialog and its items, by dialog id and item number. They
// act on the same dialogs as the DG classes. A program change never raises an item event; only
// the user's actions do. A call on a dialog or item that does not exist, or whose kind does not
// fit the item (a check-box call on a pop-up, a pop-up entry out of range), changes nothing and
// is reported to the host as a fault.
#pragma once
#include "DG/DGTypes.h"
#include "GSRoot/GSRoot.hpp"
#include "HostAPI/Resources.h"

// ---- modal dialogs run through a callback ----------------------------------------------------
// Builds dialog resId of the module (null: the calling add-on's resources), runs it modally and
// answers the item number the callback closed it with, or DG_CLOSEBOX; 0 when it cannot be made.
GS_EXPORT short DGModalDialog(const HostResourceModule* module, short resId, DGDialCallBack callback, void* userData);

// ---- dialogs ---------------------------------------------------------------------------------
GS_EXPORT short DGGetDialogItemCount(short dialId);
GS_EXPORT GS::UniString DGGetDialogTitle(short dialId);
GS_EXPORT void DGSetDialogTitle(short dialId, const GS::UniString& title);

// ---- values ----------------------------------------------------------------------------------
// Long values: check boxes and radios (0/1), pop-ups (the selected entry, from 1), numeric and
// spin edits, date controls and user controls.
GS_EXPORT Int32 DGGetItemValLong(short dialId, short item);
GS_EXPORT void DGSetItemValLong(short dialId, short item, Int32 value);
// Double values: numeric and spin edits.
GS_EXPORT double DGGetItemValDouble(short dialId, short item);
GS_EXPORT void DGSetItemValDouble(short dialId, short item, double value);
// Limits of numeric and spin edits, date and user controls; the value is kept inside them.
GS_EXPORT void DGSetItemMinLong(short dialId, short item, Int32 value);
GS_EXPORT void DGSetItemMaxLong(short dialId, short item, Int32 value);
GS_EXPORT Int32 DGGetItemMinLong(short dialId, short item);
GS_EXPORT Int32 DGGetItemMaxLong(short dialId, short item);
GS_EXPORT void DGSetItemMinDouble(short dialId, short item, double value);
GS_EXPORT void DGSetItemMaxDouble(short dialId, short item, double value);
GS_EXPORT double DGGetItemMinDouble(short dialId, short item);
GS_EXPORT double DGGetItemMaxDouble(short dialId, short item);
// Texts of buttons, check boxes, radios, static texts, group boxes and text edits (cut to the
// edit's length); a numeric edit takes a number. Reading also gives a numeric edit's value and a
// pop-up's selected entry as text.
GS_EXPORT GS::UniString DGGetItemText(short dialId, short item);
GS_EXPORT void DGSetItemText(short dialId, short item, const GS::UniString& text);
GS_EXPORT void DGSetCheckBoxState(short dialId, short item, bool checked);
GS_EXPORT bool DGGetCheckBoxState(short dialId, short item);
// Selects the radio item and clears the others of its group.
GS_EXPORT void DGSelectRadio(short dialId, short item);

// ---- pop-up entries (positions from 1, DG_LIST_BOTTOM for the last) ---------------------------
GS_EXPORT void DGPopUpInsertItem(short dialId, short item, short position);
GS_EXPORT void DGPopUpDeleteItem(short dialId, short item, short position);  // DG_LIST_ALL: every entry
GS_EXPORT void DGPopUpSetItemText(short dialId, short item, short position, const GS::UniString& text);
GS_EXPORT GS::UniString DGPopUpGetItemText(short dialId, short item, short position);
GS_EXPORT short DGPopUpGetItemCount(short dialId, short item);

// ---- state and placement ---------------------------------------------------------------------
GS_EXPORT void DGEnableItem(short dialId, short item);
GS_EXPORT void DGDisableItem(short dialId, short item);
GS_EXPORT void DGSetItemEnable(short dialId, short item, bool enable);
GS_EXPORT bool DGIsItemEnabled(short dialId, short item);
GS_EXPORT void DGShowItem(short dialId, short item);
GS_EXPORT void DGHideItem(short dialId, short item);
GS_EXPORT void DGSetItemVisible(short dialId, short item, bool visible);
GS_EXPORT bool DGIsItemVisible(short dialId, short item);
GS_EXPORT DGRect DGGetItemRect(short dialId, short item);
GS_EXPORT void DGMoveItem(short dialId, short item, Int32 horizontal, Int32 vertical);
GS_EXPORT void DGGrowItem(short dialId, short item, Int32 horizontal, Int32 vertical);
// Brackets a series of moves and grows (drawn once at the end).
GS_EXPORT void DGBeginMoveGrowItems(short dialId);
GS_EXPORT void DGEndMoveGrowItems(short dialId);

// ---- icons, pictures and user items ----------------------------------------------------------
// The icon or picture resource id of buttons, icon push items, icons and pictures.
GS_EXPORT void DGSetItemImage(short dialId, short item, Int32 imageId);
GS_EXPORT Int32 DGGetItemImage(short dialId, short item);
// A user item's background colour, 16 bits per component.
GS_EXPORT void DGUserSetBackgroundColor(short dialId, short item, UInt16 red, UInt16 green, UInt16 blue);
GS_EXPORT bool DGUserGetBackgroundColor(short dialId, short item, UInt16* red, UInt16* green, UInt16* blue);

// ---- list boxes (rows and columns from 1) ----------------------------------------------------
GS_EXPORT bool DGListBoxSetTabFieldCount(short dialId, short item, short count);
GS_EXPORT short DGListBoxGetTabFieldCount(short dialId, short item);
GS_EXPORT void DGListBoxSetTabField(short dialId, short item, short field, short begin, short end, Int32 justification,
                                    Int32 truncation, bool separator, bool enabled);
GS_EXPORT short DGListBoxGetTabFieldBegin(short dialId, short item, short field);
GS_EXPORT short DGListBoxGetTabFieldEnd(short dialId, short item, short field);
GS_EXPORT void DGListBoxInsertItem(short dialId, short item, short row);  // DG_LIST_BOTTOM appends
GS_EXPORT void DGListBoxDeleteItem(short dialId, short item, short row);  // DG_LIST_ALL: every row
GS_EXPORT short DGListBoxGetItemCount(short dialId, short item);
GS_EXPORT void DGListBoxSetItemText(short dialId, short item, short row, short field, const GS::UniString& text);
GS_EXPORT GS::UniString DGListBoxGetItemText(short dialId, short item, short row, short field);
GS_EXPORT void DGListBoxSetItemIcon(short dialId, short item, short row, short field, Int32 iconId);
GS_EXPORT Int32 DGListBoxGetItemIcon(short dialId, short item, short row, short field);
GS_EXPORT void DGListBoxSetItemValue(short dialId, short item, short row, Int32 value);
GS_EXPORT Int32 DGListBoxGetItemValue(short dialId, short item, short row);
GS_EXPORT void DGListBoxSelectItem(short dialId, short item, short row);
GS_EXPORT void DGListBoxDeselectItem(short dialId, short item, short row);
// The first selected row after `after` (0: from the top), 0 when there is none.
GS_EXPORT short DGListBoxGetNextSelected(short dialId, short item, short after);

// ---- tree views (item ids from 1; DG_TVI_ROOT is the root) ------------------------------------
// Inserts an item under parent at position (DG_TVI_BOTTOM, DG_TVI_TOP or after that sibling);
// answers its id, 0 when it cannot be inserted.
GS_EXPORT Int32 DGTreeViewInsertItem(short dialId, short item, Int32 parent, Int32 position);
// Deletes the item with its descendants; DG_TVI_ROOT deletes every item.
GS_EXPORT void DGTreeViewDeleteItem(short dialId, short item, Int32 treeItem);
GS_EXPORT Int32 DGTreeViewGetItemCount(short dialId, short item);
GS_EXPORT Int32 DGTreeViewGetParentItem(short dialId, short item, Int32 treeItem);
GS_EXPORT void DGTreeViewSetItemText(short dialId, short item, Int32 treeItem, const GS::UniString& text);
GS_EXPORT GS::UniString DGTreeViewGetItemText(short dialId, short item, Int32 treeItem);
GS_EXPORT void DGTreeViewSetItemIcon(short dialId, short item, Int32 treeItem, short iconKind, Int32 iconId);
GS_EXPORT Int32 DGTreeViewGetItemIcon(short dialId, short item, Int32 treeItem, short iconKind);
GS_EXPORT void DGTreeViewSetItemStatus(short dialId, short item, Int32 treeItem, short status);
GS_EXPORT short DGTreeViewGetItemStatus(short dialId, short item, Int32 treeItem);
GS_EXPORT void DGTreeViewExpandItem(short dialId, short item, Int32 treeItem);
GS_EXPORT void DGTreeViewCollapseItem(short dialId, short item, Int32 treeItem);
GS_EXPORT bool DGTreeViewIsItemExpanded(short dialId, short item, Int32 treeItem);
// Selecting in a single-selection tree clears the other items.
GS_EXPORT void DGTreeViewSelectItem(short dialId, short item, Int32 treeItem, bool select);
GS_EXPORT bool DGTreeViewIsItemSelected(short dialId, short item, Int32 treeItem);
// The next selected item after `after` in display order (DG_TVI_ROOT: from the top), 0 at the end.
GS_EXPORT Int32 DGTreeViewGetNextSelected(short dialId, short item, Int32 after);

// ---- units and numbers -----------------------------------------------------------------------
GS_EXPORT void DGGetUnit(DGUnitData* units);
GS_EXPORT void DGSetUnit(const DGUnitData* units);
// The value as the dialog library shows it in that format (DGNumberFormat) with the current units.
GS_EXPORT GS::UniString DGDoubleToString(double value, Int32 format);
