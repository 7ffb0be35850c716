#include "PositionWelder.hpp"

#include <cstring>

namespace {

std::uint32_t bitsOf(float value)
{
    if (value == 0.0f) {
        value = 0.0f;
    }
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

PositionWelder::PositionWelder(size_t expected)
{
    size_t capacity = 1024;
    while (capacity < expected / 2) {
        capacity *= 2;
    }
    slots.assign(capacity, Slot{0, 0, 0, -1});
    mask = capacity - 1;
}

std::uint64_t PositionWelder::hash(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    std::uint64_t h = (std::uint64_t(x) << 32 | y) * 0x9E3779B97F4A7C15ull;
    h ^= (std::uint64_t(z) + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    return h ^ (h >> 31);
}

PositionWelder::Result PositionWelder::weld(float fx, float fy, float fz)
{
    const std::uint32_t x = bitsOf(fx), y = bitsOf(fy), z = bitsOf(fz);
    size_t at = hash(x, y, z) & mask;
    while (slots[at].index >= 0) {
        const Slot& slot = slots[at];
        if (slot.x == x && slot.y == y && slot.z == z) {
            return {slot.index, false};
        }
        at = (at + 1) & mask;
    }
    slots[at] = Slot{x, y, z, count};
    ++count;
    if (size_t(count) * 2 > slots.size()) {
        grow();
    }
    return {count - 1, true};
}

void PositionWelder::grow()
{
    std::vector<Slot> old(slots.size() * 2, Slot{0, 0, 0, -1});
    old.swap(slots);
    mask = slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.index < 0) {
            continue;
        }
        size_t at = hash(slot.x, slot.y, slot.z) & mask;
        while (slots[at].index >= 0) {
            at = (at + 1) & mask;
        }
        slots[at] = slot;
    }
}
