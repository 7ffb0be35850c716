// The item classes: each acts through the DG functions on its own item and turns the user's
// actions into its observers' events.
#include "DG/DGControls.hpp"
#include "DG/DGFunctions.h"
#include "Registry.hpp"

namespace DG {

using K = HostItemKind;

// Every observer callback defaults to an empty body, so a subclass overrides only the events it
// cares about.
void ButtonItemObserver::ButtonClicked(const ButtonClickEvent&) {}
void CheckItemObserver::CheckItemChanged(const CheckItemChangeEvent&) {}
void RadioItemObserver::RadioItemChanged(const RadioItemChangeEvent&) {}
void PopUpObserver::PopUpChanged(const PopUpChangeEvent&) {}
void TextEditBaseObserver::TextEditChanged(const TextEditChangeEvent&) {}
void RealEditObserver::RealEditChanged(const RealEditChangeEvent&) {}
void IntEditObserver::IntEditChanged(const IntEditChangeEvent&) {}
void EditSpinObserver::EditSpinChanged(const EditSpinChangeEvent&) {}
void DateControlObserver::DateControlChanged(const DateControlChangeEvent&) {}
void UserControlObserver::UserControlChanged(const UserControlChangeEvent&) {}

// ---- buttons ---------------------------------------------------------------------------------
ButtonItem::ButtonItem(const Panel& panel, short item, const char* className)
    : Item(panel, item, {K::Button}, className)
{
}

// Every accessor in these classes goes straight to a DG function with the panel id and item id.
// Nothing is cached in the object, so a getter always reflects the item's current state in the
// dialog.
void ButtonItem::SetText(const GS::UniString& text) { DGSetItemText(GetPanelId(), GetId(), text); }
GS::UniString ButtonItem::GetText() const { return DGGetItemText(GetPanelId(), GetId()); }
void ButtonItem::SetIcon(Int32 iconId) { DGSetItemImage(GetPanelId(), GetId(), iconId); }
Int32 ButtonItem::GetIcon() const { return DGGetItemImage(GetPanelId(), GetId()); }

// Only a Click reaches button observers; every other action kind is dropped. One event is built
// and passed by reference to each observer in turn.
void ButtonItem::UserAction(const ItemUserAction& action)
{
    if (action.kind != ItemUserAction::Click)
        return;
    ButtonClickEvent ev(this);
    NotifyObservers<ButtonItemObserver>([&](ButtonItemObserver& observer) { observer.ButtonClicked(ev); });
}

// ---- check items -----------------------------------------------------------------------------
CheckItem::CheckItem(const Panel& panel, short item, const char* className)
    : Item(panel, item, {K::CheckBox, K::IconPushCheck}, className)
{
}

void CheckItem::SetState(bool checked) { DGSetCheckBoxState(GetPanelId(), GetId(), checked); }
bool CheckItem::IsChecked() const { return DGGetCheckBoxState(GetPanelId(), GetId()); }
void CheckItem::SetText(const GS::UniString& text) { DGSetItemText(GetPanelId(), GetId(), text); }
GS::UniString CheckItem::GetText() const { return DGGetItemText(GetPanelId(), GetId()); }
void CheckItem::SetIcon(Int32 iconId) { DGSetItemImage(GetPanelId(), GetId(), iconId); }
Int32 CheckItem::GetIcon() const { return DGGetItemImage(GetPanelId(), GetId()); }

// Only a Change action is turned into an event; the click that causes it is ignored here.
void CheckItem::UserAction(const ItemUserAction& action)
{
    if (action.kind != ItemUserAction::Change)
        return;
    CheckItemChangeEvent ev(this);
    NotifyObservers<CheckItemObserver>([&](CheckItemObserver& observer) { observer.CheckItemChanged(ev); });
}

// ---- radio items -----------------------------------------------------------------------------
RadioItem::RadioItem(const Panel& panel, short item, const char* className)
    : Item(panel, item, {K::RadioButton, K::IconPushRadio}, className)
{
}

void RadioItem::Select() { DGSelectRadio(GetPanelId(), GetId()); }
// The radio's state is read as its long value, and any nonzero value counts as selected.
bool RadioItem::IsSelected() const { return DGGetItemValLong(GetPanelId(), GetId()) != 0; }
void RadioItem::SetText(const GS::UniString& text) { DGSetItemText(GetPanelId(), GetId(), text); }
GS::UniString RadioItem::GetText() const { return DGGetItemText(GetPanelId(), GetId()); }
void RadioItem::SetIcon(Int32 iconId) { DGSetItemImage(GetPanelId(), GetId(), iconId); }
Int32 RadioItem::GetIcon() const { return DGGetItemImage(GetPanelId(), GetId()); }

void RadioItem::UserAction(const ItemUserAction& action)
{
    if (action.kind != ItemUserAction::Change)
        return;
    RadioItemChangeEvent ev(this);
    NotifyObservers<RadioItemObserver>([&](RadioItemObserver& observer) { observer.RadioItemChanged(ev); });
}

// ---- pop-ups ---------------------------------------------------------------------------------
PopUp::PopUp(const Panel& panel, short item) : Item(panel, item, {K::PopUp}, "DG::PopUp") {}

// Appending is inserting at the BottomItem position.
void PopUp::AppendItem() { InsertItem(BottomItem); }
void PopUp::InsertItem(short position) { DGPopUpInsertItem(GetPanelId(), GetId(), position); }
void PopUp::DeleteItem(short position) { DGPopUpDeleteItem(GetPanelId(), GetId(), position); }

void PopUp::SetItemText(short position, const GS::UniString& text)
{
    DGPopUpSetItemText(GetPanelId(), GetId(), position, text);
}

GS::UniString PopUp::GetItemText(short position) const { return DGPopUpGetItemText(GetPanelId(), GetId(), position); }
short PopUp::GetItemCount() const { return DGPopUpGetItemCount(GetPanelId(), GetId()); }

// BottomItem is turned into the current item count before it is stored. For example, with 4 items,
// SelectItem(BottomItem) stores the value 4.
void PopUp::SelectItem(short position)
{
    if (position == BottomItem)
        position = GetItemCount();
    DGSetItemValLong(GetPanelId(), GetId(), position);
}

// The selection is the item's long value narrowed to short.
short PopUp::GetSelectedItem() const { return short(DGGetItemValLong(GetPanelId(), GetId())); }
// The selected text is read as the pop-up item's own text, not by position.
GS::UniString PopUp::GetSelectedText() const { return DGGetItemText(GetPanelId(), GetId()); }

void PopUp::UserAction(const ItemUserAction& action)
{
    if (action.kind != ItemUserAction::Change)
        return;
    // The event carries the value the pop-up held before the change, narrowed to short.
    PopUpChangeEvent ev(this, short(action.previousValue));
    NotifyObservers<PopUpObserver>([&](PopUpObserver& observer) { observer.PopUpChanged(ev); });
}

// ---- edits -----------------------------------------------------------------------------------
TextEdit::TextEdit(const Panel& panel, short item)
    : Item(panel, item,
           {K::TextEdit, K::IntEdit, K::RealEdit, K::LengthEdit, K::AngleEdit, K::StaticText, K::UserItem},
           "DG::TextEdit")
{
}

// Works on any of the seven kinds given to Item above, including static texts and user items.
void TextEdit::SetText(const GS::UniString& text) { DGSetItemText(GetPanelId(), GetId(), text); }
GS::UniString TextEdit::GetText() const { return DGGetItemText(GetPanelId(), GetId()); }

// Notifies only TextEditBaseObserver. The numeric edits below override this to reach both observer
// types.
void TextEdit::UserAction(const ItemUserAction& action)
{
    if (action.kind != ItemUserAction::Change)
        return;
    TextEditChangeEvent ev(this);
    NotifyObservers<TextEditBaseObserver>([&](TextEditBaseObserver& observer) { observer.TextEditChanged(ev); });
}

// Accepts only the three floating kinds: RealEdit, LengthEdit and AngleEdit.
RealEdit::RealEdit(const Panel& panel, short item, const char* className)
    : Item(panel, item, {K::RealEdit, K::LengthEdit, K::AngleEdit}, className)
{
}

void RealEdit::SetValue(double value) { DGSetItemValDouble(GetPanelId(), GetId(), value); }
double RealEdit::GetValue() const { return DGGetItemValDouble(GetPanelId(), GetId()); }
void RealEdit::SetMin(double value) { DGSetItemMinDouble(GetPanelId(), GetId(), value); }
void RealEdit::SetMax(double value) { DGSetItemMaxDouble(GetPanelId(), GetId(), value); }
double RealEdit::GetMin() const { return DGGetItemMinDouble(GetPanelId(), GetId()); }
double RealEdit::GetMax() const { return DGGetItemMaxDouble(GetPanelId(), GetId()); }

// A numeric edit tells its own observers, or text-edit observers that observe it as an edit.
void RealEdit::UserAction(const ItemUserAction& action)
{
    if (action.kind != ItemUserAction::Change)
        return;
    // Both events are built up front, but each observer receives at most one of them.
    RealEditChangeEvent ev(this, action.previousValue);
    TextEditChangeEvent textEv(this);
    // Iterates over all observers and lets dynamic_cast choose. RealEditObserver is tested first,
    // so an observer deriving from both types gets only RealEditChanged, and an observer of
    // neither type gets nothing.
    NotifyObservers<ItemObserver>([&](ItemObserver& observer) {
        if (auto* real = dynamic_cast<RealEditObserver*>(&observer))
            real->RealEditChanged(ev);
        else if (auto* text = dynamic_cast<TextEditBaseObserver*>(&observer))
            text->TextEditChanged(textEv);
    });
}

IntEdit::IntEdit(const Panel& panel, short item, const char* className) : Item(panel, item, {K::IntEdit}, className) {}

void IntEdit::SetValue(Int32 value) { DGSetItemValLong(GetPanelId(), GetId(), value); }
Int32 IntEdit::GetValue() const { return DGGetItemValLong(GetPanelId(), GetId()); }
void IntEdit::SetMin(Int32 value) { DGSetItemMinLong(GetPanelId(), GetId(), value); }
void IntEdit::SetMax(Int32 value) { DGSetItemMaxLong(GetPanelId(), GetId(), value); }
Int32 IntEdit::GetMin() const { return DGGetItemMinLong(GetPanelId(), GetId()); }
Int32 IntEdit::GetMax() const { return DGGetItemMaxLong(GetPanelId(), GetId()); }

void IntEdit::UserAction(const ItemUserAction& action)
{
    if (action.kind != ItemUserAction::Change)
        return;
    // previousValue is narrowed to Int32 for the integer event.
    IntEditChangeEvent ev(this, Int32(action.previousValue));
    TextEditChangeEvent textEv(this);
    // Same dispatch as RealEdit: IntEditObserver wins over TextEditBaseObserver, and other
    // observers are skipped.
    NotifyObservers<ItemObserver>([&](ItemObserver& observer) {
        if (auto* integer = dynamic_cast<IntEditObserver*>(&observer))
            integer->IntEditChanged(ev);
        else if (auto* text = dynamic_cast<TextEditBaseObserver*>(&observer))
            text->TextEditChanged(textEv);
    });
}

// The spin edit keeps its value as the item's long value, like IntEdit, but has no range setters
// here.
EditSpin::EditSpin(const Panel& panel, short item) : Item(panel, item, {K::SpinEdit}, "DG::EditSpin") {}

Int32 EditSpin::GetValue() const { return DGGetItemValLong(GetPanelId(), GetId()); }
void EditSpin::SetValue(Int32 value) { DGSetItemValLong(GetPanelId(), GetId(), value); }

void EditSpin::UserAction(const ItemUserAction& action)
{
    if (action.kind != ItemUserAction::Change)
        return;
    // Unlike the numeric edits, this event carries no previous value and reaches only
    // EditSpinObserver.
    EditSpinChangeEvent ev(this);
    NotifyObservers<EditSpinObserver>([&](EditSpinObserver& observer) { observer.EditSpinChanged(ev); });
}

DateControl::DateControl(const Panel& panel, short item) : Item(panel, item, {K::DateControl}, "DG::DateControl") {}

// The date is stored and read as a plain Int32 long value.
void DateControl::SetValue(Int32 value) { DGSetItemValLong(GetPanelId(), GetId(), value); }
Int32 DateControl::GetValue() const { return DGGetItemValLong(GetPanelId(), GetId()); }

void DateControl::UserAction(const ItemUserAction& action)
{
    if (action.kind != ItemUserAction::Change)
        return;
    DateControlChangeEvent ev(this);
    NotifyObservers<DateControlObserver>([&](DateControlObserver& observer) { observer.DateControlChanged(ev); });
}

// ---- texts, user items, user controls --------------------------------------------------------
StaticText::StaticText(const Panel& panel, short item, const char* className)
    : Item(panel, item, {K::StaticText, K::GroupBox}, className)
{
}

void StaticText::SetText(const GS::UniString& text) { DGSetItemText(GetPanelId(), GetId(), text); }
GS::UniString StaticText::GetText() const { return DGGetItemText(GetPanelId(), GetId()); }
// A static text ignores every user action, so its observers are never called from here.
void StaticText::UserAction(const ItemUserAction&) {}

UserItem::UserItem(const Panel& panel, short item) : Item(panel, item, {K::UserItem}, "DG::UserItem") {}

// Each colour channel is passed as a 16-bit value.
void UserItem::SetBackgroundColor(UInt16 red, UInt16 green, UInt16 blue)
{
    DGUserSetBackgroundColor(GetPanelId(), GetId(), red, green, blue);
}

// A user item ignores every user action, just like a static text.
void UserItem::UserAction(const ItemUserAction&) {}

// A user control keeps its value and range as long values, the same way IntEdit does.
UserControl::UserControl(const Panel& panel, short item) : Item(panel, item, {K::UserControl}, "DG::UserControl") {}

void UserControl::SetValue(Int32 value) { DGSetItemValLong(GetPanelId(), GetId(), value); }
Int32 UserControl::GetValue() const { return DGGetItemValLong(GetPanelId(), GetId()); }
void UserControl::SetMin(Int32 value) { DGSetItemMinLong(GetPanelId(), GetId(), value); }
void UserControl::SetMax(Int32 value) { DGSetItemMaxLong(GetPanelId(), GetId(), value); }

// Only Change actions notify UserControlObserver.
void UserControl::UserAction(const ItemUserAction& action)
{
    if (action.kind != ItemUserAction::Change)
        return;
    UserControlChangeEvent ev(this);
    NotifyObservers<UserControlObserver>([&](UserControlObserver& observer) { observer.UserControlChanged(ev); });
}

}  // namespace DG
