// The host's memory manager: relocatable handles and plain pointers.
//
// Handles and pointers handed between the host and an add-on are always made and freed here, so
// either side may free what the other allocated. A ledger counts what is alive and catches double
// frees; tests read it and can make the next allocations fail.
#pragma once
#include "GSRoot/GSTypes.hpp"

extern "C" {
GS_EXPORT GSHandle BMhAll(GSSize size);
GS_EXPORT GSHandle BMhAllClear(GSSize size);
GS_EXPORT GSSize BMhGetSize(GSConstHandle handle);
// Grows or shrinks a handle, keeping its contents; new bytes are cleared.
GS_EXPORT GSErrCode BMhSetSize(GSHandle handle, GSSize newSize);
// Frees a handle and sets the caller's variable to null; a null handle is ignored.
GS_EXPORT void BMhKill(GSHandle* handle);
GS_EXPORT GSPtr BMpAll(GSSize size);
GS_EXPORT GSPtr BMpAllClear(GSSize size);
GS_EXPORT GSSize BMpGetSize(GSConstPtr ptr);
GS_EXPORT void BMpKill(GSPtr* ptr);
// Makes a new handle holding a copy of size bytes at ptr.
GS_EXPORT GSErrCode BMPtrToHandle(const void* ptr, GSHandle* handle, GSSize size);
// Copies a handle's contents into a new handle.
GS_EXPORT GSErrCode BMHandleToHandle(GSConstHandle source, GSHandle* copy);
}

namespace GS::MemoryLedger {

struct Counts {
    Int64 liveHandles = 0;
    Int64 livePointers = 0;
    Int64 badFrees = 0;  // frees of something not alive (double frees, foreign pointers)
};

GS_EXPORT Counts Current();
// The next `count` allocations (handles or pointers) answer null.
GS_EXPORT void FailNextAllocations(int count);
// Clears the bad-free count; live counts are facts and stay.
GS_EXPORT void ResetFaults();

}  // namespace GS::MemoryLedger
