// Kit wrappers of modeless window registration and menu item flags.
#include "HostAPI/HostAPI.h"
#include "HostAPI/Palettes.h"
#include "KitCall.hpp"

// The palette is registered under referenceId, the same id HostUnregisterModelessWindow takes to
// remove it.
GSErrCode ACAPI_RegisterModelessWindow(Int32 referenceId, HostPaletteControlProc callback, Int32 controlFlags,
                                       const GS::Guid& paletteGuid)
{
    KIT_FORWARD(ACAPI_RegisterModelessWindow, referenceId, callback, controlFlags, paletteGuid);
}

GSErrCode HostUnregisterModelessWindow(Int32 referenceId) { KIT_FORWARD(HostUnregisterModelessWindow, referenceId); }

// Reading passes flags as an output pointer. Setting, below, passes it as const input with const
// cast away, because the dispatcher takes void*.
GSErrCode HostGetMenuItemFlags(const HostMenuItemRef* item, UInt32* flags)
{
    return HostInterfaceRequest(FourCC("GMIF"), const_cast<HostMenuItemRef*>(item), flags);
}

GSErrCode HostSetMenuItemFlags(const HostMenuItemRef* item, const UInt32* flags)
{
    return HostInterfaceRequest(FourCC("SMIF"), const_cast<HostMenuItemRef*>(item), const_cast<UInt32*>(flags));
}
