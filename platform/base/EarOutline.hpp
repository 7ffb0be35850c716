// The corners of an outline that is being cut into ears: which are still in it and in what order,
// where they lie (for a large outline, in a tree that finds those in an ear), and what the last
// look at each one's ear found, so that a walk around the outline passes by the ears found
// wanting without looking at them again.
//
// Why a finding may be kept: the ear at a corner, between its neighbours prev and next, is found
// wanting for one of two reasons.
//   - Its own three corners rule it out (it bends the wrong way, or not at all): that depends on
//     prev, the corner and next alone.
//   - Another corner still in the outline spoils it (lies in it): whether a corner spoils the ear
//     depends on prev, the corner, next and that corner alone (where it lies, and whether it is
//     one of the three; the tolerance is the outline's), never on the others; the look asks every
//     corner still in the outline that could spoil the ear (spoilerOf() below: the tree passes by
//     only groups none of whose corners can lie in the ear, and the order of asking decides only
//     which spoiler is found first), so it finds the ear wanting exactly when such a corner
//     exists. Corners only ever leave the outline: while the one that spoiled the ear (its
//     witness) stays, the ear stays spoiled.
// A corner's neighbours change only when one of them is cut off. So a finding holds until a
// neighbour of the corner or its witness is cut off, and remove() drops exactly those; a look at
// an ear whose finding holds would answer "wanting" again, and the walk need not make it.
#pragma once
#include <optional>
#include <vector>

#include "ActiveCornerTree.hpp"
#include "CornerSet.hpp"

class earOutline {
public:
    static constexpr unsigned noCorner = ~0u;

    // What a look at the ear at a corner found: an ear, or none, and then the corner that spoiled
    // it (noCorner when the ear's own corners rule it out).
    struct finding {
        bool ear;
        unsigned witness;
    };
    static finding ruledOut() { return finding{false, noCorner}; }

    // All the points are corners of the outline, in its order; they must outlive it.
    explicit earOutline(const std::vector<vector2D>& points) : unknown(0) { start(points); }
    // An outline of no corners, to be started.
    earOutline() : unknown(0) {}
    // The outline is now the one of these points (which must outlive it, or its next start), all
    // its corners in it and no finding kept; its lists keep their room, so that outlines cut one
    // after the other do not make them anew.
    void start(const std::vector<vector2D>& points);

    unsigned after(unsigned corner) const { return corners[corner].after; }
    unsigned before(unsigned corner) const { return corners[corner].before; }

    // Whether the ear at the corner (between its neighbours now) is one: false when a finding
    // that it is wanting holds; else look(prev, corner, next) answers, and a "wanting" is kept.
    template <class Look>
    bool isEar(unsigned corner, Look&& look);
    // The first corner from `from` on along the outline whose ear isEar() finds, or `stop` when
    // the walk comes to it first (also when `from` is `stop`): the corners whose ear was found
    // wanting are passed by at a few word steps for any number of them.
    template <class Look>
    unsigned firstEar(unsigned from, unsigned stop, Look&& look);

    // The finding of a look at the ear between prev, cur and next, whose corners do not rule it
    // out and whose region is the three sides: spoiled by the first corner still in the outline
    // for which `spoils` (unsigned corner, const vector2D& its point -> bool) answers true. It is
    // asked at least of every corner still in the outline that lies in all three sides (within
    // the tolerance, as dot() and difference() compute it, or as any evaluation of the same
    // products rounds it); first of the corner that spoiled the last ear at cur, and of those
    // before prev and after next, which spoil an ear where the outline runs on in line with it.
    template <class Spoils>
    finding spoilerOf(const halfPlane (&sides)[3], double tolerance, unsigned prev, unsigned cur, unsigned next,
                      Spoils&& spoils) const;

    // The corner is cut off the outline.
    void remove(unsigned corner);

private:
    struct corner {
        unsigned after, before;
        unsigned witness;                  // of a kept finding of "spoiled", or of the last one
        unsigned nextCiting, prevCiting;   // among the corners whose kept witness is the same
        unsigned firstCiting;              // of the corners whose kept witness this corner is
    };

    void keep(unsigned corner, unsigned witness);
    // Drops the kept finding of the corner, if any: its ear is to be looked at again.
    void forget(unsigned corner);

    const std::vector<vector2D>* points = nullptr;
    std::vector<corner> corners;
    cornerSet unknown;  // the corners without a kept finding
    std::optional<activeCornerTree> tree;
};

template <class Look>
bool earOutline::isEar(unsigned corner, Look&& look)
{
    if (!unknown.holds(corner)) {
        return false;
    }
    const finding found = look(before(corner), corner, after(corner));
    if (!found.ear) {
        keep(corner, found.witness);
    }
    return found.ear;
}

template <class Look>
unsigned earOutline::firstEar(unsigned from, unsigned stop, Look&& look)
{
    const unsigned n = unsigned(corners.size());
    // Corners still in the outline keep their order, so the walk from `from` meets them in the
    // order of their numbers, from `from` up, then from 0.
    auto stepsTo = [&](unsigned corner) { return corner >= from ? corner - from : corner + (n - from); };
    for (unsigned at = from;;) {
        unsigned candidate = unknown.firstFrom(at);
        if (candidate == cornerSet::none && at >= from) {
            // Past the highest number: on from 0. (Before `at`, back to `from`, every corner has
            // a finding: the walk has passed it.)
            candidate = unknown.firstFrom(0);
        }
        if (candidate == cornerSet::none || stepsTo(candidate) >= stepsTo(stop)) {
            return stop;
        }
        if (isEar(candidate, look)) {
            return candidate;
        }
        at = candidate;
    }
}

template <class Spoils>
earOutline::finding earOutline::spoilerOf(const halfPlane (&sides)[3], double tolerance, unsigned prev, unsigned cur,
                                          unsigned next, Spoils&& spoils) const
{
    unsigned witness = noCorner;
    auto spoilsAndIsNoted = [&](unsigned corner, const vector2D& point) {
        if (!spoils(corner, point)) {
            return false;
        }
        witness = corner;
        return true;
    };
    if (tree) {
        // The corner that spoiled the last ear at cur, if it is still in the outline, most often
        // spoils this one too.
        const unsigned lastWitness = corners[cur].witness, beyondNext = after(next), beforePrev = before(prev);
        const bool spoiledAgain = lastWitness != noCorner && tree->holds(lastWitness) &&
                                  spoilsAndIsNoted(lastWitness, (*points)[lastWitness]);
        if (!spoiledAgain && !spoilsAndIsNoted(beyondNext, (*points)[beyondNext]) &&
            !spoilsAndIsNoted(beforePrev, (*points)[beforePrev])) {
            tree->any(sides, tolerance, cur, spoilsAndIsNoted);
        }
    } else {
        for (unsigned j = after(next); j != prev; j = after(j)) {
            if (spoilsAndIsNoted(j, (*points)[j])) {
                break;
            }
        }
    }
    return finding{witness == noCorner, witness};
}
