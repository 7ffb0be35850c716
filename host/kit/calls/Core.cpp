// Kit wrappers of the dispatchers, reports, undo steps, menus, file types, preferences and the
// process window.
#include "HostAPI/HostAPI.h"
#include "KitCall.hpp"

// Each of the four dispatchers takes a four-character request code and up to three untyped
// pointers, and the named wrappers in these files pass their inputs and outputs through those
// pointers.
GSErrCode HostDatabaseRequest(GSType code, void* par1, void* par2, void* par3)
{
    KIT_FORWARD(HostDatabaseRequest, code, par1, par2, par3);
}

GSErrCode HostEnvironmentRequest(GSType code, void* par1, void* par2, void* par3)
{
    KIT_FORWARD(HostEnvironmentRequest, code, par1, par2, par3);
}

GSErrCode HostInterfaceRequest(GSType code, void* par1, void* par2, void* par3)
{
    KIT_FORWARD(HostInterfaceRequest, code, par1, par2, par3);
}

GSErrCode HostUtilityRequest(GSType code, void* par1, void* par2, void* par3)
{
    KIT_FORWARD(HostUtilityRequest, code, par1, par2, par3);
}

GSErrCode HostWriteReport(const char* text, bool withAlert) { KIT_FORWARD_OR(HostWriteReport, NoError, text, withAlert); }

GSErrCode HostRunUndoable(const GS::UniString& name, const HostUndoableCommand& command)
{
    KIT_FORWARD(HostRunUndoable, name, command);
}

GSErrCode HostRegisterMenu(Int16 menuStrResID, Int16 promptStrResID, Int32 menuPosCode, Int32 menuFlags)
{
    KIT_FORWARD(HostRegisterMenu, menuStrResID, promptStrResID, menuPosCode, menuFlags);
}

GSErrCode HostInstallMenuHandler(Int16 menuStrResID, HostMenuCommandProc handler)
{
    KIT_FORWARD(HostInstallMenuHandler, menuStrResID, handler);
}

GSErrCode HostRegisterFileType(Int32 refCon, GSType type, GSType creator, const char* extensions, Int32 iconResID,
                               Int16 descStrResID, Int32 descStrResItemID, UInt32 methodFlags)
{
    KIT_FORWARD(HostRegisterFileType, refCon, type, creator, extensions, iconResID, descStrResID, descStrResItemID,
                methodFlags);
}

GSErrCode HostInstallFileTypeHandler(Int32 refCon, HostFileTypeCommandProc handler)
{
    KIT_FORWARD(HostInstallFileTypeHandler, refCon, handler);
}

// Spelled out instead of using the macro: the host function is looked up by its own name and
// called, with kit::Token() ahead of keep, only when the lookup finds it; otherwise the call does
// nothing and reports nothing.
void HostKeepAddOnLoaded(bool keep)
{
    if (auto hostFunction = kit::Resolve<decltype(&::HostKeepAddOnLoaded)>("HostKeepAddOnLoaded"))
        hostFunction(kit::Token(), keep);
}

GSErrCode ACAPI_GetPreferences_Platform(Int32* version, GSSize* size, void* data, UInt16* platformSign)
{
    KIT_FORWARD(ACAPI_GetPreferences_Platform, version, size, data, platformSign);
}

GSErrCode ACAPI_SetPreferences(Int32 version, GSSize size, const void* data)
{
    KIT_FORWARD(ACAPI_SetPreferences, version, size, data);
}

// The progress wrappers share the interface dispatcher and differ only in code and arguments. The
// title and the phase count are passed by address, so the pointers are valid only during this
// call, and const is cast away because the dispatcher's parameters are plain void*.
GSErrCode HostOpenProgressWindow(const GS::UniString& title, Int16 phaseCount)
{
    return HostInterfaceRequest(FourCC("IPWD"), const_cast<GS::UniString*>(&title), &phaseCount);
}

GSErrCode HostSetProgressPhase(const GS::UniString& text, Int32 maximum)
{
    return HostInterfaceRequest(FourCC("SPRP"), const_cast<GS::UniString*>(&text), &maximum);
}

// The value is passed as the address of the by-value parameter, not of the caller's variable.
GSErrCode HostSetProgressValue(Int32 value) { return HostInterfaceRequest(FourCC("SPRV"), &value); }

// Takes no parameters, so the returned code is the only answer this wrapper gives.
GSErrCode HostProgressCancelled() { return HostInterfaceRequest(FourCC("CANC")); }

// Also takes no parameters.
GSErrCode HostCloseProgressWindow() { return HostInterfaceRequest(FourCC("CPWD")); }
