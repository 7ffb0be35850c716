// The base of the add-ons' project-event handlers. Registered handlers are kept in one list per
// add-on; one dispatcher, installed with the host when the first handler is registered, hands
// every project event to each handler whose event mask equals it.
#pragma once
#include "GSRoot/GSRoot.hpp"

class ZR_ProjectEventHandlerProc {
public:
    explicit ZR_ProjectEventHandlerProc(UInt32 eventMask) : eventMask(eventMask) {}
    ZR_ProjectEventHandlerProc(const ZR_ProjectEventHandlerProc&) = delete;
    ZR_ProjectEventHandlerProc& operator=(const ZR_ProjectEventHandlerProc&) = delete;

    // The handler's reaction to its event.
    virtual void Execute(UInt32 eventCode) = 0;

    // Calls Execute when the code equals the mask exactly and the handler is enabled.
    void Notify(UInt32 eventCode);

    // Appends the handler to the list; the first one installs the dispatcher with the host. False
    // when the handler could not be appended or the dispatcher not installed.
    static bool Register(ZR_ProjectEventHandlerProc* handler);
    // Empties the list and removes the dispatcher from the host; AddOnRelease calls it after the
    // add-on has freed its handlers. A later Register installs the dispatcher again.
    static void ReleaseAll();
    // The handlers in the list, in the order they were registered.
    static USize Count();

    UInt32 EventMask() const { return eventMask; }
    bool enabled = true;

protected:
    // Owners destroy their handlers as their own class.
    ~ZR_ProjectEventHandlerProc() = default;

    UInt32 eventMask;
};

// The callback given to the host: every handler of the list in order; answers 0.
GSErrCode ZR_ProjectEventDispatcher(UInt32 eventCode, Int32 eventParameter);
