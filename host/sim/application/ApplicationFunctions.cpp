// Dispatchers, the report window, undo steps, menus, file types and keeping an add-on loaded.
#include <string>

#include "../AddOn.hpp"
#include "../FunctionRegistry.hpp"
#include "../Host.hpp"
#include "HostAPI/HostAPI.h"

namespace sim {
namespace {

// The shared path of the four request dispatchers. The call is counted under its key first, so
// injected faults and unhandled codes are counted too. A fault injected for the key is returned
// instead of running the handler. A code with no handler is logged and answered with
// APIERR_NOTSUPPORTED.
GSErrCode Dispatch(Dispatcher dispatcher, HostAddOnToken token, GSType code, void* p1, void* p2, void* p3)
{
    Host& host = HostOf(token);
    const std::string key = RequestKey(dispatcher, code);
    host.CountCall(key);
    if (GSErrCode injected = host.TakeFault(key); injected != NoError)
        return injected;
    const RequestHandler* handler = AllFunctions().FindRequest(dispatcher, code);
    if (handler == nullptr) {
        host.Log().Add("[host] request not offered: " + key);
        return APIERR_NOTSUPPORTED;
    }
    return (*handler)(AddOnOf(token), p1, p2, p3);
}

GSErrCode DatabaseRequest(HostAddOnToken t, GSType code, void* p1, void* p2, void* p3)
{
    return Dispatch(Dispatcher::Database, t, code, p1, p2, p3);
}
GSErrCode EnvironmentRequest(HostAddOnToken t, GSType code, void* p1, void* p2, void* p3)
{
    return Dispatch(Dispatcher::Environment, t, code, p1, p2, p3);
}
GSErrCode InterfaceRequest(HostAddOnToken t, GSType code, void* p1, void* p2, void* p3)
{
    return Dispatch(Dispatcher::Interface, t, code, p1, p2, p3);
}
GSErrCode UtilityRequest(HostAddOnToken t, GSType code, void* p1, void* p2, void* p3)
{
    return Dispatch(Dispatcher::Utility, t, code, p1, p2, p3);
}

GSErrCode WriteReport(HostAddOnToken token, const char* text, bool withAlert)
{
    Host& host = HostOf(token);
    // A null text is recorded as an empty line.
    std::string line = text == nullptr ? std::string() : std::string(text);
    host.Report().lines.push_back({line, withAlert});
    host.Log().Add(std::string(withAlert ? "[report+alert] " : "[report] ") + line);
    // A report with an alert also records an alert titled with the add-on's name. It has a single
    // OK button already answered 1, so no script action is taken for it.
    if (withAlert) {
        AlertRecord alert;
        alert.title = AddOnOf(token).name;
        alert.largeText = line;
        alert.buttons = {"OK"};
        alert.answer = 1;
        host.Alerts().push_back(alert);
    }
    return NoError;
}

GSErrCode RunUndoable(HostAddOnToken token, const GS::UniString& name, const HostUndoableCommand& command)
{
    // An empty command is rejected before any undo step begins.
    if (!command)
        return APIERR_BADPARS;
    return HostOf(token).RunUndoStep(AddOnOf(token), name.ToUtf8(), command);
}

std::vector<std::string> StringsOf(const AddOn& addOn, Int16 listId)
{
    // Missing resources and a missing list both give no strings.
    if (addOn.resources == nullptr)
        return {};
    const HostResStringList* list = addOn.resources->FindStringList(listId);
    return list == nullptr ? std::vector<std::string>() : list->items;
}

GSErrCode RegisterMenu(HostAddOnToken token, Int16 menuListId, Int16 promptListId, Int32 positionCode, Int32 flags)
{
    AddOn& addOn = AddOnOf(token);
    MenuRegistration menu;
    menu.menuListId = menuListId;
    menu.promptListId = promptListId;
    menu.positionCode = positionCode;
    menu.flags = flags;
    menu.strings = StringsOf(addOn, menuListId);
    menu.prompts = StringsOf(addOn, promptListId);
    // The menu's string list must have items, and each list id may be registered once per add-on.
    // Both failures return APIERR_BADPARS and leave the add-on's menus unchanged.
    if (menu.strings.empty())
        return APIERR_BADPARS;
    if (addOn.FindMenu(menuListId) != nullptr)
        return APIERR_BADPARS;
    addOn.menus.push_back(std::move(menu));
    return NoError;
}

GSErrCode InstallMenuHandler(HostAddOnToken token, Int16 menuListId, HostMenuCommandProc handler)
{
    // The menu must first have been registered with RegisterMenu under the same id.
    MenuRegistration* menu = AddOnOf(token).FindMenu(menuListId);
    if (menu == nullptr || handler == nullptr)
        return APIERR_BADPARS;
    menu->handler = handler;
    return NoError;
}

GSErrCode RegisterFileType(HostAddOnToken token, Int32 refCon, GSType type, GSType creator, const char* extensions,
                           Int32 iconResId, Int16 nameListId, Int32 nameItem, UInt32 methodFlags)
{
    AddOn& addOn = AddOnOf(token);
    if (extensions == nullptr)
        return APIERR_BADPARS;
    // The name stays empty when the add-on has no resources or no such string, and the
    // registration still succeeds.
    FileTypeRegistration reg{refCon, type, creator, extensions, iconResId, nameListId, nameItem, {}, methodFlags};
    if (addOn.resources != nullptr)
        if (const std::string* name = addOn.resources->FindString(nameListId, nameItem))
            reg.name = *name;
    addOn.fileTypes.push_back(std::move(reg));
    return NoError;
}

GSErrCode InstallFileTypeHandler(HostAddOnToken token, Int32 refCon, HostFileTypeCommandProc handler)
{
    AddOn& addOn = AddOnOf(token);
    if (handler == nullptr)
        return APIERR_BADPARS;
    // A second handler for the same refCon replaces the first.
    addOn.fileTypeHandlers[refCon] = handler;
    return NoError;
}

void KeepAddOnLoaded(HostAddOnToken token, bool keep) { AddOnOf(token).keepLoaded = keep; }

// 'GSPF': special folder (Int32* id, IO::Location* out).
GSErrCode SpecialFolder(AddOn& addOn, void* p1, void* p2, void*)
{
    if (p1 == nullptr || p2 == nullptr)
        return APIERR_BADPARS;
    Host& host = *addOn.host;
    // p1 points to the folder id and p2 to the IO::Location to fill. An id not in the switch
    // returns APIERR_BADPARS and leaves p2 unchanged.
    auto id = *static_cast<Int32*>(p1);
    std::filesystem::path folder;
    switch (id) {
        case HostFolder_AddOnData: folder = host.AddOnDataFolder(addOn); break;
        case HostFolder_Temporary:
            // With no temporary folder set, the temporary folder is Temp under the data folder.
            folder = host.Options().temporaryFolder.empty() ? host.Options().dataFolder / "Temp"
                                                            : host.Options().temporaryFolder;
            break;
        case HostFolder_UserDocuments: folder = host.Options().dataFolder / "Documents"; break;
        case HostFolder_Preferences: folder = host.Options().preferencesFolder; break;
        case HostFolder_Application: folder = host.Options().dataFolder / "Application"; break;
        case HostFolder_AddOns: folder = addOn.file.parent_path(); break;
        default: return APIERR_BADPARS;
    }
    std::error_code ec;
    // Errors are kept in ec and not returned, so the location is filled whether or not the folder
    // could be made.
    std::filesystem::create_directories(folder, ec);
    *static_cast<IO::Location*>(p2) = IO::Location(folder.c_str());
    return NoError;
}

}  // namespace

namespace {
// Binds each host API entry point to its simulated function, and adds the special-folder request
// under the Environment dispatcher with code 'GSPF'.
void RegisterCoreFunctions(FunctionRegistry& registry)
{
    SIM_REGISTER(registry, HostDatabaseRequest, DatabaseRequest);
    SIM_REGISTER(registry, HostEnvironmentRequest, EnvironmentRequest);
    SIM_REGISTER(registry, HostInterfaceRequest, InterfaceRequest);
    SIM_REGISTER(registry, HostUtilityRequest, UtilityRequest);
    SIM_REGISTER(registry, HostWriteReport, WriteReport);
    SIM_REGISTER(registry, HostRunUndoable, RunUndoable);
    SIM_REGISTER(registry, HostRegisterMenu, RegisterMenu);
    SIM_REGISTER(registry, HostInstallMenuHandler, InstallMenuHandler);
    SIM_REGISTER(registry, HostRegisterFileType, RegisterFileType);
    SIM_REGISTER(registry, HostInstallFileTypeHandler, InstallFileTypeHandler);
    SIM_REGISTER(registry, HostKeepAddOnLoaded, KeepAddOnLoaded);
    registry.AddRequest(Dispatcher::Environment, FourCC("GSPF"), SpecialFolder);
}

}  // namespace

// A namespace-scope object, so RegisterCoreFunctions is handed to AreaRegistration during static
// initialization.
const AreaRegistration coreFunctionsArea(RegisterCoreFunctions);

}  // namespace sim
