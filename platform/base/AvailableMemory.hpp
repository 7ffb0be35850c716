// What memory a process started now could count on: what the machine has available, and the room
// under the memory limits of the control groups this process runs in (a child process runs in
// them too). Read from the kernel's files under `root` ("/" on a running system; a test lays them
// out in a folder of its own).
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

// The machine's own estimate of what a new process can get without swapping (MemAvailable: free
// memory and what can be given back at once, such as the file cache); on a kernel without that
// line, the free memory (MemFree). Empty when neither can be read.
std::optional<std::uint64_t> machineAvailableMemory(const std::filesystem::path& root = "/");

// The least of what the machine has available and the control groups' room
// (controlGroupMemoryRoom); empty when neither is known.
std::optional<std::uint64_t> availableMemory(const std::filesystem::path& root = "/");
