// The room this process has under the memory limits of the control groups it runs in: a host in
// a container, a service or a CI job is ended by the kernel when its group passes its limit, well
// before the machine runs short.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// This process's own group in a hierarchy that can limit its memory, as folders: the top that
// the hierarchy's mount shows and, at or below it, the group's own.
struct memoryControlGroup {
    bool version2;  // version 2's hierarchy, or else version 1's memory controller's
    std::filesystem::path top;
    std::filesystem::path own;
};

// Read from the kernel's files under `root` ("/" on a running system; a test lays them out in a
// folder of its own): the process's groups from proc/self/cgroup, where each hierarchy is mounted
// from proc/self/mountinfo (the first mount of each). Version 2's and version 1's memory
// controller's, those that are mounted and hold the group. A group at "/" is the top the mount
// shows (in a container, the container's own group); a group outside what the mount shows is
// left out.
std::vector<memoryControlGroup> memoryControlGroups(const std::filesystem::path& root = "/");

// In each of the process's memoryControlGroups, each level from its own group up to the top may
// set a limit (version 2: memory.max and memory.current; version 1: memory.limit_in_bytes and
// memory.usage_in_bytes); a level that does leaves its limit less what it uses, a limit already
// passed none. Answers the least of these; empty when no level sets a limit ("max", or version
// 1's figure of no limit, 2^63 less a page).
std::optional<std::uint64_t> controlGroupMemoryRoom(const std::filesystem::path& root = "/");
