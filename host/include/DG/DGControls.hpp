// The dialog item classes (buttons, check and radio items, pop-ups, edits, spin and date
// controls, texts, user items and user controls) with their observers and events.
#pragma once
#include "DG/DGItem.hpp"
#include "GSRoot/GSRoot.hpp"

namespace DG {

// ---- events ----------------------------------------------------------------------------------
class GS_EXPORT ButtonClickEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};
// Carries only its source, so an observer reads the new state from the check item itself, for
// example IsChecked() after casting GetSource() to CheckItem.
class GS_EXPORT CheckItemChangeEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};
class GS_EXPORT RadioItemChangeEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};
class GS_EXPORT PopUpChangeEvent : public ItemEvent {
public:
    // previous is the entry that was selected before the user's change, counted from 1 like the
    // pop-up's entries; the new one is read with PopUp::GetSelectedItem on the source.
    PopUpChangeEvent(Item* source, short previous) : ItemEvent(source), previous(previous) {}
    short GetPreviousSelection() const { return previous; }

private:
    short previous;
};
class GS_EXPORT TextEditChangeEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};
class GS_EXPORT RealEditChangeEvent : public ItemEvent {
public:
    // previous is the edit's value before the user's change, so comparing it with
    // RealEdit::GetValue on the source gives the step the user made.
    RealEditChangeEvent(Item* source, double previous) : ItemEvent(source), previous(previous) {}
    double GetPreviousValue() const { return previous; }

private:
    double previous;
};
class GS_EXPORT IntEditChangeEvent : public ItemEvent {
public:
    // Holds the value before the user's change as an Int32, matching IntEdit and PosIntEdit
    // values.
    IntEditChangeEvent(Item* source, Int32 previous) : ItemEvent(source), previous(previous) {}
    Int32 GetPreviousValue() const { return previous; }

private:
    Int32 previous;
};
// Carries no value: the spin's own value and that of the edit it steps (item - 1) are read from
// the items.
class GS_EXPORT EditSpinChangeEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};
class GS_EXPORT DateControlChangeEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};
class GS_EXPORT UserControlChangeEvent : public ItemEvent {
public:
    using ItemEvent::ItemEvent;
};

// ---- observers -------------------------------------------------------------------------------
class GS_EXPORT ButtonItemObserver : public virtual ItemObserver {
public:
    // Like every observer here, it derives virtually from ItemObserver, so a class that combines
    // several observer kinds keeps a single ItemObserver base and one subjects list. Attach once
    // and it can hear each kind it derives from.
    virtual void ButtonClicked(const ButtonClickEvent& ev);
};
class GS_EXPORT CheckItemObserver : public virtual ItemObserver {
public:
    virtual void CheckItemChanged(const CheckItemChangeEvent& ev);
};
class GS_EXPORT RadioItemObserver : public virtual ItemObserver {
public:
    // Raised for the radio item the user selected.
    virtual void RadioItemChanged(const RadioItemChangeEvent& ev);
};
class GS_EXPORT PopUpObserver : public virtual ItemObserver {
public:
    virtual void PopUpChanged(const PopUpChangeEvent& ev);
};
// Changes of a DG::TextEdit object (whatever edit item it stands on).
class GS_EXPORT TextEditBaseObserver : public virtual ItemObserver {
public:
    // Covers every item a TextEdit object stands on, so changes of a numeric edit observed through
    // a TextEdit arrive here, not through RealEditObserver or IntEditObserver.
    virtual void TextEditChanged(const TextEditChangeEvent& ev);
};
// Changes of DG::RealEdit, LengthEdit and AngleEdit objects.
class GS_EXPORT RealEditObserver : public virtual ItemObserver {
public:
    virtual void RealEditChanged(const RealEditChangeEvent& ev);
};
// Changes of DG::IntEdit and PosIntEdit objects.
class GS_EXPORT IntEditObserver : public virtual ItemObserver {
public:
    virtual void IntEditChanged(const IntEditChangeEvent& ev);
};
class GS_EXPORT EditSpinObserver : public virtual ItemObserver {
public:
    virtual void EditSpinChanged(const EditSpinChangeEvent& ev);
};
class GS_EXPORT DateControlObserver : public virtual ItemObserver {
public:
    virtual void DateControlChanged(const DateControlChangeEvent& ev);
};
class GS_EXPORT UserControlObserver : public virtual ItemObserver {
public:
    virtual void UserControlChanged(const UserControlChangeEvent& ev);
};

// ---- buttons ---------------------------------------------------------------------------------
class GS_EXPORT ButtonItem : public Item {
public:
    void SetText(const GS::UniString& text);
    GS::UniString GetText() const;
    // iconId is an icon resource id, the same number DGSetItemImage takes for buttons.
    void SetIcon(Int32 iconId);
    Int32 GetIcon() const;

protected:
    // className names the concrete class. Button and IconButton differ only in the name they pass
    // here and share this text, icon and click handling.
    ButtonItem(const Panel& panel, short item, const char* className);
    // Each item class overrides this to answer the user's actions on its item. Only those actions
    // raise events; the class's own setters never do.
    void UserAction(const ItemUserAction& action) override;
};
class GS_EXPORT Button : public ButtonItem {
public:
    Button(const Panel& panel, short item) : ButtonItem(panel, item, "DG::Button") {}
};
class GS_EXPORT IconButton : public ButtonItem {
public:
    IconButton(const Panel& panel, short item) : ButtonItem(panel, item, "DG::IconButton") {}
};

// ---- check items -----------------------------------------------------------------------------
class GS_EXPORT CheckItem : public Item {
public:
    // Check and Uncheck go through SetState, a program change, so no CheckItemChangeEvent reaches
    // the observers.
    void Check() { SetState(true); }
    void Uncheck() { SetState(false); }
    void SetState(bool checked);
    bool IsChecked() const;
    void SetText(const GS::UniString& text);
    GS::UniString GetText() const;
    void SetIcon(Int32 iconId);
    Int32 GetIcon() const;

protected:
    // CheckBox, PushCheck and IconPushCheck pass only their class name here and share all of
    // CheckItem's behaviour.
    CheckItem(const Panel& panel, short item, const char* className);
    void UserAction(const ItemUserAction& action) override;
};
class GS_EXPORT CheckBox : public CheckItem {
public:
    CheckBox(const Panel& panel, short item) : CheckItem(panel, item, "DG::CheckBox") {}
};
class GS_EXPORT PushCheck : public CheckItem {
public:
    PushCheck(const Panel& panel, short item) : CheckItem(panel, item, "DG::PushCheck") {}
};
class GS_EXPORT IconPushCheck : public CheckItem {
public:
    IconPushCheck(const Panel& panel, short item) : CheckItem(panel, item, "DG::IconPushCheck") {}
};

// ---- radio items -----------------------------------------------------------------------------
class GS_EXPORT RadioItem : public Item {
public:
    // Selects this item and clears the others of its group.
    void Select();
    // Reads this item's state only. After Select on another item of the group, this answers false.
    bool IsSelected() const;
    void SetText(const GS::UniString& text);
    GS::UniString GetText() const;
    void SetIcon(Int32 iconId);
    Int32 GetIcon() const;

protected:
    // RadioButton and IconPushRadio differ only in the class name passed here.
    RadioItem(const Panel& panel, short item, const char* className);
    void UserAction(const ItemUserAction& action) override;
};
class GS_EXPORT RadioButton : public RadioItem {
public:
    RadioButton(const Panel& panel, short item) : RadioItem(panel, item, "DG::RadioButton") {}
};
class GS_EXPORT IconPushRadio : public RadioItem {
public:
    IconPushRadio(const Panel& panel, short item) : RadioItem(panel, item, "DG::IconPushRadio") {}
};

// ---- pop-ups (entries from 1) ----------------------------------------------------------------
class GS_EXPORT PopUp : public Item {
public:
    // These mirror the library's list constants. Positions count from 1, and BottomItem addresses
    // the last entry.
    static constexpr short TopItem = DG_LIST_TOP;
    static constexpr short BottomItem = DG_LIST_BOTTOM;
    static constexpr short AllItems = DG_LIST_ALL;

    PopUp(const Panel& panel, short item);
    void AppendItem();
    // position counts from 1, or is one of TopItem and BottomItem.
    void InsertItem(short position);
    void DeleteItem(short position);  // AllItems: every entry
    void SetItemText(short position, const GS::UniString& text);
    GS::UniString GetItemText(short position) const;
    short GetItemCount() const;
    // A program change: selecting does not raise PopUpChangeEvent, so observers only hear the
    // user's choices.
    void SelectItem(short position);
    short GetSelectedItem() const;
    // The text of the entry GetSelectedItem answers, read like GetItemText at that position.
    GS::UniString GetSelectedText() const;

protected:
    void UserAction(const ItemUserAction& action) override;
};

// ---- edits -----------------------------------------------------------------------------------
// A text edit. It may also stand on a numeric edit (reading and writing the value as text), on a
// static text, and on a user item (to observe it as one of a page's edits).
class GS_EXPORT TextEdit : public Item {
public:
    TextEdit(const Panel& panel, short item);
    // A program change, so TextEditBaseObserver hears nothing from it.
    void SetText(const GS::UniString& text);
    GS::UniString GetText() const;

protected:
    void UserAction(const ItemUserAction& action) override;
};

class GS_EXPORT RealEdit : public Item {
public:
    // Delegates to the protected constructor with its own class name. LengthEdit and AngleEdit
    // reuse that constructor and the same value and limit methods.
    RealEdit(const Panel& panel, short item) : RealEdit(panel, item, "DG::RealEdit") {}
    void SetValue(double value);
    double GetValue() const;
    // The value is kept inside the limits SetMin and SetMax set.
    void SetMin(double value);
    void SetMax(double value);
    double GetMin() const;
    double GetMax() const;

protected:
    // className is the only thing the derived edits change.
    RealEdit(const Panel& panel, short item, const char* className);
    void UserAction(const ItemUserAction& action) override;
};
class GS_EXPORT LengthEdit : public RealEdit {
public:
    LengthEdit(const Panel& panel, short item) : RealEdit(panel, item, "DG::LengthEdit") {}
};
class GS_EXPORT AngleEdit : public RealEdit {
public:
    AngleEdit(const Panel& panel, short item) : RealEdit(panel, item, "DG::AngleEdit") {}
};

class GS_EXPORT IntEdit : public Item {
public:
    // Same pattern as RealEdit: PosIntEdit reaches the protected constructor with its own class
    // name.
    IntEdit(const Panel& panel, short item) : IntEdit(panel, item, "DG::IntEdit") {}
    void SetValue(Int32 value);
    Int32 GetValue() const;
    // The limits keep the value inside them, as for RealEdit.
    void SetMin(Int32 value);
    void SetMax(Int32 value);
    Int32 GetMin() const;
    Int32 GetMax() const;

protected:
    IntEdit(const Panel& panel, short item, const char* className);
    void UserAction(const ItemUserAction& action) override;
};
class GS_EXPORT PosIntEdit : public IntEdit {
public:
    PosIntEdit(const Panel& panel, short item) : IntEdit(panel, item, "DG::PosIntEdit") {}
};

// The spin control of an edit: the user's step changes the edit before it (item - 1).
class GS_EXPORT EditSpin : public Item {
public:
    // The user's step on this spin changes the edit at item - 1, so that edit should be the item
    // numbered just before the spin.
    EditSpin(const Panel& panel, short item);
    Int32 GetValue() const;
    void SetValue(Int32 value);

protected:
    void UserAction(const ItemUserAction& action) override;
};

class GS_EXPORT DateControl : public Item {
public:
    DateControl(const Panel& panel, short item);
    // The date is held as one Int32, the same long value DGGetItemValLong answers for a date
    // control.
    void SetValue(Int32 value);
    Int32 GetValue() const;

protected:
    void UserAction(const ItemUserAction& action) override;
};

// ---- texts -----------------------------------------------------------------------------------
class GS_EXPORT StaticText : public Item {
public:
    // LeftText, CenterText and RightText reach the protected constructor with their own class
    // names and share this text access.
    StaticText(const Panel& panel, short item) : StaticText(panel, item, "DG::StaticText") {}
    void SetText(const GS::UniString& text);
    GS::UniString GetText() const;

protected:
    StaticText(const Panel& panel, short item, const char* className);
    void UserAction(const ItemUserAction& action) override;
};
class GS_EXPORT LeftText : public StaticText {
public:
    LeftText(const Panel& panel, short item) : StaticText(panel, item, "DG::LeftText") {}
};
class GS_EXPORT CenterText : public StaticText {
public:
    CenterText(const Panel& panel, short item) : StaticText(panel, item, "DG::CenterText") {}
};
class GS_EXPORT RightText : public StaticText {
public:
    RightText(const Panel& panel, short item) : StaticText(panel, item, "DG::RightText") {}
};

// ---- user items and user controls ------------------------------------------------------------
class GS_EXPORT UserItem : public Item {
public:
    UserItem(const Panel& panel, short item);
    // Each component has 16 bits, so 65535 is a component at full strength and 0 none.
    void SetBackgroundColor(UInt16 red, UInt16 green, UInt16 blue);

protected:
    void UserAction(const ItemUserAction& action) override;
};

// An item that a host control (pen, layer, material, line type picker) or the dialog's own
// picture of values stands on; its value is what the user picked.
class GS_EXPORT UserControl : public Item {
public:
    // Its value is what the user picked in the control standing on the item.
    UserControl(const Panel& panel, short item);
    void SetValue(Int32 value);
    Int32 GetValue() const;
    // The limits keep the value inside them, as for the numeric edits; this class offers no
    // getters for them.
    void SetMin(Int32 value);
    void SetMax(Int32 value);

protected:
    // User picks raise UserControlChangeEvent here; SetValue, a program change, raises none.
    void UserAction(const ItemUserAction& action) override;
};

}  // namespace DG
