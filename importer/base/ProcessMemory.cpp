#include "base/ProcessMemory.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string fileText(const char* path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::optional<std::uint64_t> softLimit(int resource)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return std::uint64_t(limit.rlim_cur);
}

std::uint64_t roomUnder(std::uint64_t limit, std::uint64_t used) { return limit > used ? limit - used : 0; }

}  // namespace

std::optional<std::uint64_t> kilobyteField(std::string_view text, std::string_view name)
{
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ':')
            continue;
        line.remove_prefix(name.size() + 1);
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        std::uint64_t kilobytes = 0;
        const auto [next, error] = std::from_chars(line.data(), line.data() + line.size(), kilobytes);
        if (error != std::errc() || next == line.data())
            return std::nullopt;
        return kilobytes * 1024;
    }
    return std::nullopt;
}

processMemoryState currentProcessMemory()
{
    processMemoryState state;
    state.addressSpaceLimit = softLimit(RLIMIT_AS);
    state.dataLimit = softLimit(RLIMIT_DATA);
    const std::string status = fileText("/proc/self/status");
    state.addressSpaceUsed = kilobyteField(status, "VmSize").value_or(0);
    state.dataUsed = kilobyteField(status, "VmData").value_or(0);
    state.systemAvailable = kilobyteField(fileText("/proc/meminfo"), "MemAvailable");
    return state;
}

std::optional<std::uint64_t> memoryRoom(const processMemoryState& state)
{
    std::optional<std::uint64_t> room = state.systemAvailable;
    auto keepLeast = [&room](std::uint64_t bytes) { room = room ? std::min(*room, bytes) : bytes; };
    if (state.addressSpaceLimit)
        keepLeast(roomUnder(*state.addressSpaceLimit, state.addressSpaceUsed));
    if (state.dataLimit)
        keepLeast(roomUnder(*state.dataLimit, state.dataUsed));
    return room;
}
