// Welds points of exactly equal position into one control point: an open-addressing table keyed
// by the coordinates' bits (-0 counts as 0), growing at half load.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class PositionWelder {
public:
    // `expected` is the number of points that will be offered (an upper bound of distinct ones).
    explicit PositionWelder(size_t expected);

    // The number of the point with this position, and whether it was seen before. New points
    // are numbered 0, 1, 2 ... in order of first appearance.
    struct Result {
        int index;
        bool isNew;
    };
    Result weld(float x, float y, float z) { return weld(Key(x, y, z)); }

    // A point's key, for welding it a little later: its slot can be fetched ahead of time.
    struct Key {
        Key() = default;
        Key(float x, float y, float z);
        std::uint32_t x = 0, y = 0, z = 0;
        std::uint64_t hash = 0;
    };
    void prefetch(const Key& key) const { __builtin_prefetch(&slots[key.hash & mask]); }
    Result weld(const Key& key);
    int size() const { return count; }

private:
    struct Slot {
        std::uint32_t x, y, z;
        int index;  // -1: empty
    };
    static std::uint64_t hashOf(std::uint32_t x, std::uint32_t y, std::uint32_t z);
    void grow();

    std::vector<Slot> slots;
    size_t mask = 0;
    int count = 0;
};
