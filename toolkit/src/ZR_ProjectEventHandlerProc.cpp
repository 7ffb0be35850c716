/*
 * Keeps one shared list of project-event handlers and a single host callback that passes each
 * event to all of them. The first successful registration installs the dispatcher, and
 * `ReleaseAll` empties the list and removes it. The list holds raw pointers and never deletes the
 * handlers, so their owners must call `ReleaseAll` before destroying any handler still in the
 * list.
 */
#include "ZR_ProjectEventHandlerProc.hpp"

#include <new>

#include "HostAPI/Notifications.h"

namespace {

struct HandlerList {
    GS::Array<ZR_ProjectEventHandlerProc*> handlers;
    // Records whether the host accepted the dispatcher, so `ReleaseAll` removes only one that was
    // installed.
    bool dispatcherInstalled = false;
};

HandlerList& TheList()
{
    // The function-local static is built on first use and shared by every caller.
    static HandlerList list;
    return list;
}

}  // namespace

void ZR_ProjectEventHandlerProc::Notify(UInt32 eventCode)
{
    // The code must equal the mask exactly; this is not a bit test, so a mask holding two events
    // never matches a single-event code. A disabled handler ignores every event.
    if (eventCode == eventMask && enabled)
        Execute(eventCode);
}

bool ZR_ProjectEventHandlerProc::Register(ZR_ProjectEventHandlerProc* handler)
{
    HandlerList& list = TheList();
    try {
        list.handlers.Push(handler);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const GS::OutOfMemoryException&) {
        return false;
    }
    // Only the first registration installs the dispatcher, and its result is the return value;
    // later ones return true.
    if (list.handlers.GetSize() != 1)
        return true;
    list.dispatcherInstalled = HostCatchProjectEvent(HostNotify_AllEvents, ZR_ProjectEventDispatcher) == NoError;
    return list.dispatcherInstalled;
}

void ZR_ProjectEventHandlerProc::ReleaseAll()
{
    HandlerList& list = TheList();
    // The handlers are only dropped from the list, not deleted.
    list.handlers.Clear();
    if (list.dispatcherInstalled)
        HostCatchProjectEvent(0, nullptr);
    list.dispatcherInstalled = false;
}

USize ZR_ProjectEventHandlerProc::Count() { return TheList().handlers.GetSize(); }

GSErrCode ZR_ProjectEventDispatcher(UInt32 eventCode, Int32 /*eventParameter*/)
{
    // A copy, so that a handler that registers another one during the walk cannot upset it.
    const GS::Array<ZR_ProjectEventHandlerProc*> handlers = TheList().handlers;
    // The event parameter is not passed on, and the dispatcher always answers `NoError`.
    for (ZR_ProjectEventHandlerProc* handler : handlers)
        handler->Notify(eventCode);
    return NoError;
}
