/*
 * Keeps the palette (modeless window) registrations that add-ons make through the host functions,
 * and sends the host's palette messages to their control callbacks as the owning add-on.
 * Registrations live in one vector; an entry whose add-on pointer is no longer among the host's
 * loaded add-ons is passed over by Find and Send and pruned on the next Register, while
 * AddOnUnloading removes an unloading add-on's entries directly. The constructor installs the
 * "paletteMessage" driver, which turns a scripted action into Send. The file also serves the
 * 'GMIF' and 'SMIF' interface requests that read and write a menu item's flags, and RunAsOwnerOf,
 * which runs code as the add-on owning a dialog's resources.
 */
#include "PaletteWindows.hpp"

#include <algorithm>
#include <exception>

#include "../AddOn.hpp"
#include "../FunctionRegistry.hpp"
#include "DG/DGModel.hpp"

namespace sim {
namespace {

// Compares raw pointers only, so an entry left by an unloaded add-on is recognised by its pointer
// missing from the host's list, without the pointer being followed.
bool IsLoaded(const Host& host, const AddOn* addOn)
{
    for (const auto& loaded : const_cast<Host&>(host).AddOns())
        if (loaded.get() == addOn)
            return true;
    return false;
}

void PaletteMessageDriver(Host& host, const Action& action)
{
    // An unknown message name makes the driver do nothing; a missing "palette" gives 0, which Send
    // takes as every window.
    static const std::vector<std::pair<std::string, HostPaletteMessage>> names = {
        {"close", HostPalette_Close}, {"hideBegin", HostPalette_HideBegin}, {"hideEnd", HostPalette_HideEnd}};
    // The script's reader lets only these names, and a whole palette id, through.
    std::string name = action.value("message", std::string());
    auto found = std::find_if(names.begin(), names.end(), [&](const auto& entry) { return entry.first == name; });
    if (found != names.end())
        host.Get<PaletteWindows>().Send(found->second, action.value("palette", 0));
}

// ---- host functions --------------------------------------------------------------------------
GSErrCode RegisterModelessWindow(HostAddOnToken token, Int32 referenceId, HostPaletteControlProc callback,
                                 Int32 controlFlags, const GS::Guid& guid)
{
    // The token's add-on is stored in the record; Find and Send later test that pointer against
    // the loaded add-ons.
    return HostOf(token).Get<PaletteWindows>().Register({&AddOnOf(token), referenceId, callback, controlFlags, guid});
}

GSErrCode UnregisterModelessWindow(HostAddOnToken token, Int32 referenceId)
{
    return HostOf(token).Get<PaletteWindows>().Unregister(AddOnOf(token), referenceId);
}

Int32 CommandCount(const MenuRegistration& menu)
{
    // With two or more strings the first is not counted as a command, so a menu of 4 strings has 3
    // commands; with 0 or 1 strings the count is the size itself.
    return menu.strings.size() <= 1 ? Int32(menu.strings.size()) : Int32(menu.strings.size()) - 1;
}

// 'GMIF' and 'SMIF': (HostMenuItemRef*, UInt32* flags).
GSErrCode MenuItemFlags(AddOn& addOn, void* p1, void* p2, bool write)
{
    auto* item = static_cast<const HostMenuItemRef*>(p1);
    auto* flags = static_cast<UInt32*>(p2);
    if (item == nullptr || flags == nullptr)
        return APIERR_BADPARS;
    MenuRegistration* menu = addOn.FindMenu(item->menuResID);
    // Item indices are 1-based and bounded by CommandCount: with 4 strings only 1 to 3 pass. An
    // unknown menu or a null pointer gives APIERR_BADPARS.
    if (menu == nullptr || item->itemIndex < 1 || item->itemIndex > CommandCount(*menu))
        return APIERR_BADPARS;
    if (write)
        menu->itemFlags[item->itemIndex] = *flags;
    else
        *flags = menu->itemFlags[item->itemIndex];
    return NoError;
}

void RegisterPaletteFunctions(FunctionRegistry& registry)
{
    SIM_REGISTER(registry, ACAPI_RegisterModelessWindow, RegisterModelessWindow);
    SIM_REGISTER(registry, HostUnregisterModelessWindow, UnregisterModelessWindow);
    // Both requests share MenuItemFlags and differ only in the direction of the copy.
    registry.AddRequest(Dispatcher::Interface, FourCC("GMIF"),
                        [](AddOn& addOn, void* p1, void* p2, void*) { return MenuItemFlags(addOn, p1, p2, false); });
    registry.AddRequest(Dispatcher::Interface, FourCC("SMIF"),
                        [](AddOn& addOn, void* p1, void* p2, void*) { return MenuItemFlags(addOn, p1, p2, true); });
}

const AreaRegistration paletteFunctionsArea(RegisterPaletteFunctions);

}  // namespace

PaletteWindows::PaletteWindows(Host& host) : host(host) { host.AddDriver("paletteMessage", PaletteMessageDriver); }

const ModelessWindow* PaletteWindows::Find(Int32 referenceId) const
{
    for (const ModelessWindow& window : windows)
        if (window.referenceId == referenceId && IsLoaded(host, window.addOn))
            return &window;
    return nullptr;
}

GSErrCode PaletteWindows::Register(const ModelessWindow& window)
{
    if (window.callback == nullptr)
        return APIERR_BADPARS;
    // Stale entries are pruned first so that a reference id left by an unloaded add-on does not
    // block this one; among loaded add-ons an id stays unique, and a second registration of a live
    // id, from any add-on, gets APIERR_REFUSEDCMD.
    std::erase_if(windows, [&](const ModelessWindow& w) { return !IsLoaded(host, w.addOn); });
    if (Find(window.referenceId) != nullptr)
        return APIERR_REFUSEDCMD;
    windows.push_back(window);
    host.Log().Add("[palette] window " + std::to_string(window.referenceId) + " registered");
    return NoError;
}

GSErrCode PaletteWindows::Unregister(const AddOn& addOn, Int32 referenceId)
{
    // Both the add-on and the id must match, so one add-on's call never removes another add-on's
    // window.
    auto found = std::find_if(windows.begin(), windows.end(), [&](const ModelessWindow& w) {
        return w.addOn == &addOn && w.referenceId == referenceId;
    });
    if (found == windows.end())
        return APIERR_BADPARS;
    windows.erase(found);
    host.Log().Add("[palette] window " + std::to_string(referenceId) + " unregistered");
    return NoError;
}

void PaletteWindows::Send(HostPaletteMessage message, Int32 referenceId)
{
    // The targets are copied first: a callback that registers or unregisters windows changes the
    // vector while this loop runs over the copy.
    std::vector<ModelessWindow> targets;
    for (const ModelessWindow& window : windows)
        if ((referenceId == 0 || window.referenceId == referenceId) && IsLoaded(host, window.addOn))
            targets.push_back(window);
    // With no target the fault goes to the scripted user instead of an error code.
    if (targets.empty()) {
        host.User().RecordFault("palette message " + std::to_string(message) + ": no window " +
                                std::to_string(referenceId) + " is registered");
        return;
    }
    // The loaded check is repeated in case an earlier callback of the same send left an add-on
    // unloaded; each callback gets 0 as its third argument.
    for (const ModelessWindow& window : targets)
        if (IsLoaded(host, window.addOn))
            host.CallAddOn(*window.addOn, "the palette control callback",
                           [&] { return window.callback(window.referenceId, message, 0); });
}

void PaletteWindows::AddOnUnloading(AddOn& addOn)
{
    std::erase_if(windows, [&](const ModelessWindow& w) { return w.addOn == &addOn; });
    DG::ForgetModule(addOn.resources);
}

void RunAsOwnerOf(Host& host, short dialId, const char* what, const std::function<void()>& act)
{
    // Goes through the root dialog, so a tab page resolves to the add-on of the dialog that holds
    // it.
    const HostResourceModule* module = DG::DialogModule(DG::RootDialogOf(dialId));
    // The first add-on owning the module runs act inside CallAddOn, and the function returns
    // there.
    for (const auto& addOn : host.AddOns())
        if (module != nullptr && addOn->resources == module) {
            host.CallAddOn(*addOn, what, [&] {
                act();
                return GSErrCode(NoError);
            });
            return;
        }
    // With no owning module or no matching loaded add-on, act runs directly; only a std::exception
    // is caught and recorded as a fault.
    try {
        act();
    } catch (const std::exception& e) {
        host.User().RecordFault(std::string("an exception escaped ") + what + ": " + e.what());
    }
}

}  // namespace sim
