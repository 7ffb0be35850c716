// The user's current selection, read as neigs; dropping the holder deselects everything.
#pragma once
#include "HostAPI/Selection.h"

class ZR_SelectionGet {
public:
    ZR_SelectionGet() = default;
    ~ZR_SelectionGet();
    ZR_SelectionGet(const ZR_SelectionGet&) = delete;
    ZR_SelectionGet& operator=(const ZR_SelectionGet&) = delete;

    // Reads the selection; an empty one answers 0 with no neigs.
    GSErrCode Get();

    GSErrCode Error() const { return error; }
    // The selected elements' neigs (none before a read and for an empty selection).
    Int32 Count() const;
    const HostNeig& Neig(Int32 index) const { return reinterpret_cast<const HostNeig*>(*neigs)[index]; }
    const HostSelectionInfo& Info() const { return info; }

private:
    GSErrCode error = APIERR_NOSEL;
    HostSelectionInfo info{};
    GSHandle neigs = nullptr;  // owned
};
