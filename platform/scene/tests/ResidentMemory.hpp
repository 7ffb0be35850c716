// This process's resident memory, for tests that bound what a failed handover may cost it; its
// figures ("VmRSS" now, "VmHWM" the peak) are qbtest::StatusBytes.
#pragma once
#include <cstdint>

// Sets the peak back to the present resident memory.
void resetResidentPeak();
// What a failed handover whose decoding may take `allowed` bytes may add to the resident memory:
// that and a few MB for buffers. Under the address sanitizer its own bookkeeping of each
// allocation (the red zones around it) comes on top, as much again for small objects.
std::uint64_t handoverRiseAllowed(std::uint64_t allowed = 0);
