// The base of the dialog item classes and of their observers. An item object stands on one item
// of a panel (dialog, palette or tab page) by number; every change it makes is a program change
// and raises no event. The user's actions on the item reach the observers attached to it.
#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "DG/DGTypes.h"

namespace DG {

class Panel;
class Item;
class ItemObserver;

struct NativePoint {
    Int32 x = 0;
    Int32 y = 0;
};

// What the user did to an item, as the dialog library hands it to the item object.
struct ItemUserAction {
    enum Kind { Click, Change, ListSelection, ListClick, TreeSelection, TreeItemClick };
    Kind kind = Change;
    double previousValue = 0.0;  // Change: the value before
    short listRow = 0;           // ListClick: the clicked row
    NativePoint mouseOffset;     // ListClick: where in the row
    Int32 treeItem = 0;          // TreeItemClick: the clicked tree item
    bool* handled = nullptr;     // TreeItemClick: set by an observer that handled the click
};

// The base of every event an item raises.
class GS_EXPORT ItemEvent {
public:
    explicit ItemEvent(Item* source) : source(source) {}
    virtual ~ItemEvent();
    Item* GetSource() const { return source; }

private:
    Item* source;
};

// The common base of all item observers; an observer of several kinds derives from each.
class GS_EXPORT ItemObserver {
public:
    ItemObserver() = default;
    ItemObserver(const ItemObserver&) = delete;
    ItemObserver& operator=(const ItemObserver&) = delete;
    virtual ~ItemObserver();

private:
    friend class Item;
    std::vector<Item*> subjects;
};

// Observes every item object of a panel at once: attach it after the items are made.
class GS_EXPORT CompoundItemObserver : public virtual ItemObserver {
public:
    void AttachToAllItems(const Panel& panel);
    void DetachFromAllItems(const Panel& panel);
};

class GS_EXPORT Item {
public:
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    short GetId() const { return itemId; }
    short GetPanelId() const { return panelId; }
    // False when the panel or the item does not exist or the item's kind does not fit the class.
    bool IsValid() const { return valid; }

    void Enable();
    void Disable();
    void SetStatus(bool enable);
    bool IsEnabled() const;
    void Show();
    void Hide();
    void SetVisibility(bool visible);
    bool IsVisible() const;
    DGRect GetRect() const;
    void Move(Int32 horizontal, Int32 vertical);
    void Resize(Int32 horizontal, Int32 vertical);

    // Attaching twice is once; an observer that is destroyed detaches itself.
    void Attach(ItemObserver& observer);
    void Detach(ItemObserver& observer);

    // Called by the dialog library for the user's actions; not for add-on code.
    void ReceiveUserAction(const ItemUserAction& action);

protected:
    // Stands on item `item` of the panel when its resource kind is one of `kinds`.
    Item(const Panel& panel, short item, std::initializer_list<HostItemKind> kinds, const char* className);

    virtual void UserAction(const ItemUserAction& action) = 0;

    // Calls f(observer) for each attached observer of that kind, in attach order; stops when this
    // item is destroyed on the way.
    template <typename Observer, typename F>
    void NotifyObservers(F f)
    {
        std::shared_ptr<bool> alive = aliveFlag;
        std::vector<ItemObserver*> snapshot = observers;
        for (ItemObserver* observer : snapshot) {
            if (!*alive)
                return;
            if (!IsAttached(observer))
                continue;
            if (auto* typed = dynamic_cast<Observer*>(observer))
                f(*typed);
        }
    }

private:
    friend class ItemObserver;
    bool IsAttached(const ItemObserver* observer) const;
    void Forget(ItemObserver* observer);

    short panelId = 0;
    short itemId = 0;
    bool valid = false;
    std::vector<ItemObserver*> observers;
    std::shared_ptr<bool> aliveFlag = std::make_shared<bool>(true);
};

}  // namespace DG
