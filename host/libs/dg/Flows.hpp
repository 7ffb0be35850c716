// What happens when a dialog opens, runs, closes, and when the user acts on one of its items:
// the events go to the panel objects and item objects, or to the dialog's callback.
#pragma once
#include "DG/DGItem.hpp"
#include "Registry.hpp"

namespace DG::detail {

// Opens the modal dialog with its tab pages, lets the backend's user answer it and closes it.
// Answers how it closed: the response it was asked to close with, else `cancelResult`.
short RunModalDialog(short dialId, short cancelResult);

// Raises the user's action on an item: to each item object standing on it, then to the callback.
void RaiseItemAction(short dialId, short item, const ItemUserAction& action);

// The dialog and its tab pages, the dialog first.
std::vector<short> DialogAndPages(short dialId);

// Shows or hides a palette with its events and the backend's record.
void SetPaletteVisible(short dialId, bool visible);

}  // namespace DG::detail
