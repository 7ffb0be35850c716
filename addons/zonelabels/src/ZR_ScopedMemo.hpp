// An element memo that Roomtag reads or builds, released (every handle and block of it) when the
// holder goes, whichever way the operation ends.
#pragma once
#include "HostAPI/Memos.h"

class ZR_ScopedMemo {
public:
    ZR_ScopedMemo() = default;
    ~ZR_ScopedMemo() { HostDisposeElementMemo(&memo); }
    ZR_ScopedMemo(const ZR_ScopedMemo&) = delete;
    ZR_ScopedMemo& operator=(const ZR_ScopedMemo&) = delete;

    HostElementMemo* operator->() { return &memo; }
    HostElementMemo* Get() { return &memo; }

private:
    HostElementMemo memo{};
};
