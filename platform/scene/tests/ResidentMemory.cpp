/*
 * Resets the peak figure through Linux's clear_refs file and sizes how far resident memory may
 * rise during a handover.
 */
#include "ResidentMemory.hpp"

#include <cstdlib>
#include <fstream>

#include "AddressSanitizer.hpp"

void resetResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::uint64_t handoverRiseAllowed(std::uint64_t allowed)
{
    constexpr std::uint64_t MB = std::uint64_t(1) << 20;
#ifdef QB_ADDRESS_SANITIZER
    return 2 * allowed + 16 * MB;
#else
    return allowed + 6 * MB;
#endif
}
