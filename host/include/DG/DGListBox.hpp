// List boxes: rows of tab fields (columns) holding texts and icons, each row with a value.
// Rows and fields count from 1.
#pragma once
#include "DG/DGItem.hpp"
#include "GSRoot/GSRoot.hpp"

namespace DG {

class GS_EXPORT ListBoxSelectionEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};

class GS_EXPORT ListBoxClickEvent : public ItemEvent {
public:
    ListBoxClickEvent(Item* source, short row, NativePoint offset) : ItemEvent(source), row(row), offset(offset) {}
    short GetListItem() const { return row; }
    // Where the mouse was, from the row's top left corner.
    NativePoint GetMouseOffset() const { return offset; }

private:
    short row;
    NativePoint offset;
};

class GS_EXPORT ListBoxObserver : public virtual ItemObserver {
public:
    virtual void ListBoxSelectionChanged(const ListBoxSelectionEvent& ev);
    // A click on a row; the row is selected (with its selection event) before.
    virtual void ListBoxClicked(const ListBoxClickEvent& ev);
};

class GS_EXPORT ListBox : public Item {
public:
    static constexpr short TopItem = DG_LIST_TOP;
    static constexpr short BottomItem = DG_LIST_BOTTOM;
    static constexpr short AllItems = DG_LIST_ALL;
    enum Justification : Int32 { Left = DG_IS_LEFT, Center = DG_IS_CENTER, Right = DG_IS_RIGHT };
    enum Truncation : Int32 { NoTruncate = 0, EndTruncate = 1, MiddleTruncate = 2 };

    ListBox(const Panel& panel, short item);

    // Answers false when the list does not take that many fields (1 to 64).
    bool SetTabFieldCount(short count);
    short GetTabFieldCount() const;
    void SetTabFieldProperties(short field, short begin, short end, Justification justification,
                               Truncation truncation, bool separator = false, bool enabled = true);
    short GetTabFieldBeginPosition(short field) const;
    short GetTabFieldEndPosition(short field) const;

    void AppendItem() { InsertItem(BottomItem); }
    void InsertItem(short row);
    void DeleteItem(short row);  // AllItems: every row
    short GetItemCount() const;

    void SetTabItemText(short row, short field, const GS::UniString& text);
    GS::UniString GetTabItemText(short row, short field) const;
    void SetTabItemIcon(short row, short field, Int32 iconId);
    Int32 GetTabItemIcon(short row, short field) const;
    void SetItemValue(short row, Int32 value);
    Int32 GetItemValue(short row) const;

    void SelectItem(short row);
    void DeselectItem(short row);
    // The first selected row, 0 when none is.
    short GetSelectedItem() const;
    short GetSelectedCount() const;

protected:
    void UserAction(const ItemUserAction& action) override;
};

}  // namespace DG
