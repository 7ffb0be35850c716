// The region of an ear of an outline being cut (three half-planes, each widened by a tolerance),
// and where a group of the outline's corners lies, so that a whole group can be passed by when it
// lies outside the ear. Both allow for rounding: a group is found outside only when no corner of
// it can be in the ear as dot() and difference() compute it.
#pragma once
#include <algorithm>
#include <cstddef>

#include "PlaneVector.hpp"

// The points x for which dot(normal, difference(x, through)) > -tolerance. A region of such sides
// (below) allows for rounding far beyond one rounding of each product and of their sum, so it also
// holds the points on its border (>= -tolerance) and those that another evaluation of the same
// products (another order, fused) puts inside.
struct halfPlane {
    vector2D normal;
    vector2D through;
};

// Where a group of corners lies: its bounds along x and y, and a band along an axis of its own
// (the direction in which the corners spread), measured from the middle of the x and y bounds. For
// corners along a curve the band is thin, and a region beside the curve does not reach it.
struct cornerSpread {
    double bounds[4];  // lowest x and y, highest x and y
    vector2D axis;     // of unit length, but for rounding
    double along[2], across[2];  // lowest and highest, widened for rounding

    vector2D middle() const { return vector2D{(bounds[0] + bounds[2]) * 0.5, (bounds[1] + bounds[3]) * 0.5}; }
    // Sets the band from the points, the bounds being set; `largestCoordinate` bounds every
    // coordinate of the outline.
    void measureBand(const vector2D* points, size_t count, double largestCoordinate);
};

class earRegion {
public:
    // Side k runs from sides[k].through to sides[(k + 1) % 3].through (the normals pointing in);
    // every coordinate of the outline is at most `largestCoordinate` in size.
    earRegion(const halfPlane (&sides)[3], double tolerance, double largestCoordinate);

    // A box that holds the region, when the sides close around it (else infinite).
    bool bounded() const { return closed; }
    const double* bounds() const { return box; }

    bool outside(const cornerSpread& s) const
    {
        if (s.bounds[2] < box[0] || s.bounds[0] > box[2] || s.bounds[3] < box[1] || s.bounds[1] > box[3]) {
            return true;
        }
        const vector2D middle = s.middle();
        for (int k = 0; k < separations; ++k) {
            const separation& side = by[k];
            // Over the bounds, dot(direction, x) is largest at the corner furthest along it.
            if (side.direction.x * s.bounds[side.furthestX] + side.direction.y * s.bounds[side.furthestY] - side.offset < side.limit) {
                return true;
            }
            const double onAxis = side.direction.x * s.axis.x + side.direction.y * s.axis.y;
            const double acrossAxis = side.direction.x * s.axis.y - side.direction.y * s.axis.x;  // along perpendicular(axis)
            const double largest = side.direction.x * middle.x + side.direction.y * middle.y +
                                   std::max(onAxis * s.along[0], onAxis * s.along[1]) +
                                   std::max(acrossAxis * s.across[0], acrossAxis * s.across[1]);
            if (largest - side.offset < side.limit) {
                return true;
            }
        }
        return false;
    }

    bool outside(const vector2D& p) const
    {
        for (int k = 0; k < 3; ++k) {
            if (by[k].direction.x * p.x + by[k].direction.y * p.y - by[k].offset < by[k].limit) {
                return true;
            }
        }
        return false;
    }

private:
    // The points x with dot(direction, x) - offset < limit lie outside the region; over bounds,
    // dot(direction, x) is largest at bounds[furthestX] and bounds[furthestY].
    struct separation {
        vector2D direction;
        double offset;
        double limit;
        int furthestX, furthestY;
    };
    static separation along(const vector2D& direction, double offset, double limit);
    void bound(const halfPlane (&sides)[3], const double (&margins)[3]);

    // The three sides; when the region cannot be bounded, also the sums of each two (which cut off
    // the room behind a sharp corner of the region that neither side alone cuts off).
    separation by[6];
    int separations = 3;
    double box[4];  // as cornerSpread::bounds
    bool closed = false;
};
