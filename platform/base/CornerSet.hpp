// A set of the numbers 0 .. count-1 (the corners of an outline) that finds its first member at or
// after a number in a few word steps, however far it lies: one bit a number, and above those bits
// levels of one bit for each word below that holds a member.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class cornerSet {
public:
    static constexpr unsigned none = ~0u;

    // All of 0 .. count-1 are in the set.
    explicit cornerSet(unsigned count) { reset(count); }
    // Now the set of 0 .. count-1, all in it; its words keep their room.
    void reset(unsigned count);

    bool holds(unsigned number) const { return (words[number / 64] >> (number % 64) & 1) != 0; }
    void insert(unsigned number);
    void erase(unsigned number);
    // The least member that is at least `from`, or none.
    unsigned firstFrom(unsigned from) const;

private:
    // Level 0 holds a bit per number, each level above a bit per word of the level below; the top
    // level is one word.
    std::vector<std::uint64_t> words;
    static constexpr std::size_t mostLevels = 6;  // 2^32 numbers: 2^26 words, 2^20, 2^14, 2^8, 4, 1
    std::array<std::size_t, mostLevels> levelStart{}, levelWords{};
    std::size_t levels = 0;
};
