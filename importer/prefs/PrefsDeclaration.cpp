// Declaring items and handing out their dialog item numbers.
#include "prefs/PrefsStore.hpp"

namespace {

struct splitFlags {
    UInt8 kind;
    UInt8 labelBefore;
    UInt8 itemAfter;
};

splitFlags split(UInt8 dialogFlags)
{
    // The low six bits give the dialog kind. The label-before and item-after flags become 0 or 1,
    // so they can be added to item counts.
    return {static_cast<UInt8>(dialogFlags & 0x3F), static_cast<UInt8>((dialogFlags & prefsLabelBeforeFlag) ? 1 : 0),
            static_cast<UInt8>((dialogFlags & prefsItemAfterFlag) ? 1 : 0)};
}

// Dialog items the item itself takes (not counting a label before).
int itemsTaken(const splitFlags& flags)
{
    // An edit-spin field and a date pair take two controls. A radio group takes its kind value
    // minus 8 buttons, so a kind value of 11 with an item after takes 4.
    if (flags.kind == dialogKindEditSpin || flags.kind == dialogKindDatePair)
        return 2 + flags.itemAfter;
    if (flags.kind >= dialogKindRadio2 && flags.kind <= dialogKindRadio8)
        return flags.kind - 8 + flags.itemAfter;
    return 1 + flags.itemAfter;
}

template <typename T>
void fillWithDefault(prefsItem& item, const T& value)
{
    auto& values = std::get<std::vector<T>>(item.data);
    // Fills the count values and also the default slot at index count, which the reader uses to
    // restore a default.
    for (USize i = 0; i <= item.count; ++i)
        values[i] = value;
}

template <typename T>
void setLimits(prefsItem& item, const T& minimum, const T& maximum)
{
    auto& values = std::get<std::vector<T>>(item.data);
    // Minimum and maximum follow the default slot, at count + 1 and count + 2.
    values[item.count + 1] = minimum;
    values[item.count + 2] = maximum;
}

}  // namespace

namespace archiCad {

Int16 prefsClass::nextPrefsDialogItem(dialogIdHolder* dialog, UInt8 dialogFlags)
{
    splitFlags flags = split(dialogFlags);
    int taken = itemsTaken(flags);
    for (prefsDialogCounter& counter : counters) {
        if (counter.dialog == dialog) {
            // Numbers run per dialog in declaration order. A label before takes the next number,
            // and the item takes the one after it. For example, a first item with a label and an
            // edit spin gets 2, and the next item starts at 4.
            Int16 number = static_cast<Int16>(counter.next + flags.labelBefore);
            counter.next = static_cast<Int16>(number + taken);
            return number;
        }
    }
    // A dialog seen for the first time starts numbering at 1.
    counters.push_back({dialog, static_cast<Int16>(1 + flags.labelBefore + taken)});
    return static_cast<Int16>(1 + flags.labelBefore);
}

// Reserves n numbers, so the next declared item of that dialog starts after them.
void prefsClass::skipPrefsDialogItems(dialogIdHolder* dialog, Int16 n)
{
    for (prefsDialogCounter& counter : counters) {
        if (counter.dialog == dialog) {
            counter.next = static_cast<Int16>(counter.next + n);
            return;
        }
    }
    counters.push_back({dialog, static_cast<Int16>(1 + n)});
}

prefsItem& prefsClass::addPrefsItem(Int16 id, UInt8 type, const char* name, dialogIdHolder* dialog,
                                    UInt8 dialogFlags, UInt8 count, Int16 indexKey)
{
    splitFlags flags = split(dialogFlags);
    prefsItem item;
    item.id = id;
    item.type = type;
    item.dialogKind = flags.kind;
    item.labelsBefore = flags.labelBefore;
    // The spin control of an edit-spin field is counted among the items after it.
    item.itemsAfter = static_cast<UInt8>(flags.itemAfter + (flags.kind == dialogKindEditSpin ? 1 : 0));
    item.name = name;
    item.count = count;
    item.data = makePrefsValues(type, count);
    item.dialog = dialog;
    item.dialogItem = static_cast<UInt16>(nextPrefsDialogItem(dialog, dialogFlags));
    item.indexKey = indexKey;
    itemList.push_back(std::move(item));
    // The declaring functions set defaults, limits and value names through this returned
    // reference.
    return itemList.back();
}

void prefsClass::declarePrefsButton(Int16 id, dialogIdHolder* dialog, UInt8 dialogFlags)
{
    // A null name keeps buttons out of the stored block.
    addPrefsItem(id, prefsButton, nullptr, dialog, dialogFlags, 1, -1);
}

void prefsClass::declarePrefsBool(Int16 id, const char* name, dialogIdHolder* dialog, UInt8 dialogFlags,
                                  bool defaultValue, Int16 indexKey, UInt8 count)
{
    prefsItem& item = addPrefsItem(id, prefsBool, name, dialog, dialogFlags, count, indexKey);
    fillWithDefault<UInt8>(item, defaultValue ? 1 : 0);
}

void prefsClass::declarePrefsList(Int16 id, const char* name, dialogIdHolder* dialog, UInt8 dialogFlags,
                                  Int16 defaultValue, const char* const* valueNames, Int16 indexKey, UInt8 count)
{
    prefsItem& item = addPrefsItem(id, prefsList, name, dialog, dialogFlags, count, indexKey);
    // Only the pointer is kept, so the names array must outlive the store.
    item.valueNames = valueNames;
    fillWithDefault<Int16>(item, defaultValue);
}

void prefsClass::declarePrefsInt(Int16 id, const char* name, dialogIdHolder* dialog, UInt8 dialogFlags,
                                 Int32 defaultValue, Int32 minimum, Int32 maximum, Int16 indexKey, UInt8 count)
{
    prefsItem& item = addPrefsItem(id, prefsInt32, name, dialog, dialogFlags, count, indexKey);
    fillWithDefault<Int32>(item, defaultValue);
    setLimits<Int32>(item, minimum, maximum);
}

void prefsClass::declarePrefsDouble(Int16 id, const char* name, dialogIdHolder* dialog, UInt8 dialogFlags,
                                    double defaultValue, double minimum, double maximum, Int16 indexKey, UInt8 count)
{
    prefsItem& item = addPrefsItem(id, prefsDouble, name, dialog, dialogFlags, count, indexKey);
    fillWithDefault<double>(item, defaultValue);
    setLimits<double>(item, minimum, maximum);
}

void prefsClass::declarePrefsString(Int16 id, const char* name, dialogIdHolder* dialog, UInt8 dialogFlags,
                                    const char* defaultValue, Int16 indexKey, UInt8 count)
{
    prefsItem& item = addPrefsItem(id, prefsUniString, name, dialog, dialogFlags, count, indexKey);
    // A null default gives an empty text.
    fillWithDefault<GS::UniString>(item, GS::UniString(defaultValue != nullptr ? defaultValue : ""));
}

}  // namespace archiCad
