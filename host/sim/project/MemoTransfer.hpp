// Memos between the caller's handles and the host's own copy. The host reads no more of a handle
// than its size and takes nothing from the caller; what it hands out is allocated anew, checked,
// and belongs to the caller.
#pragma once
#include "HostAPI/Memos.h"
#include "ProjectState.hpp"

namespace sim::project {

// Copies the parts of the caller's memo that the mask names into *stored (replacing them; a null
// part is left out, or, with withDel, removed).
void TakeMemoParts(const HostElementMemo& memo, UInt64 mask, bool withDel, StoredMemo* stored);

// Fills the memo with new handles of the stored parts that the mask names (the memo is cleared
// first). APIERR_MEMFULL when an allocation fails; nothing is then left allocated.
GSErrCode HandOutMemo(const StoredMemo& stored, UInt64 mask, HostElementMemo* memo);

}  // namespace sim::project
