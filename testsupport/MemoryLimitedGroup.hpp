// A control group with a memory limit, made for a test below this process's own memory group and
// removed when it goes: a program run in it (MeasuredLaunch::controlGroup) lives under that limit
// as in a container, a service or a CI job of that size, and is ended by the kernel when the group
// passes it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace qbtest {

class MemoryLimitedGroup {
public:
    explicit MemoryLimitedGroup(std::uint64_t limitBytes);
    ~MemoryLimitedGroup();
    MemoryLimitedGroup(const MemoryLimitedGroup&) = delete;
    MemoryLimitedGroup& operator=(const MemoryLimitedGroup&) = delete;

    // The group's folder; empty when none could be made (no memory controller mounted, no right
    // to make a group, a version 2 group whose children get no memory controller), and then
    // Reason() says why.
    const std::filesystem::path& Path() const { return path; }
    const std::string& Reason() const { return reason; }

private:
    std::filesystem::path path;
    std::string reason;
};

}  // namespace qbtest
