// How much more memory the host process can get: its address-space and data limits where they are
// set, what the system reports available and the room under its control groups' memory limits.
#pragma once
#include <cstdint>
#include <optional>

// What is known of the process and the system at one moment, in bytes; a limit that is not set is
// empty.
struct processMemoryState {
    std::optional<std::uint64_t> addressSpaceLimit;  // RLIMIT_AS, the soft limit
    std::optional<std::uint64_t> dataLimit;          // RLIMIT_DATA, the soft limit
    std::uint64_t addressSpaceUsed = 0;              // VmSize
    std::uint64_t dataUsed = 0;                      // VmData
    std::optional<std::uint64_t> systemAvailable;    // MemAvailable
    std::optional<std::uint64_t> controlGroupRoom;   // the least room under a control group's memory limit
};

// The state of this process now.
processMemoryState currentProcessMemory();

// The room left under each limit that is set, what the system has available and the control
// groups' room, whichever is least; a limit already passed leaves none. Empty where nothing at all
// is known (no limit and no system figure), so that nothing is refused on a guess.
std::optional<std::uint64_t> memoryRoom(const processMemoryState& state);
