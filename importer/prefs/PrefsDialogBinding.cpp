/*
 * Connects declared preference items to their dialog controls. writeItem and readItem move one
 * item's value between the store and its controls according to the item's type and dialog kind.
 * ui_set and ui_get run these for one id, and setPrefsDialog pushes every item of a dialog.
 * prefsItemChanged maps a changed control number back to the item that owns it, records in subItem
 * which of its controls changed, and reads the value back. buildPrefsItemObjects creates DG
 * control objects for the same numbers, which are kept until release or the next build.
 */
#include "prefs/PrefsDialogBinding.hpp"

#include <cmath>

#include "DG/DGControls.hpp"
#include "DG/DGFunctions.h"
#include "DG/DGPanel.hpp"

namespace {

bool isRadioKind(UInt8 kind) { return kind >= dialogKindRadio2 && kind <= dialogKindRadio8; }
// A radio kind's value minus 8 is its button count, which matches the count of numbers given out
// at declaration.
int radioCount(const prefsItem& item) { return item.dialogKind - 8; }

template <typename T>
const T& valueOf(const prefsItem& item, int element)
{
    return std::get<std::vector<T>>(item.data)[static_cast<size_t>(element)];
}
template <typename T>
const T& limitOf(const prefsItem& item, int which)  // 1: minimum, 2: maximum
{
    // Limits sit after the values and the default slot: the minimum at count + 1 and the maximum
    // at count + 2.
    return std::get<std::vector<T>>(item.data)[item.count + static_cast<size_t>(which)];
}

// A colour component 0 ... 1 as the dialog's 16-bit background component (0 ... 65025).
UInt16 colourComponent(double value)
{
    // Scales by 255 squared, so 1.0 gives 65025. For example, 0.5 gives 32512.5, which is cut to
    // 32512.
    double scaled = value * 255.0 * 255.0;
    // The negated test also sends NaN to 0, along with negative values.
    if (!(scaled > 0.0))
        return 0;
    return static_cast<UInt16>(std::min(scaled, 65025.0));
}

void setColour(short dialogId, short item, double r, double g, double b)
{
    DGUserSetBackgroundColor(dialogId, item, colourComponent(r), colourComponent(g), colourComponent(b));
}

void writeItem(const prefsItem& item, int element, short dialogId)
{
    auto number = static_cast<short>(item.dialogItem);
    switch (item.type) {
        case prefsBool: DGSetCheckBoxState(dialogId, number, valueOf<UInt8>(item, element) != 0); break;
        case prefsInt8:
            DGSetItemMinLong(dialogId, number, limitOf<Int8>(item, 1));
            DGSetItemMaxLong(dialogId, number, limitOf<Int8>(item, 2));
            DGSetItemValLong(dialogId, number, valueOf<Int8>(item, element));
            break;
        case prefsList: {
            Int16 value = valueOf<Int16>(item, element);
            // A pop-up takes the value itself. A radio group selects its value-th button, counting
            // from the group's first number. An out-of-range value leaves the buttons unchanged.
            if (!isRadioKind(item.dialogKind))
                DGSetItemValLong(dialogId, number, value);
            else if (value >= 1 && value <= radioCount(item))
                DGSelectRadio(dialogId, static_cast<short>(number + value - 1));
            break;
        }
        case prefsInt32: {
            Int32 value = valueOf<Int32>(item, element);
            // Date controls get no numeric limits. A date pair shows the one stored value in both
            // of its controls.
            if (item.dialogKind != dialogKindDate && item.dialogKind != dialogKindDatePair) {
                DGSetItemMinLong(dialogId, number, limitOf<Int32>(item, 1));
                DGSetItemMaxLong(dialogId, number, limitOf<Int32>(item, 2));
            }
            DGSetItemValLong(dialogId, number, value);
            if (item.dialogKind == dialogKindDatePair)
                DGSetItemValLong(dialogId, static_cast<short>(number + 1), value);
            break;
        }
        case prefsFloat:
            DGSetItemMinDouble(dialogId, number, limitOf<float>(item, 1));
            DGSetItemMaxDouble(dialogId, number, limitOf<float>(item, 2));
            DGSetItemValDouble(dialogId, number, valueOf<float>(item, element));
            break;
        case prefsDouble:
            DGSetItemMinDouble(dialogId, number, limitOf<double>(item, 1));
            DGSetItemMaxDouble(dialogId, number, limitOf<double>(item, 2));
            DGSetItemValDouble(dialogId, number, valueOf<double>(item, element));
            break;
        case prefsUniString: DGSetItemText(dialogId, number, valueOf<GS::UniString>(item, element)); break;
        case prefsFloatTriple:
            // Colours are shown only as the control's background, and only for the colour kind.
            if (item.dialogKind == dialogKindColor) {
                const floatTriple& c = valueOf<floatTriple>(item, element);
                setColour(dialogId, number, c.values[0], c.values[1], c.values[2]);
            }
            break;
        case prefsVector3D:
            if (item.dialogKind == dialogKindColor) {
                const vector3D& c = valueOf<vector3D>(item, element);
                setColour(dialogId, number, c.x, c.y, c.z);
            }
            break;
        default: break;
    }
}

void readItem(archiCad::prefsClass& store, const prefsItem& item, short dialogId)
{
    auto number = static_cast<short>(item.dialogItem);
    Int16 id = item.id;
    switch (item.type) {
        case prefsBool:
        case prefsInt8: store.set(id, DGGetItemValLong(dialogId, number), -1); break;
        case prefsList:
            if (isRadioKind(item.dialogKind)) {
                // The checked button's 1-based position becomes the value. With no button checked,
                // the stored value stays as it was.
                for (int radio = 0; radio < radioCount(item); ++radio)
                    if (DGGetItemValLong(dialogId, static_cast<short>(number + radio)) == 1)
                        store.set(id, static_cast<Int32>(radio + 1), -1);
            } else {
                store.set(id, DGGetItemValLong(dialogId, number), -1);
            }
            break;
        case prefsInt32: {
            // For a date pair, subItem (set by prefsItemChanged) picks the control that changed,
            // so whichever date was edited becomes the stored value.
            short from = item.dialogKind == dialogKindDatePair ? static_cast<short>(number + item.subItem) : number;
            store.set(id, DGGetItemValLong(dialogId, from), -1);
            break;
        }
        case prefsFloat:
        case prefsDouble: store.set(id, DGGetItemValDouble(dialogId, number), -1); break;
        case prefsUniString: store.set(id, DGGetItemText(dialogId, number), -1); break;
        case prefsVector3D:
            if (item.dialogKind == dialogKindColor) {
                UInt16 r = 0, g = 0, b = 0;
                DGUserGetBackgroundColor(dialogId, number, &r, &g, &b);
                // Reverses colourComponent, so 32512 reads back as about 0.499992.
                store.set(id, vector3D::make(r / 255.0 / 255.0, g / 255.0 / 255.0, b / 255.0 / 255.0), -1);
            }
            break;
        default: break;
    }
}

// The item and its element for a binding call; null (with the lookup's report for an unknown
// id) when there is none.
const prefsItem* boundItem(archiCad::prefsClass& store, Int16 id, const char* callerText, int* element)
{
    const prefsItem* item = store.findPrefsItem(id, callerText);
    if (item == nullptr)
        return nullptr;
    *element = store.resolveElement(*item, -1);
    return *element < 0 ? nullptr : item;
}

template <typename ItemClass>
void addObject(prefsItemObjectList& objects, const DG::Panel& panel, short number, prefsItemObject::kind kind)
{
    objects.push_back({std::make_unique<ItemClass>(panel, number), kind});
}

void addObjectsOf(const prefsItem& item, const DG::Panel& panel, prefsItemObjectList& objects)
{
    auto number = static_cast<short>(item.dialogItem);
    switch (item.type) {
        case prefsButton:
            if (item.dialogKind == dialogKindButton)
                addObject<DG::Button>(objects, panel, number, prefsItemObject::button);
            break;
        case prefsBool: addObject<DG::CheckBox>(objects, panel, number, prefsItemObject::checkBox); break;
        case prefsList:
            if (isRadioKind(item.dialogKind)) {
                for (int radio = 0; radio < radioCount(item); ++radio)
                    addObject<DG::RadioButton>(objects, panel, static_cast<short>(number + radio),
                                               prefsItemObject::radioButton);
            } else {
                addObject<DG::PopUp>(objects, panel, number, prefsItemObject::popUp);
            }
            break;
        case prefsInt32:
            if (item.dialogKind == dialogKindDate || item.dialogKind == dialogKindDatePair) {
                addObject<DG::DateControl>(objects, panel, number, prefsItemObject::dateControl);
                if (item.dialogKind == dialogKindDatePair)
                    addObject<DG::DateControl>(objects, panel, static_cast<short>(number + 1),
                                               prefsItemObject::dateControl);
            } else {
                addObject<DG::TextEdit>(objects, panel, number, prefsItemObject::textEdit);
            }
            break;
        case prefsInt8:
        case prefsFloat:
        case prefsDouble:
        case prefsUniString: addObject<DG::TextEdit>(objects, panel, number, prefsItemObject::textEdit); break;
        case prefsFloatTriple:
        case prefsVector3D:
            if (item.dialogKind == dialogKindColor)
                addObject<DG::TextEdit>(objects, panel, number, prefsItemObject::textEdit);
            break;
        default: break;
    }
    // The spin control sits one number after its field, matching the two numbers reserved for this
    // kind at declaration.
    if (item.dialogKind == dialogKindEditSpin)
        addObject<DG::EditSpin>(objects, panel, static_cast<short>(number + 1), prefsItemObject::editSpin);
}

}  // namespace

bool ui_set(archiCad::prefsClass& store, Int16 id)
{
    int element = 0;
    const prefsItem* item = boundItem(store, id, "ui_set", &element);
    if (item == nullptr)
        return false;
    // An item without a dialog still counts as found, so the answer is true without touching any
    // control.
    if (item->dialog != nullptr)
        writeItem(*item, element, item->dialog->dialogId);
    return true;
}

void setPrefsDialog(archiCad::prefsClass& store, const dialogIdHolder* dialog)
{
    // Each item of this dialog is looked up again by its id through ui_set.
    for (USize i = 0; i < store.items().size(); ++i)
        if (store.items()[i].dialog == dialog)
            ui_set(store, store.items()[i].id);
}

bool ui_get(archiCad::prefsClass& store, Int16 id)
{
    int element = 0;
    const prefsItem* item = boundItem(store, id, "ui_get", &element);
    if (item == nullptr)
        return false;
    // Buttons and items of the display kind are never read back.
    if (item->type != prefsButton && item->dialogKind != dialogKindDisplay && item->dialog != nullptr)
        readItem(store, *item, item->dialog->dialogId);
    return true;
}

bool prefsItemChanged(archiCad::prefsClass& store, const dialogIdHolder* dialog, short itemNumber)
{
    for (prefsItem& item : store.items()) {
        if (item.dialog != dialog)
            continue;
        int offset = itemNumber - static_cast<int>(item.dialogItem);
        // Offset 0 is the item's own control. The second control of a date pair and the later
        // buttons of a radio group also belong to it. For example, a three-button group at 12 owns
        // 12 to 14, and a change of 14 sets subItem 2.
        bool owns = offset == 0 || (item.type == prefsInt32 && item.dialogKind == dialogKindDatePair && offset == 1) ||
                    (item.type == prefsList && isRadioKind(item.dialogKind) && offset > 0 && offset < radioCount(item));
        if (owns) {
            item.subItem = static_cast<Int16>(offset);
            // The first owning item in store order is read back, and that ends the search.
            return ui_get(store, item.id);
        }
    }
    return false;
}

void buildPrefsItemObjects(const archiCad::prefsClass& store, const dialogIdHolder* dialog, const DG::Panel& panel,
                           prefsItemObjectList& objects)
{
    // The list is cleared first, so a rebuild keeps no objects from an earlier build.
    objects.clear();
    for (const prefsItem& item : store.items())
        if (item.dialog == dialog)
            addObjectsOf(item, panel, objects);
}

// Clearing destroys the owned control objects.
void releasePrefsItemObjects(prefsItemObjectList& objects) { objects.clear(); }
