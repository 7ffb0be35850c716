// Kit wrappers of the notifications.
#include "HostAPI/Notifications.h"
#include "KitCall.hpp"

// The event mask and the handler are forwarded as given.
GSErrCode HostCatchProjectEvent(UInt32 eventMask, HostProjectEventHandler handler)
{
    KIT_FORWARD(HostCatchProjectEvent, eventMask, handler);
}

GSErrCode HostCatchSelectionChange(HostSelectionChangeHandler handler) { KIT_FORWARD(HostCatchSelectionChange, handler); }

// elemType is passed as a const pointer to a toolbox item, together with the handler.
GSErrCode HostCatchNewElement(const HostToolBoxItem* elemType, HostElementEventHandler handler)
{
    KIT_FORWARD(HostCatchNewElement, elemType, handler);
}

GSErrCode HostInstallElementObserver(HostElementEventHandler handler) { KIT_FORWARD(HostInstallElementObserver, handler); }

// header identifies the element, and flags is forwarded unchanged.
GSErrCode HostAttachElementObserver(const HostElementHeader* header, UInt32 flags)
{
    KIT_FORWARD(HostAttachElementObserver, header, flags);
}
