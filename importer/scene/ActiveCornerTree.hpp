// The corners of an outline that is being cut into ears, for the one question the cutting asks
// of them: does some corner still in the outline lie in an ear (a triangle of three half-planes,
// widened by a tolerance)? The corners are sorted in z-order and held in a tree of boxes: each
// box the corners of one cell of a quadtree, split in two where the cell's corners part, and each
// knowing how many of its corners are still in the outline. A question starts at the smallest
// part of the tree that holds the whole cell around the ear, looks at the corners of the boxes
// the ear reaches and passes by the others, so that a small ear costs about as much at any number
// of corners and a long one about the logarithm of them, where looking at every corner would cost
// them all.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/GeometryTypes.hpp"

// The points x for which dot(normal, difference(x, through)) > -tolerance.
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

    // Whether `accepts` (unsigned corner, const vector2D& its point -> bool) answers true for some
    // corner still in the outline. It is asked at least of every such corner that lies in all
    // three half-planes as dot() and difference() compute it, and perhaps of some others, in no
    // particular order. The region is an ear: side k runs from region[k].through to
    // region[(k + 1) % 3].through, and `near` is a corner close to it (the search climbs the tree
    // from it). Passed by are the boxes and corners that lie wholly outside a box around the
    // region, or outside one of the half-planes or the sum of two of them (which cuts off the
    // room behind a sharp corner of the region), by more than rounding could make up.
    template <class Accepts>
    bool any(const halfPlane (&region)[3], double tolerance, unsigned near, Accepts&& accepts) const;

private:
    // The corners' bounds along x and y, and along an axis of their own (the direction in which
    // they spread) and across it, measured from the middle of the x and y bounds: for corners
    // along a curve the second is a thin band that a region beside the curve does not reach.
    struct box {
        double bounds[4];  // lowest x and y, highest x and y
        vector2D axis;     // of unit length, but for rounding
        double along[2], across[2];  // lowest and highest, widened by the rounding allowance
        unsigned active;  // corners still in the outline in the box
        unsigned begin, end;  // its places in z-order
        unsigned second;  // the box of its second half (the first half follows the box); 0: none
        unsigned parent;
    };
    static constexpr unsigned leafSize = 16;  // a box of more corners is split
    static constexpr unsigned deepest = 64;   // 32 bits of z-order, then halves of at most 2^32 corners

    // The points x with dot(direction, x) - offset < limit lie outside the region; over a box,
    // dot(direction, x) is largest at its bounds[furthestX] and bounds[furthestY].
    struct separation {
        vector2D direction;
        double offset;
        double limit;
        int furthestX, furthestY;
    };
    // One question: a box that holds the region, the three half-planes, and the box of the tree to
    // start from. When the region cannot be bounded the box is infinite, and the sums of each two
    // half-planes follow (which cut off the room behind a sharp corner of the region).
    struct search {
        double lowX, lowY, highX, highY;
        separation by[6];
        int separations;
        unsigned start;
    };
    static separation separationAlong(const vector2D& direction, double offset, double limit);
    search prepare(const halfPlane (&region)[3], double tolerance, unsigned near) const;
    // Narrows the search's box to the region when the half-planes close around it.
    void boundRegion(const halfPlane (&region)[3], const double (&margins)[3], search& s) const;
    // The box of the search's tree cell that the search may start from: the lowest above the
    // corner that holds every place of the cell.
    unsigned startAbove(unsigned corner, const search& s) const;

    // Whether the box lies wholly outside the search's box or on the outer side of one of its
    // separations.
    static bool outside(const box& b, const search& s)
    {
        if (b.bounds[2] < s.lowX || b.bounds[0] > s.highX || b.bounds[3] < s.lowY || b.bounds[1] > s.highY) {
            return true;
        }
        const vector2D middle = middleOf(b);
        for (int k = 0; k < s.separations; ++k) {
            const separation& by = s.by[k];
            if (by.direction.x * b.bounds[by.furthestX] + by.direction.y * b.bounds[by.furthestY] - by.offset < by.limit) {
                return true;
            }
            const double onAxis = by.direction.x * b.axis.x + by.direction.y * b.axis.y;
            const double acrossAxis = by.direction.x * b.axis.y - by.direction.y * b.axis.x;  // along perpendicular(axis)
            const double largest = by.direction.x * middle.x + by.direction.y * middle.y +
                                   std::max(onAxis * b.along[0], onAxis * b.along[1]) +
                                   std::max(acrossAxis * b.across[0], acrossAxis * b.across[1]);
            if (largest - by.offset < by.limit) {
                return true;
            }
        }
        return false;
    }
    static vector2D middleOf(const box& b) { return vector2D{(b.bounds[0] + b.bounds[2]) * 0.5, (b.bounds[1] + b.bounds[3]) * 0.5}; }
    // The same for a point, against the half-planes alone.
    static bool outside(const vector2D& p, const search& s)
    {
        for (int k = 0; k < 3; ++k) {
            if (s.by[k].direction.x * p.x + s.by[k].direction.y * p.y - s.by[k].offset < s.by[k].limit) {
                return true;
            }
        }
        return false;
    }

    // Adds the box of the places [begin, end) and those below it; answers its index.
    unsigned build(unsigned begin, unsigned end, unsigned parent, unsigned depth);
    // Measures the box's points (the corners of a leaf, the corners of its halves' bands) along its
    // axis and across it.
    void measureBand(box& b, const vector2D* points, size_t count) const;
    // The corner's z-order code: its 16-bit steps across the corners' box, interleaved.
    std::uint32_t codeOf(double x, double y) const;

    std::vector<unsigned> cornerAt;  // per place in z-order
    std::vector<vector2D> pointAt;   // per place in z-order
    std::vector<std::uint32_t> codeAt;  // per place in z-order
    std::vector<unsigned> leafAt;    // per place in z-order
    std::vector<std::uint8_t> activeAt;  // per place in z-order
    std::vector<unsigned> placeOf;   // per corner
    std::vector<box> boxes;  // boxes[0] holds all
    double lowX = 0.0, lowY = 0.0, highX = 0.0, highY = 0.0;  // of all corners
    double stepsX = 0.0, stepsY = 0.0;  // z-order steps per unit
    // The largest absolute coordinate, for the rounding allowance; boxes are passed by only when
    // every coordinate is a finite number small enough for the allowance to hold.
    double largestCoordinate = 0.0;
    bool canPassBy = false;
};

template <class Accepts>
bool activeCornerTree::any(const halfPlane (&region)[3], double tolerance, unsigned near, Accepts&& accepts) const
{
    if (!canPassBy) {
        for (size_t place = 0; place < cornerAt.size(); ++place) {
            if (activeAt[place] && accepts(cornerAt[place], pointAt[place])) {
                return true;
            }
        }
        return false;
    }
    const search s = prepare(region, tolerance, near);
    // The boxes below one box, depth first: at most one second half waits per level.
    auto anyBelow = [&](unsigned top) {
        unsigned waiting[deepest + 2];
        unsigned count = 0;
        waiting[count++] = top;
        while (count > 0) {
            const unsigned at = waiting[--count];
            const box& b = boxes[at];
            if (b.active == 0 || outside(b, s)) {
                continue;
            }
            if (b.second != 0) {
                waiting[count++] = b.second;
                waiting[count++] = at + 1;
                continue;
            }
            for (unsigned place = b.begin; place < b.end; ++place) {
                if (activeAt[place] && !outside(pointAt[place], s) && accepts(cornerAt[place], pointAt[place])) {
                    return true;
                }
            }
        }
        return false;
    };
    // Nearest first: the leaf of the corner near the region, then the other half of each box
    // above it, up to the box the search starts from.
    unsigned at = leafAt[placeOf[near]];
    if (anyBelow(at)) {
        return true;
    }
    while (at != s.start) {
        const unsigned parent = boxes[at].parent;
        if (anyBelow(at == parent + 1 ? boxes[parent].second : parent + 1)) {
            return true;
        }
        at = parent;
    }
    return false;
}
