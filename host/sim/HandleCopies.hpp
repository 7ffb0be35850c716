// Handles the simulated host hands out: copies of what it keeps, which then belong to the caller.
#pragma once
#include <cstring>
#include <vector>

#include "GSRoot/Memory.hpp"

namespace sim {

// A new handle holding copies of the entries; with no entries the handle stays untouched (null).
// False when memory ran out.
template <typename T>
bool HandleFromEntries(const std::vector<T>& entries, T*** handle)
{
    if (entries.empty())
        return true;
    GSHandle made = BMhAll(static_cast<GSSize>(entries.size() * sizeof(T)));
    if (made == nullptr)
        return false;
    std::memcpy(*made, entries.data(), entries.size() * sizeof(T));
    *handle = reinterpret_cast<T**>(made);
    return true;
}

// A new handle holding a copy of the bytes (an empty handle for none); null when memory ran out.
inline GSHandle HandleFromBytes(const std::vector<char>& bytes)
{
    GSHandle made = BMhAll(static_cast<GSSize>(bytes.size()));
    if (made != nullptr && !bytes.empty())
        std::memcpy(*made, bytes.data(), bytes.size());
    return made;
}

}  // namespace sim
