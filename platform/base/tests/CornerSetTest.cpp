// The set of corners finds its first member at or after a number as a sorted set does, at every
// size about the steps of its levels of words, as members come and go, also once reset.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "CornerSet.hpp"

namespace {

unsigned firstFrom(const std::set<unsigned>& expected, unsigned from)
{
    const auto found = expected.lower_bound(from);
    return found == expected.end() ? cornerSet::none : *found;
}

TEST(CornerSet, FindsTheFirstMemberFromANumberAsASortedSetDoes)
{
    std::mt19937 random(7);
    for (unsigned count : {0u, 1u, 2u, 63u, 64u, 65u, 127u, 4095u, 4096u, 4097u, 262144u, 262145u}) {
        cornerSet set(count);
        std::set<unsigned> expected;
        for (unsigned k = 0; k < count; ++k) {
            expected.insert(k);
        }
        if (count == 0) {
            EXPECT_EQ(set.firstFrom(0), cornerSet::none);
            continue;
        }
        std::uniform_int_distribution<unsigned> number(0, count - 1);
        auto expectSame = [&](const char* when) {
            for (unsigned from : {0u, number(random), number(random), count - 1, count}) {
                ASSERT_EQ(set.firstFrom(from), firstFrom(expected, from)) << count << " numbers, " << when << ", from " << from;
            }
        };
        expectSame("all in");
        // Down to a few members far apart (whole words and levels without one between them) ...
        for (unsigned k = 0; k < count; ++k) {
            if (k % 4099 != 17) {
                set.erase(k);
                expected.erase(k);
            }
        }
        for (unsigned from = 0; from <= count; from += 61) {
            ASSERT_EQ(set.firstFrom(from), firstFrom(expected, from)) << count << " numbers, a few left, from " << from;
        }
        // ... then members coming and going.
        const unsigned changes = std::min(count * 3, 100000u);
        for (unsigned change = 0; change < changes; ++change) {
            const unsigned k = number(random);
            const bool inserting = change % 3 != 0;
            if (inserting) {
                set.insert(k);
                expected.insert(k);
            } else {
                set.erase(k);
                expected.erase(k);
            }
            ASSERT_EQ(set.holds(k), inserting);
            if (change % 97 == 0 || count < 200) {
                expectSame("coming and going");
            }
        }
        for (unsigned k = 0; k < count; ++k) {
            set.erase(k);
        }
        EXPECT_EQ(set.firstFrom(0), cornerSet::none) << count << " numbers";
    }
}

// A set reset to another count, larger or smaller, after some of its members went, is a new set
// of that count.
TEST(CornerSet, ASetResetToAnotherCountIsANewSetOfIt)
{
    cornerSet reused(0);
    for (unsigned count : {262145u, 5u, 4097u, 0u, 64u, 65u, 3u, 130u}) {
        reused.reset(count);
        cornerSet fresh(count);
        for (unsigned from = 0; from <= count; from += count > 5000 ? 61 : 1) {
            ASSERT_EQ(reused.firstFrom(from), fresh.firstFrom(from)) << count << " numbers, from " << from;
        }
        for (unsigned k = 0; k < count; k += 3) {
            reused.erase(k);
            fresh.erase(k);
        }
        for (unsigned from = 0; from <= count; from += count > 5000 ? 61 : 1) {
            ASSERT_EQ(reused.firstFrom(from), fresh.firstFrom(from)) << count << " numbers, some gone, from " << from;
        }
    }
}

}  // namespace
