/*
 * Keeps a bit tree over the numbers, where an upper bit is set exactly when its word below is
 * nonzero; insert and erase stop climbing once a word's emptiness is unchanged, and firstFrom
 * climbs to the first word with a later member, then descends by lowest set bits.
 */
#include "CornerSet.hpp"

#include <bit>

#include "LargePages.hpp"

void cornerSet::reset(unsigned count)
{
    levels = 0;
    size_t total = 0;
    for (size_t bits = count;;) {
        const size_t wordCount = (bits + 63) / 64;
        levelStart[levels] = total;
        levelWords[levels] = wordCount;
        ++levels;
        total += wordCount;
        // Example: count 100 gives level 0 of two words and a top level of one word; 64 or fewer
        // numbers make a single level.
        if (wordCount <= 1) {
            break;
        }
        bits = wordCount;
    }
    reserveOnLargePages(words, total);
    words.assign(total, 0);
    // Every number of the level below, whole words and the last one's part.
    for (size_t level = 0, bits = count; level < levels; bits = levelWords[level], ++level) {
        std::uint64_t* word = words.data() + levelStart[level];
        for (size_t k = 0; k < bits / 64; ++k) {
            word[k] = ~std::uint64_t(0);
        }
        if (bits % 64 != 0) {
            // Bits past the last number stay zero, so firstFrom cannot return a number beyond
            // count-1.
            word[bits / 64] = (std::uint64_t(1) << (bits % 64)) - 1;
        }
    }
}

void cornerSet::insert(unsigned number)
{
    size_t index = number;
    for (size_t level = 0; level < levels; ++level) {
        std::uint64_t& word = words[levelStart[level] + index / 64];
        const bool wasEmpty = word == 0;
        word |= std::uint64_t(1) << (index % 64);
        if (!wasEmpty) {
            return;
        }
        index /= 64;
    }
}

void cornerSet::erase(unsigned number)
{
    size_t index = number;
    for (size_t level = 0; level < levels; ++level) {
        std::uint64_t& word = words[levelStart[level] + index / 64];
        word &= ~(std::uint64_t(1) << (index % 64));
        // A word still nonzero keeps its bit above set, so the higher levels need no change.
        if (word != 0) {
            return;
        }
        index /= 64;
    }
}

unsigned cornerSet::firstFrom(unsigned from) const
{
    // Up from the number's word until a word holds a member at or after the place reached, then
    // down along the first members.
    size_t index = from;
    size_t level = 0;
    while (true) {
        if (level == levels || index / 64 >= levelWords[level]) {
            return none;
        }
        const std::uint64_t after = words[levelStart[level] + index / 64] & (~std::uint64_t(0) << (index % 64));
        if (after != 0) {
            index = index / 64 * 64 + size_t(std::countr_zero(after));
            break;
        }
        // Nothing at or after the place in this word: the search goes on from the next word, one
        // level up.
        index = index / 64 + 1;
        ++level;
    }
    while (level > 0) {
        --level;
        index = index * 64 + size_t(std::countr_zero(words[levelStart[level] + index]));
    }
    return unsigned(index);
}
