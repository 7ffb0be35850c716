// Preference items in dialog items: writing values into the dialog, reading them back, finding
// the item behind a changed dialog item, and the dialog item objects a tab page observes.
#pragma once
#include <memory>
#include <vector>

#include "prefs/PrefsStore.hpp"

namespace DG {
class Item;
class Panel;
}  // namespace DG

// One dialog item object made for a bound preference item.
struct prefsItemObject {
    enum kind { button, checkBox, radioButton, popUp, editSpin, dateControl, textEdit };
    std::unique_ptr<DG::Item> object;
    kind objectKind;
};
using prefsItemObjectList = std::vector<prefsItemObject>;

// Writes the item's value into its dialog item. False for an unknown id or an element outside
// the item.
bool ui_set(archiCad::prefsClass& store, Int16 id);
// ui_set for every item bound to the dialog, in declaration order.
void setPrefsDialog(archiCad::prefsClass& store, const dialogIdHolder* dialog);
// Stores the dialog item's value through the typed setters. False for an unknown id or an
// element outside the item; true otherwise, also when nothing is read (buttons, display items).
bool ui_get(archiCad::prefsClass& store, Int16 id);
// Reads back the preference item that owns the changed dialog item; false when none owns it.
bool prefsItemChanged(archiCad::prefsClass& store, const dialogIdHolder* dialog, short itemNumber);

// Makes the item objects of every item bound to the dialog (the list is emptied first).
void buildPrefsItemObjects(const archiCad::prefsClass& store, const dialogIdHolder* dialog, const DG::Panel& panel,
                           prefsItemObjectList& objects);
// Deletes the objects and empties the list.
void releasePrefsItemObjects(prefsItemObjectList& objects);
