// The corners of an outline that is being cut into ears, for the one question the cutting asks
// of them: does some corner still in the outline lie in an ear (a region of three half-planes,
// widened by a tolerance)? The corners are held in z-order, eight to a leaf, under a tree of
// boxes that know how many of their corners are still in the outline; a question looks at the
// corners of the boxes the region reaches and passes by the others, so that it costs about the
// logarithm of the corners for an ear that holds few of them, where looking at every corner would
// cost them all.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/GeometryTypes.hpp"

// The points x for which dot(normal, difference(x, through)) > -tolerance; `through` is a corner
// of the outline.
struct halfPlane {
    vector2D normal;
    vector2D through;
};

class activeCornerTree {
public:
    // All corners start in the outline.
    explicit activeCornerTree(const std::vector<vector2D>& corners);

    // The corner leaves the outline.
    void remove(unsigned corner);

    // Whether `accepts` (unsigned corner -> bool) answers true for some corner still in the
    // outline. It is asked at least of every such corner that lies in all three half-planes as
    // dot() and difference() compute it, and perhaps of some others, in no particular order: the
    // boxes passed by are those whose every point lies outside one of the half-planes by more than
    // the rounding of that computation could make up.
    template <class Accepts>
    bool any(const halfPlane (&region)[3], double tolerance, Accepts&& accepts) const;

private:
    struct box {
        double lowX, lowY, highX, highY;
        unsigned active;  // corners still in the outline below this box
    };
    static constexpr unsigned leafSize = 8;

    // Whether every point of the box lies outside one of the half-planes, rounding included.
    bool outside(const box& b, const halfPlane (&region)[3], double tolerance) const;

    std::vector<unsigned> cornerAt;  // per place in z-order
    std::vector<unsigned> placeOf;   // per corner
    std::vector<std::uint8_t> activeAt;  // per place in z-order
    std::vector<box> boxes;  // boxes[1] the root, boxes[2k] and boxes[2k + 1] the halves of box k
    unsigned firstLeaf = 1;  // leaves hold places leafSize * (leaf - firstLeaf) on
    // The largest absolute coordinate, for the rounding allowance; boxes are passed by only when
    // every coordinate is a finite number small enough for the allowance to hold.
    double largestCoordinate = 0.0;
    bool canPassBy = false;
};

template <class Accepts>
bool activeCornerTree::any(const halfPlane (&region)[3], double tolerance, Accepts&& accepts) const
{
    // Depth first; a box's two halves at most wait per level.
    unsigned waiting[64];
    unsigned count = 0;
    waiting[count++] = 1;
    while (count > 0) {
        const unsigned at = waiting[--count];
        const box& b = boxes[at];
        if (b.active == 0 || outside(b, region, tolerance)) {
            continue;
        }
        if (at < firstLeaf) {
            waiting[count++] = 2 * at;
            waiting[count++] = 2 * at + 1;
            continue;
        }
        const size_t begin = size_t(at - firstLeaf) * leafSize;
        const size_t end = std::min(begin + leafSize, cornerAt.size());
        for (size_t place = begin; place < end; ++place) {
            if (activeAt[place] && accepts(cornerAt[place])) {
                return true;
            }
        }
    }
    return false;
}
