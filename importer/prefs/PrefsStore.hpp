// The typed preference store: a list of items found by id (or key name), each with a value array,
// a default and, for numbers, a dialog range. The getters and setters are the only way the rest
// of the importer reads and writes options.
#pragma once
#include <string>
#include <vector>

#include "prefs/PrefsItem.hpp"

// Where a store is kept (see PrefsStorage.hpp).
enum prefsStorageMode : UInt8 {
    prefsInAddOnPreferences = 0,
    prefsInModuleData = 1,
    prefsInAttributeUserData = 2,
    prefsInElementUserData = 3,
    prefsNotStored = 4,
};

// Dialog kinds of an item (the low six bits of its dialog flags).
enum prefsDialogKind : UInt8 {
    dialogKindControl = 1,    // the ordinary control of the item's type
    dialogKindEditSpin = 2,   // an edit followed by its spin control
    dialogKindDisplay = 3,    // shown only, never read back
    dialogKindColor = 4,      // a user item whose background shows a colour
    dialogKindButton = 6,
    dialogKindDate = 7,       // an Int32 in a date control
    dialogKindDatePair = 8,   // an Int32 in two date controls
    dialogKindRadio2 = 10,    // 10 to 16: a list as a group of kind - 8 radio buttons
    dialogKindRadio8 = 16,
};

constexpr UInt8 prefsLabelBeforeFlag = 0x40;
constexpr UInt8 prefsItemAfterFlag = 0x80;

// Dialog flags of a declaration: kind, plus 64 when a label item precedes, plus 128 when one
// more item follows.
constexpr UInt8 prefsDialogFlags(bool labelBefore, UInt8 kind, bool itemAfter)
{
    return static_cast<UInt8>((kind & 0x3F) | (labelBefore ? prefsLabelBeforeFlag : 0) |
                              (itemAfter ? prefsItemAfterFlag : 0));
}

// The next free dialog item number of one dialog, for one store.
struct prefsDialogCounter {
    dialogIdHolder* dialog = nullptr;
    Int16 next = 1;
};

namespace archiCad {

class prefsClass {
public:
    prefsClass(const prefsClass&) = delete;
    prefsClass& operator=(const prefsClass&) = delete;

    // Declares the store's items; the base declares none.
    virtual void declareItems() {}

    // ---- declaration: each appends one item whose values all equal the default ----------------
    void declarePrefsButton(Int16 id, dialogIdHolder* dialog, UInt8 dialogFlags);
    void declarePrefsBool(Int16 id, const char* name, dialogIdHolder* dialog, UInt8 dialogFlags, bool defaultValue,
                          Int16 indexKey, UInt8 count);
    void declarePrefsList(Int16 id, const char* name, dialogIdHolder* dialog, UInt8 dialogFlags, Int16 defaultValue,
                          const char* const* valueNames, Int16 indexKey, UInt8 count);
    void declarePrefsInt(Int16 id, const char* name, dialogIdHolder* dialog, UInt8 dialogFlags, Int32 defaultValue,
                         Int32 minimum, Int32 maximum, Int16 indexKey, UInt8 count);
    void declarePrefsDouble(Int16 id, const char* name, dialogIdHolder* dialog, UInt8 dialogFlags,
                            double defaultValue, double minimum, double maximum, Int16 indexKey, UInt8 count);
    void declarePrefsString(Int16 id, const char* name, dialogIdHolder* dialog, UInt8 dialogFlags,
                            const char* defaultValue, Int16 indexKey, UInt8 count);
    // Appends an item of any type with zero values (empty texts); the typed declarations build on it.
    prefsItem& addPrefsItem(Int16 id, UInt8 type, const char* name, dialogIdHolder* dialog, UInt8 dialogFlags,
                            UInt8 count, Int16 indexKey);

    // ---- dialog item numbers ---------------------------------------------------------------------
    // The dialog item of the next item declared with these flags on that dialog.
    Int16 nextPrefsDialogItem(dialogIdHolder* dialog, UInt8 dialogFlags);
    // Passes over n dialog items that no item owns.
    void skipPrefsDialogItems(dialogIdHolder* dialog, Int16 n);

    // ---- lookup ----------------------------------------------------------------------------------
    // The first item with the id. For an unknown id: a beep, an internal-error report line, null.
    prefsItem* findPrefsItem(Int16 id, const char* callerText);
    const prefsItem* findPrefsItem(Int16 id, const char* callerText) const;
    // The index of the first named item with exactly that name; -1 when none.
    int findPrefsItemByName(const char* name) const;
    void resetPrefsToDefaults();

    // ---- values ----------------------------------------------------------------------------------
    // Element 0 and up selects that element; -1 the element that the item's index key names.
    Int16 getResId(Int16 id) const;
    Int32 getInt(Int16 id, Int8 element = 0) const;
    double getDouble(Int16 id, Int8 element = 0) const;
    // The element's text (valid while the item is unchanged); null on failure.
    const char16_t* getString(Int16 id, Int8 element = 0) const;

    // Setters never clamp to the dialog range. False for an unknown id or element; true otherwise,
    // also after a type error (the value is then not stored).
    bool set(Int16 id, Int32 value, Int8 element = 0);
    bool set(Int16 id, double value, Int8 element = 0);
    bool set(Int16 id, const vector3D& value, Int8 element = 0);
    bool set(Int16 id, const GS::UniString& value, Int8 element = 0);
    bool set(Int16 id, const char16_t* value, Int8 element = 0);

    // The element index that `element` selects in the item, or -1 (no report).
    int resolveElement(const prefsItem& item, Int8 element) const;

    // ---- the store -------------------------------------------------------------------------------
    std::vector<prefsItem>& items() { return itemList; }
    const std::vector<prefsItem>& items() const { return itemList; }
    UInt8 storageMode() const { return mode; }
    Int16 elementIndex() const { return element; }
    const std::string& elementGuidText() const { return guidText; }

protected:
    prefsClass() = default;
    ~prefsClass() = default;  // the owner destroys a store through its own type
    // Keeps the storage arguments and declares the items through the virtual slot.
    void initPrefsStore(UInt8 storageMode, Int16 elementIndex, const char* elementGuidText);

private:
    prefsItem* findForSetter(Int16 id, const char* callerText, int* index);

    std::vector<prefsItem> itemList;
    std::vector<prefsDialogCounter> counters;
    UInt8 mode = prefsInAddOnPreferences;
    Int16 element = 0;
    std::string guidText;
};

}  // namespace archiCad

// The type-error report: a beep, then "prefsClass internal ERROR (...)  id:...  prefs:...",
// "Name:..." (named items) and "Type:...".
void reportPrefsTypeError(const prefsItem& item, const char* callerText, UInt8 storageMode);
