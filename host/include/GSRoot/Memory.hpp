// The host's memory manager: relocatable handles and plain pointers.
//
// Handles and pointers handed between the host and an add-on are always made and freed here, so
// either side may free what the other allocated. (The ledger of what is alive, which the host's
// tests read, is GSRoot/MemoryLedger.hpp among the test hooks.)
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
