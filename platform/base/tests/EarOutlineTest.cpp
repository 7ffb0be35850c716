// A walk around an outline that has few ears or none (it crosses itself, or runs along one line)
// cuts the same ears as a walk that looks at every ear on its way, and looks at each corner's ear
// a few times in all rather than once for every cut; an outline started again for another one
// walks as a new one.
#include <gtest/gtest.h>

#include <vector>

#include "EarOutline.hpp"

namespace {

// Whether the ear at cur (between prev and next) is one, or what spoils it, from the corners'
// numbers alone and the corner after next: as an outline without area finds its ears.
using looking = earOutline::finding (*)(unsigned prev, unsigned cur, unsigned next, unsigned beyondNext);

struct walkCase {
    const char* name;
    looking look;
    unsigned looksPerCorner;  // at most, in all
};

// The cutting as the importer walks (see earClipTriangulate): from cur on to the first ear, else
// stop; after a cut on from the next corner, stopping at the one before the cut. `outline` null:
// every ear on the way is looked at.
std::vector<unsigned> cut(unsigned n, looking look, earOutline* outline, unsigned& looks)
{
    std::vector<unsigned> after(n), before(n), cuts;
    for (unsigned k = 0; k < n; ++k) {
        after[k] = (k + 1) % n;
        before[k] = (k + n - 1) % n;
    }
    auto lookCounted = [&](unsigned prev, unsigned cur, unsigned next) {
        ++looks;
        return look(prev, cur, next, after[next]);
    };
    unsigned cur = 0, stop = n - 1;
    for (unsigned remaining = n; remaining > 3; --remaining) {
        if (outline) {
            cur = outline->firstEar(cur, stop, lookCounted);
        } else {
            while (cur != stop && !lookCounted(before[cur], cur, after[cur]).ear) {
                cur = after[cur];
            }
        }
        cuts.push_back(cur);
        if (outline) {
            outline->remove(cur);
        }
        after[before[cur]] = after[cur];
        before[after[cur]] = before[cur];
        stop = before[cur];
        cur = after[cur];
    }
    return cuts;
}

const walkCase walks[] = {
    {"ruled out by its own corners", [](unsigned, unsigned, unsigned, unsigned) { return earOutline::ruledOut(); }, 4},
    {"spoiled by the corner after next",
     [](unsigned, unsigned, unsigned, unsigned beyondNext) { return earOutline::finding{false, beyondNext}; }, 5},
    {"an ear at every 97th corner, the others spoiled by the corner after next",
     [](unsigned, unsigned cur, unsigned, unsigned beyondNext) { return earOutline::finding{cur % 97 == 0, beyondNext}; }, 6},
};

TEST(EarOutline, AWalkWithFewEarsCutsAsLookingAtEveryEarAndLooksAtEachCornerAFewTimes)
{
    // One outline is also started again for each outline, large and small, after a walk that
    // left findings kept in it.
    earOutline startedAgain;
    for (const walkCase& c : walks) {
        for (unsigned n : {4u, 5u, 48u, 49u, 2000u, 100000u, 5u, 48u}) {
            // Where the corners lie matters only to the tree, which these looks do not ask.
            const std::vector<vector2D> points(n, vector2D{0, 0});
            earOutline outline(points);
            unsigned looks = 0, everyLook = 0, looksAgain = 0;
            const std::vector<unsigned> cuts = cut(n, c.look, &outline, looks);
            EXPECT_LE(looks, c.looksPerCorner * n) << c.name << ", " << n << " corners";
            if (n <= 2000) {
                EXPECT_EQ(cuts, cut(n, c.look, nullptr, everyLook)) << c.name << ", " << n << " corners";
            }
            startedAgain.start(points);
            EXPECT_EQ(cut(n, c.look, &startedAgain, looksAgain), cuts) << c.name << ", " << n << " corners, started again";
            EXPECT_EQ(looksAgain, looks) << c.name << ", " << n << " corners, started again";
        }
    }
}

}  // namespace
