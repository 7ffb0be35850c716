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
    // Meshes weld several offered points into one: start small and grow at half load.
    size_t capacity = 1024;
    while (capacity < expected / 4) {
        capacity *= 2;
    }
    slots.assign(capacity, Slot{0, 0, 0, -1});
    mask = capacity - 1;
}

PositionWelder::Key::Key(float fx, float fy, float fz) : x(bitsOf(fx)), y(bitsOf(fy)), z(bitsOf(fz)), hash(hashOf(x, y, z)) {}

std::uint64_t PositionWelder::hashOf(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    // The three coordinates' bits mixed by a 64-bit finaliser, so that the low bits the table
    // uses depend on all of them.
    std::uint64_t h = (std::uint64_t(x) << 32 | y) ^ (std::uint64_t(z) * 0x9E3779B97F4A7C15ull);
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

PositionWelder::Result PositionWelder::weld(const Key& key)
{
    size_t at = key.hash & mask;
    while (slots[at].index >= 0) {
        const Slot& slot = slots[at];
        if (slot.x == key.x && slot.y == key.y && slot.z == key.z) {
            return {slot.index, false};
        }
        at = (at + 1) & mask;
    }
    slots[at] = Slot{key.x, key.y, key.z, count};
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
        size_t at = hashOf(slot.x, slot.y, slot.z) & mask;
        while (slots[at].index >= 0) {
            at = (at + 1) & mask;
        }
        slots[at] = slot;
    }
}
