// The item base class and the observers' bookkeeping.
#include <algorithm>

#include "DG/DGFunctions.h"
#include "DG/DGItem.hpp"
#include "DG/DGPanel.hpp"
#include "Registry.hpp"

namespace DG {

ItemEvent::~ItemEvent() = default;

// Loops over a copy, because Forget erases from subjects during the loop.
ItemObserver::~ItemObserver()
{
    for (Item* item : std::vector<Item*>(subjects))
        item->Forget(this);
}

void CompoundItemObserver::AttachToAllItems(const Panel& panel)
{
    // Does nothing when no dialog is found for the panel's id.
    if (detail::LiveDialog* dialog = detail::Find(panel.GetId()))
        for (Item* item : std::vector<Item*>(dialog->itemObjects))
            item->Attach(*this);
}

void CompoundItemObserver::DetachFromAllItems(const Panel& panel)
{
    if (detail::LiveDialog* dialog = detail::Find(panel.GetId()))
        for (Item* item : std::vector<Item*>(dialog->itemObjects))
            item->Detach(*this);
}

Item::Item(const Panel& panel, short item, std::initializer_list<HostItemKind> kinds, const char* className)
    : panelId(panel.GetId()), itemId(item)
{
    // The object joins the dialog's itemObjects only when ItemFor accepts the item and its kind.
    // Otherwise valid stays false, and the wrappers below do nothing or answer defaults.
    if (detail::ItemFor(className, panelId, item, detail::Kinds(kinds)) != nullptr) {
        valid = true;
        detail::Find(panelId)->itemObjects.push_back(this);
    }
}

Item::~Item()
{
    *aliveFlag = false;
    // Unlinks this item from each observer and from the dialog's list, so neither keeps a pointer
    // to it after it is destroyed.
    for (ItemObserver* observer : observers) {
        auto& subjects = observer->subjects;
        subjects.erase(std::remove(subjects.begin(), subjects.end(), this), subjects.end());
    }
    if (detail::LiveDialog* dialog = detail::Find(panelId)) {
        auto& objects = dialog->itemObjects;
        objects.erase(std::remove(objects.begin(), objects.end(), this), objects.end());
    }
}

void Item::Enable() { SetStatus(true); }
void Item::Disable() { SetStatus(false); }

void Item::SetStatus(bool enable)
{
    if (valid)
        DGSetItemEnable(panelId, itemId, enable);
}

bool Item::IsEnabled() const { return valid && DGIsItemEnabled(panelId, itemId); }
void Item::Show() { SetVisibility(true); }
void Item::Hide() { SetVisibility(false); }

void Item::SetVisibility(bool visible)
{
    if (valid)
        DGSetItemVisible(panelId, itemId, visible);
}

bool Item::IsVisible() const { return valid && DGIsItemVisible(panelId, itemId); }
DGRect Item::GetRect() const { return valid ? DGGetItemRect(panelId, itemId) : DGRect(); }

void Item::Move(Int32 horizontal, Int32 vertical)
{
    if (valid)
        DGMoveItem(panelId, itemId, horizontal, vertical);
}

void Item::Resize(Int32 horizontal, Int32 vertical)
{
    if (valid)
        DGGrowItem(panelId, itemId, horizontal, vertical);
}

void Item::Attach(ItemObserver& observer)
{
    // Attaching twice has no effect; the link is recorded on both sides.
    if (IsAttached(&observer))
        return;
    observers.push_back(&observer);
    observer.subjects.push_back(this);
}

void Item::Detach(ItemObserver& observer) { Forget(&observer); }

bool Item::IsAttached(const ItemObserver* observer) const
{
    return std::find(observers.begin(), observers.end(), observer) != observers.end();
}

void Item::Forget(ItemObserver* observer)
{
    // Removes the link on both sides; Detach and the observer's destructor both end up here.
    observers.erase(std::remove(observers.begin(), observers.end(), observer), observers.end());
    auto& subjects = observer->subjects;
    subjects.erase(std::remove(subjects.begin(), subjects.end(), this), subjects.end());
}

void Item::ReceiveUserAction(const ItemUserAction& action)
{
    // Actions reach UserAction only for a valid item.
    if (valid)
        UserAction(action);
}

}  // namespace DG
