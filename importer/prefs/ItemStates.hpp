// The base of every tab page and of the Library Part Exists dialog: reads and writes dialog items
// by number, and gathers which items shall be disabled or hidden so that only items whose state
// really changes are touched.
#pragma once
#include <string>
#include <vector>

#include "GSRoot/GSRoot.hpp"
#include "base/DialogIds.hpp"

struct prefsItem;

class ui_simplifyClass {
public:
    explicit ui_simplifyClass(dialogIdHolder* holder) : holder(holder) {}
    ~ui_simplifyClass() = default;

    // Item-state bits of the gathered states.
    static constexpr Int16 stateDisabled = 2;
    static constexpr Int16 stateHidden = 4;

    // Every operation works on the given holder's dialog, or on the object's own.
    short dialogId(const dialogIdHolder* other = nullptr) const;

    void setItemLong(short item, Int32 value, const dialogIdHolder* other = nullptr) const;
    void getItemLong(short item, Int32& out, const dialogIdHolder* other = nullptr) const;
    void setItemText(short item, const std::string& text, const dialogIdHolder* other = nullptr) const;
    void getItemText(short item, std::string& out, const dialogIdHolder* other = nullptr) const;

    // Items first to last; last -1 means the first item only.
    void hideItems(short first, short last = -1, const dialogIdHolder* other = nullptr) const;
    void enableItems(short first, short last = -1, const dialogIdHolder* other = nullptr) const;
    void disableItems(short first, short last = -1, const dialogIdHolder* other = nullptr) const;
    // Moves the items vertically by the height difference of the two reference items.
    void moveItems(short referenceA, short referenceB, short first, short last = -1,
                   const dialogIdHolder* other = nullptr) const;

    // Starts a synchronisation: every item of the dialog enabled and visible.
    void captureItemStates(const dialogIdHolder* other = nullptr);
    // Marks the dialog items of a preference item (with its label and the items after it), or of
    // the span from the first key to the last; nothing without a first key.
    void markDisabled(const prefsItem* firstKey, const prefsItem* lastKey = nullptr);
    void markHidden(const prefsItem* firstKey, const prefsItem* lastKey = nullptr);
    void markHiddenRange(short first, short last = -1);
    // Brings every item to its gathered state, touching only those that differ; ends the cycle.
    void applyItemStates(const dialogIdHolder* other = nullptr);

    const std::vector<Int16>& itemStates() const { return states; }

protected:
    dialogIdHolder* holder;

private:
    void markSpan(const prefsItem* firstKey, const prefsItem* lastKey, Int16 bit);
    void markRange(short first, short last, Int16 bit);

    std::vector<Int16> states;  // element i - 1 for dialog item i
};
