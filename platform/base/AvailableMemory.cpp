/*
 * Combines the kernel's machine-wide estimate of available memory with the room left under this
 * process's control-group limits, answering the smaller when both are known.
 */
#include "AvailableMemory.hpp"

#include <algorithm>
#include <string>

#include "ControlGroupMemory.hpp"
#include "ProcTexts.hpp"

std::optional<std::uint64_t> machineAvailableMemory(const std::filesystem::path& root)
{
    const std::string meminfo = kernelText(root / "proc/meminfo");
    const std::optional<std::uint64_t> available = kilobyteField(meminfo, "MemAvailable");
    return available ? available : kilobyteField(meminfo, "MemFree");
}

std::optional<std::uint64_t> availableMemory(const std::filesystem::path& root)
{
    const std::optional<std::uint64_t> machine = machineAvailableMemory(root);
    const std::optional<std::uint64_t> groups = controlGroupMemoryRoom(root);
    if (machine && groups)
        return std::min(*machine, *groups);
    // With one side unknown the other answers alone; with both unknown the result is empty.
    return machine ? machine : groups;
}
