/*
 * Gathers the process's soft resource limits, its VmSize and VmData from /proc/self/status, the
 * machine's available memory and the control-group room into one snapshot. memoryRoom then reduces
 * that snapshot to the smallest headroom it knows of.
 */
#include "base/ProcessMemory.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <string>

#include "AvailableMemory.hpp"
#include "ControlGroupMemory.hpp"
#include "ProcTexts.hpp"

namespace {

std::optional<std::uint64_t> softLimit(int resource)
{
    rlimit limit{};
    // A failed query and an unlimited soft limit both count as no limit.
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return std::uint64_t(limit.rlim_cur);
}

// Stops at 0, so usage already past the limit cannot wrap around in the unsigned subtraction.
std::uint64_t roomUnder(std::uint64_t limit, std::uint64_t used) { return limit > used ? limit - used : 0; }

}  // namespace

processMemoryState currentProcessMemory()
{
    processMemoryState state;
    state.addressSpaceLimit = softLimit(RLIMIT_AS);
    state.dataLimit = softLimit(RLIMIT_DATA);
    const std::string status = kernelText("/proc/self/status");
    // A field missing from the status text counts as 0 used, so the room under that limit is then
    // the whole limit.
    state.addressSpaceUsed = kilobyteField(status, "VmSize").value_or(0);
    state.dataUsed = kilobyteField(status, "VmData").value_or(0);
    state.systemAvailable = machineAvailableMemory();
    state.controlGroupRoom = controlGroupMemoryRoom();
    return state;
}

std::optional<std::uint64_t> memoryRoom(const processMemoryState& state)
{
    std::optional<std::uint64_t> room = state.systemAvailable;
    // The first known figure seeds room and later ones can only lower it. For example, 8 GB
    // available with a 4 GB address-space limit and 3 GB used gives 1 GB.
    auto keepLeast = [&room](std::uint64_t bytes) { room = room ? std::min(*room, bytes) : bytes; };
    if (state.controlGroupRoom)
        keepLeast(*state.controlGroupRoom);
    if (state.addressSpaceLimit)
        keepLeast(roomUnder(*state.addressSpaceLimit, state.addressSpaceUsed));
    if (state.dataLimit)
        keepLeast(roomUnder(*state.dataLimit, state.dataUsed));
    return room;
}
