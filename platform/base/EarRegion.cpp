#include "EarRegion.hpp"

#include <cmath>
#include <iterator>
#include <limits>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// Rounding, with G the largest coordinate of the outline: a computed
// dot(normal, difference(x, through)) is off from its exact value by at most about 3.3e-16 times
// (|normal.x| + |normal.y|) times 2G; the value over a spread (at its furthest corner or over its
// band, or for the sum of two sides by the summed normals) by less than ten times that; a band's
// measures by less than 3e-15 G. The allowance of a side and the widening of a band are 1e-13
// times 2G (for a side, times |normal.x| + |normal.y|): more than all of that together, and than
// any underflow.
constexpr double relativeRounding = 1e-13;
constexpr double smallestAllowance = 1e-300;

}  // namespace

void cornerSpread::measureBand(const vector2D* points, size_t count, double largestCoordinate)
{
    const double length = axis.normalize();
    if (!(length > 0.0) || !std::isfinite(length)) {
        axis = vector2D{1, 0};
    }
    const double widening = relativeRounding * 2.0 * largestCoordinate + smallestAllowance;
    const vector2D from = middle(), crosswise = perpendicular(axis);
    along[0] = across[0] = infinity;
    along[1] = across[1] = -infinity;
    for (size_t k = 0; k < count; ++k) {
        const vector2D offset = difference(points[k], from);
        const double a = dot(offset, axis), c = dot(offset, crosswise);
        along[0] = std::min(along[0], a - widening);
        along[1] = std::max(along[1], a + widening);
        across[0] = std::min(across[0], c - widening);
        across[1] = std::max(across[1], c + widening);
    }
}

earRegion::earRegion(const halfPlane (&sides)[3], double tolerance, double largestCoordinate)
{
    double margins[3];
    for (int k = 0; k < 3; ++k) {
        const vector2D& n = sides[k].normal;
        margins[k] = tolerance + relativeRounding * 2.0 * largestCoordinate * (std::fabs(n.x) + std::fabs(n.y)) + smallestAllowance;
    }
    // A point of the region has dot(normal, x) - dot(normal, through) > -tolerance for each side,
    // and so the sum of that for two sides > -2 tolerance.
    for (int k = 0; k < 3; ++k) {
        const halfPlane& side = sides[k];
        const halfPlane& next = sides[(k + 1) % 3];
        const double offset = dot(side.normal, side.through), nextOffset = dot(next.normal, next.through);
        by[k] = along(side.normal, offset, -margins[k]);
        by[3 + k] = along(vector2D{side.normal.x + next.normal.x, side.normal.y + next.normal.y}, offset + nextOffset,
                          -margins[k] - margins[(k + 1) % 3]);
    }
    bound(sides, margins);
    if (!closed) {
        separations = 6;
    }
}

earRegion::separation earRegion::along(const vector2D& direction, double offset, double limit)
{
    return separation{direction, offset, limit, direction.x >= 0.0 ? 2 : 0, direction.y >= 0.0 ? 3 : 1};
}

void earRegion::bound(const halfPlane (&sides)[3], const double (&margins)[3])
{
    box[0] = box[1] = -infinity;
    box[2] = box[3] = infinity;
    // Every point of the region lies in the triangle of the three sides moved out by their margins
    // when the normals close around it, turning the same way from each to the next (then the
    // triangle is bounded): its corner between sides a and b lies within |delta| of the corner P
    // they share, where dot(normal a, delta) = -margin a - dot(normal a, P - through a), and
    // dot(normal b, delta) = -margin b.
    double turns[3];  // at least, in size
    bool clockwise = false;
    for (int a = 0; a < 3; ++a) {
        const vector2D& u = sides[a].normal;
        const vector2D& v = sides[(a + 1) % 3].normal;
        const double rounding = 1e-15 * (std::fabs(u.x * v.y) + std::fabs(u.y * v.x)) + smallestAllowance;
        const double turn = cross(u, v);
        if (!(std::fabs(turn) > rounding) || (a > 0 && (turn < 0.0) != clockwise)) {
            return;
        }
        clockwise = turn < 0.0;
        turns[a] = std::fabs(turn) - rounding;
    }
    double reach[4] = {infinity, infinity, -infinity, -infinity};
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const vector2D& u = sides[a].normal;
        const vector2D& v = sides[b].normal;
        const vector2D& corner = sides[b].through;
        // The dot product's rounding is within the margin: twice the margin covers it.
        const double pushA = 2.0 * margins[a] + std::fabs(dot(u, difference(corner, sides[a].through)));
        const double pushB = 2.0 * margins[b];
        // And this rounding within the last two terms.
        const double slack = 1e-15 * (std::fabs(corner.x) + std::fabs(corner.y)) + smallestAllowance;
        const double dx = (pushA * std::fabs(v.y) + pushB * std::fabs(u.y)) / turns[a] * (1.0 + 1e-9) + slack;
        const double dy = (pushA * std::fabs(v.x) + pushB * std::fabs(u.x)) / turns[a] * (1.0 + 1e-9) + slack;
        reach[0] = std::min(reach[0], corner.x - dx);
        reach[1] = std::min(reach[1], corner.y - dy);
        reach[2] = std::max(reach[2], corner.x + dx);
        reach[3] = std::max(reach[3], corner.y + dy);
    }
    if (std::all_of(std::begin(reach), std::end(reach), [](double r) { return std::isfinite(r); })) {
        std::copy(std::begin(reach), std::end(reach), box);
        closed = true;
    }
}
