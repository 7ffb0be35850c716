// What the host tells an add-on: project events, selection changes, new elements and changes of
// observed elements. The host calls handlers only for what the user does (scripted edits, clicks,
// events); an add-on's own changes through the host never come back to it as notifications.
#pragma once
#include <cstddef>
#include "HostAPI/ElementRecords/Header.h"
#include "HostAPI/HostErrors.h"
#include "HostAPI/Toolbox.h"

// Project events (bit values; a handler is installed for a mask of them).
enum HostProjectEvent : UInt32 {
    HostNotify_New = 0x00000001,
    HostNotify_Open = 0x00000004,
    HostNotify_Close = 0x00000008,
    HostNotify_Quit = 0x00000010,
    HostNotify_SideviewCreated = 0x01000000,
    HostNotify_SideviewRebuilt = 0x02000000,
    HostNotify_AllEvents = 0xFFFFFFFF,
};

using HostProjectEventHandler = GSErrCode (*)(UInt32 notifID, Int32 param);
// Installs the add-on's handler for the events of the mask (each event whose bit is in the mask);
// a null handler or a zero mask removes it. One handler per add-on.
GSErrCode HostCatchProjectEvent(UInt32 eventMask, HostProjectEventHandler handler);

// The handler gets the neig of the first selected element, or a neig with id 0 when the selection
// became empty.
using HostSelectionChangeHandler = GSErrCode (*)(const HostNeig* selElemNeig);
// Installs (null: removes) the add-on's selection-change handler.
GSErrCode HostCatchSelectionChange(HostSelectionChangeHandler handler);

enum HostElementNotificationID : Int32 {
    HostElemNotify_New = 1,
    HostElemNotify_Copy = 2,
    HostElemNotify_Delete = 3,
    HostElemNotify_Change = 4,
};

struct HostNotifyElement {
    Int32 notifID;                   // HostElementNotificationID
    Int32 reserved0;
    HostElementHeader elemHead;      // the element's head (type at offset 8, guid at 24 of this record)
    char reserved1[8];
};
static_assert(sizeof(HostNotifyElement) == 128);
static_assert(offsetof(HostNotifyElement, elemHead) == 8);
static_assert(offsetof(HostNotifyElement, elemHead) + offsetof(HostElementHeader, guid) == 24);

using HostElementEventHandler = GSErrCode (*)(const HostNotifyElement* elemType);
// Installs (null: removes) the add-on's handler of new elements that the user places: of the
// type in *elemType, or of every type when elemType is null.
GSErrCode HostCatchNewElement(const HostToolBoxItem* elemType, HostElementEventHandler handler);
// Installs (null: removes) the add-on's handler of changes and deletions of the elements it
// observes.
GSErrCode HostInstallElementObserver(HostElementEventHandler handler);
// Puts the element named by header->guid under the calling add-on's observation (persists with
// the project). flags is reserved (pass 0). APIERR_BADID: no such element.
GSErrCode HostAttachElementObserver(const HostElementHeader* header, UInt32 flags);
