// The corners of an outline that is being cut into ears, for the one question the cutting asks
// of them: does some corner still in the outline lie in an ear? The corners are sorted in z-order
// and held in a tree of groups: each group the corners of one cell of a quadtree, split in two
// where the cell's corners part, knowing where its corners lie (cornerSpread) and how many of
// them are still in the outline. A question starts from the corner's group, looks nearest first,
// climbs no higher than the cell around the ear, and passes by every group that lies outside the
// ear: a small ear costs about as much at any number of corners, a long one about the logarithm
// of their number, where looking at every corner costs them all.
#pragma once
#include <cstdint>
#include <vector>

#include "EarRegion.hpp"

class activeCornerTree {
public:
    // All corners start in the outline.
    explicit activeCornerTree(const std::vector<vector2D>& corners);

    // The corner leaves the outline.
    void remove(unsigned corner);
    bool holds(unsigned corner) const { return activeAt[placeOf[corner]] != 0; }

    // Whether `accepts` (unsigned corner, const vector2D& its point -> bool) answers true for some
    // corner still in the outline. It is asked at least of every such corner that lies in all
    // three sides as dot() and difference() compute it (or on them: see halfPlane), and perhaps
    // of some others, in no particular order; `near` is a corner of the ear (the search starts
    // from its group).
    template <class Accepts>
    bool any(const halfPlane (&sides)[3], double tolerance, unsigned near, Accepts&& accepts) const;

private:
    struct group {
        cornerSpread spread;
        unsigned active;      // corners still in the outline in the group
        unsigned begin, end;  // its places in z-order
        unsigned second;      // the group of its second half (the first half follows it); 0: none
        unsigned parent;
    };
    static constexpr unsigned leafSize = 16;  // a group of more corners is split
    static constexpr unsigned deepest = 64;   // 32 bits of z-order, then halves of at most 2^32 corners

    // Adds the group of the places [begin, end) and those below it; answers its index.
    unsigned build(unsigned begin, unsigned end, unsigned parent, unsigned depth);
    // The corner's z-order code: its 16-bit steps across the corners' bounds, interleaved.
    std::uint32_t codeOf(double x, double y) const;
    // The group to climb to from the corner's: the lowest that holds every place of the quadtree
    // cell around the region's box, or all of them when the region is not bounded.
    unsigned highestFor(unsigned corner, const earRegion& region) const;

    std::vector<unsigned> cornerAt;      // per place in z-order
    std::vector<vector2D> pointAt;       // per place in z-order
    std::vector<std::uint32_t> codeAt;   // per place in z-order
    std::vector<unsigned> groupAt;       // per place in z-order: its leaf group
    std::vector<std::uint8_t> activeAt;  // per place in z-order
    std::vector<unsigned> placeOf;       // per corner
    std::vector<group> groups;           // groups[0] holds all
    double lowX = 0.0, lowY = 0.0;       // of all corners
    double stepsX = 0.0, stepsY = 0.0;   // z-order steps per unit
    // Every coordinate is at most this large; groups are passed by only when all are finite and
    // small enough for the region's allowance for rounding to hold.
    double largestCoordinate = 0.0;
    bool canPassBy = false;
};

template <class Accepts>
bool activeCornerTree::any(const halfPlane (&sides)[3], double tolerance, unsigned near, Accepts&& accepts) const
{
    if (!canPassBy) {
        for (size_t place = 0; place < cornerAt.size(); ++place) {
            if (activeAt[place] && accepts(cornerAt[place], pointAt[place])) {
                return true;
            }
        }
        return false;
    }
    const earRegion region(sides, tolerance, largestCoordinate);
    // The groups below one, depth first: at most one second half waits per level.
    auto anyBelow = [&](unsigned top) {
        unsigned waiting[deepest + 2];
        unsigned count = 0;
        waiting[count++] = top;
        while (count > 0) {
            const unsigned at = waiting[--count];
            const group& g = groups[at];
            if (g.active == 0 || region.outside(g.spread)) {
                continue;
            }
            if (g.second != 0) {
                waiting[count++] = g.second;
                waiting[count++] = at + 1;
                continue;
            }
            for (unsigned place = g.begin; place < g.end; ++place) {
                if (activeAt[place] && !region.outside(pointAt[place]) && accepts(cornerAt[place], pointAt[place])) {
                    return true;
                }
            }
        }
        return false;
    };
    // Nearest first: the group of the corner, then the other half of each group above it.
    const unsigned highest = highestFor(near, region);
    unsigned at = groupAt[placeOf[near]];
    if (anyBelow(at)) {
        return true;
    }
    while (at != highest) {
        const unsigned parent = groups[at].parent;
        if (anyBelow(at == parent + 1 ? groups[parent].second : parent + 1)) {
            return true;
        }
        at = parent;
    }
    return false;
}
