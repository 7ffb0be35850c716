// This process's resident memory, for tests that bound what a failed handover may cost it.
#pragma once
#include <cstdint>
#include <string>

// In bytes: "VmRSS" now, "VmHWM" the peak.
std::uint64_t residentBytes(const std::string& field);
// Sets the peak back to the present resident memory.
void resetResidentPeak();
// What a failed handover may add to the resident memory beyond what its bytes allow: a few MB
// for buffers; under the address sanitizer its own bookkeeping of the allocations comes on top.
std::uint64_t handoverRiseAllowed();
