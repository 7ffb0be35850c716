/*
 * Makes a uniquely named group under each memory control group this process is in, keeps the first
 * that takes the limit, and removes it on destruction; reason holds the last failure, so an empty
 * Path() always comes with a Reason().
 */
#include "MemoryLimitedGroup.hpp"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "ControlGroupMemory.hpp"

namespace qbtest {

MemoryLimitedGroup::MemoryLimitedGroup(std::uint64_t limitBytes)
{
    reason = "this process is in no memory control group that is mounted";
    // The process id and a random number keep the groups of concurrent tests apart.
    const std::string name = "qbtest-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device()());
    for (const memoryControlGroup& group : memoryControlGroups()) {
        const std::filesystem::path folder = group.own / name;
        std::error_code error;
        if (!std::filesystem::create_directory(folder, error)) {
            reason = "cannot make a group in " + group.own.string() + ": " + error.message();
            continue;
        }
        // The limit is flushed so that the stream's state shows whether the kernel took it; a
        // group that refuses it is removed and the next one is tried.
        std::ofstream limit(folder / (group.version2 ? "memory.max" : "memory.limit_in_bytes"));
        limit << limitBytes << std::flush;
        if (limit) {
            path = folder;
            reason.clear();
            return;
        }
        reason = "the group made in " + group.own.string() + " takes no memory limit";
        std::filesystem::remove(folder, error);
    }
}

MemoryLimitedGroup::~MemoryLimitedGroup()
{
    if (path.empty())
        return;
    // A group is removed once no process is left in it; the last one's end may take a moment to
    // reach the group.
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Up to 200 tries 10 ms apart, about two seconds; ENOENT counts as removed, and after the
        // last try the folder stays.
        if (::rmdir(path.c_str()) == 0 || errno == ENOENT)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace qbtest
