// The dialogs that exist, with what the library keeps beside their visible state: the panel
// object or callback that receives their events and the item objects standing on their items.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "DG/DGBackend.hpp"
#include "DG/DGModel.hpp"
#include "DG/DGPanel.hpp"

namespace DG::detail {

struct LiveDialog {
    DialogState state;
    const HostResourceModule* module = nullptr;
    Panel* panel = nullptr;
    DGDialCallBack callback = nullptr;
    void* userData = nullptr;
    std::vector<Item*> itemObjects;
    bool closeRequested = false;
    short pendingResult = 0;
};

// Kinds of items as a bit set.
using KindSet = UInt32;
constexpr KindSet Kinds(std::initializer_list<HostItemKind> kinds)
{
    KindSet set = 0;
    for (HostItemKind kind : kinds)
        set |= KindSet(1) << static_cast<int>(kind);
    return set;
}
constexpr bool HasKind(KindSet set, HostItemKind kind) { return (set >> static_cast<int>(kind)) & 1u; }

constexpr KindSet CheckKinds = Kinds({HostItemKind::CheckBox, HostItemKind::IconPushCheck});
constexpr KindSet RadioKinds = Kinds({HostItemKind::RadioButton, HostItemKind::IconPushRadio});
constexpr KindSet RealEditKinds = Kinds({HostItemKind::RealEdit, HostItemKind::LengthEdit, HostItemKind::AngleEdit});
constexpr KindSet NumericEditKinds = RealEditKinds | Kinds({HostItemKind::IntEdit});
constexpr KindSet TreeKinds = Kinds({HostItemKind::TreeView, HostItemKind::MultiSelTreeView});
constexpr KindSet LongKinds = CheckKinds | RadioKinds | NumericEditKinds |
                              Kinds({HostItemKind::PopUp, HostItemKind::SpinEdit, HostItemKind::DateControl,
                                     HostItemKind::UserControl});
constexpr KindSet DoubleKinds = NumericEditKinds | Kinds({HostItemKind::SpinEdit});
constexpr KindSet LimitKinds = NumericEditKinds | Kinds({HostItemKind::SpinEdit, HostItemKind::DateControl,
                                                         HostItemKind::UserControl});
constexpr KindSet TitledKinds = CheckKinds | RadioKinds |
                                Kinds({HostItemKind::Button, HostItemKind::StaticText, HostItemKind::GroupBox});
constexpr KindSet TextWriteKinds = TitledKinds | NumericEditKinds | Kinds({HostItemKind::TextEdit});
constexpr KindSet TextReadKinds = TextWriteKinds | Kinds({HostItemKind::PopUp});
constexpr KindSet ImageKinds = CheckKinds | RadioKinds |
                               Kinds({HostItemKind::Button, HostItemKind::Icon, HostItemKind::Picture,
                                      HostItemKind::UserItem});
constexpr KindSet AnyKind = ~KindSet(0);

LiveDialog* Find(short dialId);
// Makes a dialog from a description; `parentId` names the dialog of a tab page.
LiveDialog& Create(const HostResDialog& description, const HostResourceModule* module, short parentId);
void Destroy(short dialId);
std::vector<LiveDialog*> All();

// Reports a fault to the host.
void Fault(const std::string& text);
// The dialog, or null with a fault naming the caller.
LiveDialog* DialogFor(const char* caller, short dialId);
// The item when it exists and is of one of the kinds, else null with a fault naming the caller.
ItemState* ItemFor(const char* caller, short dialId, short item, KindSet kinds);
// The dialog as a script names it: its resource id and its title (a tab page's: its tab's), as
// `dialog 3505 "Library Part Exists"`.
std::string Describe(const LiveDialog& dialog);

// Running modal dialogs, innermost last.
std::vector<short>& ModalStack();

// The resource description of a dialog in a module, or null with a fault.
const HostResDialog* FindResource(const char* caller, const HostResourceModule* module, short resId);

}  // namespace DG::detail
