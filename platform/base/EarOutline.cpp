#include "EarOutline.hpp"

#include "LargePages.hpp"

namespace {

// An outline of this many corners or fewer is looked through whole for each ear: below it, making
// the tree costs more than it saves.
constexpr unsigned fewCorners = 48;

}  // namespace

void earOutline::start(const std::vector<vector2D>& q)
{
    points = &q;
    const unsigned n = unsigned(q.size());
    unknown.reset(n);
    reserveOnLargePages(corners, n);
    corners.clear();
    for (unsigned i = 0; i < n; ++i) {
        corners.push_back(corner{(i + 1) % n, (i + n - 1) % n, noCorner, noCorner, noCorner, noCorner});
    }
    if (n > fewCorners) {
        tree.emplace(q);
    } else {
        tree.reset();
    }
}

void earOutline::keep(unsigned c, unsigned witness)
{
    unknown.erase(c);
    corners[c].witness = witness;
    if (witness != noCorner) {
        const unsigned first = corners[witness].firstCiting;
        corners[c].nextCiting = first;
        corners[c].prevCiting = noCorner;
        if (first != noCorner) {
            corners[first].prevCiting = c;
        }
        corners[witness].firstCiting = c;
    }
}

void earOutline::forget(unsigned c)
{
    if (unknown.holds(c)) {
        return;
    }
    unknown.insert(c);
    corner& it = corners[c];
    if (it.witness != noCorner) {
        if (it.prevCiting != noCorner) {
            corners[it.prevCiting].nextCiting = it.nextCiting;
        } else {
            corners[it.witness].firstCiting = it.nextCiting;
        }
        if (it.nextCiting != noCorner) {
            corners[it.nextCiting].prevCiting = it.prevCiting;
        }
    }
}

void earOutline::remove(unsigned c)
{
    // Its own finding goes with it; its neighbours' ears change, and so does every ear it spoiled.
    forget(c);
    unknown.erase(c);
    forget(corners[c].after);
    forget(corners[c].before);
    while (corners[c].firstCiting != noCorner) {
        forget(corners[c].firstCiting);
    }
    corners[corners[c].before].after = corners[c].after;
    corners[corners[c].after].before = corners[c].before;
    if (tree) {
        tree->remove(c);
    }
}
