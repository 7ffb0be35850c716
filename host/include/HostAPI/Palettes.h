// Palettes: modeless windows registered with the host, which sends them its close and hide
// messages through a control callback; and the flags of an add-on's menu items (check mark).
#pragma once
#include <cstddef>
#include <cstdint>

#include "GSRoot/GSRoot.hpp"
#include "HostAPI/HostErrors.h"

enum HostPaletteMessage : Int32 {
    HostPalette_Close = 1,      // close the palette
    HostPalette_HideBegin = 2,  // the host hides its palettes (e.g. another window takes the screen)
    HostPalette_HideEnd = 3,    // the host shows its palettes again
};

// Answers a host error code (the host does not examine it).
using HostPaletteControlProc = GSErrCode (*)(Int32 referenceId, HostPaletteMessage message, std::intptr_t param);

// Registers a modeless window by its reference id (the palette's resource id); controlFlags are
// the host's window flags, passed unchanged.
GSErrCode ACAPI_RegisterModelessWindow(Int32 referenceId, HostPaletteControlProc callback, Int32 controlFlags,
                                       const GS::Guid& paletteGuid = GS::NULLGuid);
GSErrCode HostUnregisterModelessWindow(Int32 referenceId);

// One item of the add-on's own menu ('GMIF', 'SMIF'): the menu's string list and the item's index
// among its command strings (from 1).
struct HostMenuItemRef {
    Int16 menuResID;
    Int16 reserved;
    Int32 itemIndex;
    Int32 reserved2[2];
};
static_assert(offsetof(HostMenuItemRef, itemIndex) == 4);
static_assert(sizeof(HostMenuItemRef) == 16);

// Menu item flags.
constexpr UInt32 HostMenuItem_Checked = 0x0002;

// The named forms of HostInterfaceRequest 'GMIF' and 'SMIF'.
GSErrCode HostGetMenuItemFlags(const HostMenuItemRef* item, UInt32* flags);
GSErrCode HostSetMenuItemFlags(const HostMenuItemRef* item, const UInt32* flags);
