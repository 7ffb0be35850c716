// The ledger of the host's memory manager, for tests only: it counts the handles and pointers
// alive, catches frees of what is not alive and can make the next allocations fail.
#pragma once
#include "GSRoot/GSTypes.hpp"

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
