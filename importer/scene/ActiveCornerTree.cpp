#include "scene/ActiveCornerTree.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "LargePages.hpp"

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Beyond this the squares in a normalisation could overflow, and the rounding allowance with them.
constexpr double largestPassedCoordinate = 1e150;
// Each computed dot(normal, difference(x, through)) is off from its exact value by at most about
// 3.3e-16 times (|normal.x| + |normal.y|) times twice the largest coordinate G; the value over a
// box computed at its furthest corner, or over its band, or for the sum of two sides by the summed
// normals, by less than ten times that; a band's measures, by less than 3e-15 G. The allowance of
// a side and a band's widening are 1e-13 times 2G (times |normal.x| + |normal.y| for a side):
// more than all of that together, and than any underflow.
constexpr double relativeRounding = 1e-13;
constexpr double smallestAllowance = 1e-300;

// The 16 bits of each step interleaved, x in the even bits.
std::uint32_t zOrder(std::uint32_t x, std::uint32_t y)
{
    auto spread = [](std::uint32_t v) {
        v = (v | (v << 8)) & 0x00FF00FFu;
        v = (v | (v << 4)) & 0x0F0F0F0Fu;
        v = (v | (v << 2)) & 0x33333333u;
        v = (v | (v << 1)) & 0x55555555u;
        return v;
    };
    return spread(x) | (spread(y) << 1);
}

// The coordinate's place among 65,536 steps from low on (scale: steps per unit); it never falls
// as the coordinate grows, and coordinates beyond the steps take the first or the last.
std::uint32_t step(double value, double low, double scale)
{
    return std::uint32_t(std::clamp((value - low) * scale, 0.0, 65535.0));
}

}  // namespace

activeCornerTree::separation activeCornerTree::separationAlong(const vector2D& direction, double offset, double limit)
{
    return separation{direction, offset, limit, direction.x >= 0.0 ? 2 : 0, direction.y >= 0.0 ? 3 : 1};
}

activeCornerTree::activeCornerTree(const std::vector<vector2D>& corners)
{
    const size_t n = corners.size();
    lowX = lowY = infinity;
    highX = highY = -infinity;
    bool finite = true;
    for (const vector2D& c : corners) {
        finite = finite && std::isfinite(c.x) && std::isfinite(c.y);
        lowX = std::min(lowX, c.x);
        lowY = std::min(lowY, c.y);
        highX = std::max(highX, c.x);
        highY = std::max(highY, c.y);
    }
    largestCoordinate = std::max({std::fabs(lowX), std::fabs(lowY), std::fabs(highX), std::fabs(highY)});
    canPassBy = finite && largestCoordinate <= largestPassedCoordinate;
    stepsX = canPassBy && highX > lowX ? 65535.0 / (highX - lowX) : 0.0;
    stepsY = canPassBy && highY > lowY ? 65535.0 / (highY - lowY) : 0.0;

    // Sorted by z-order, then by corner; without boxes to pass by, the order does not matter.
    std::vector<std::uint64_t> keys;
    reserveOnLargePages(keys, n);
    for (size_t corner = 0; corner < n; ++corner) {
        const std::uint64_t code = canPassBy ? codeOf(corners[corner].x, corners[corner].y) : 0;
        keys.push_back(code << 32 | corner);
    }
    std::sort(keys.begin(), keys.end());
    for (auto* list : {&cornerAt, &leafAt, &placeOf}) {
        reserveOnLargePages(*list, n);
        list->resize(n);
    }
    reserveOnLargePages(pointAt, n);
    pointAt.resize(n);
    reserveOnLargePages(codeAt, n);
    codeAt.resize(n);
    for (size_t place = 0; place < n; ++place) {
        cornerAt[place] = unsigned(keys[place] & 0xFFFFFFFFu);
        pointAt[place] = corners[cornerAt[place]];
        codeAt[place] = std::uint32_t(keys[place] >> 32);
        placeOf[cornerAt[place]] = unsigned(place);
    }
    reserveOnLargePages(activeAt, n);
    activeAt.assign(n, 1);
    reserveOnLargePages(boxes, n / leafSize * 3 + 1);
    build(0, unsigned(n), 0, 0);
}

std::uint32_t activeCornerTree::codeOf(double x, double y) const { return zOrder(step(x, lowX, stepsX), step(y, lowY, stepsY)); }

unsigned activeCornerTree::build(unsigned begin, unsigned end, unsigned parent, unsigned depth)
{
    const unsigned at = unsigned(boxes.size());
    boxes.push_back(box{{infinity, infinity, -infinity, -infinity}, {1, 0}, {0, 0}, {0, 0}, end - begin, begin, end, 0, parent});
    if (end - begin > leafSize && depth < deepest) {
        // Split where the cell's corners part: at the highest bit in which the first and the last
        // code differ (the codes are sorted), or in the middle when they are one cell.
        const std::uint32_t first = codeAt[begin], last = codeAt[end - 1];
        unsigned middle = begin + (end - begin) / 2;
        if (first != last) {
            const std::uint32_t bit = std::uint32_t(1) << (31 - std::countl_zero(first ^ last));
            middle = unsigned(std::partition_point(codeAt.begin() + begin, codeAt.begin() + end,
                                                   [bit](std::uint32_t code) { return (code & bit) == 0; }) -
                              codeAt.begin());
        }
        build(begin, middle, at, depth + 1);
        const unsigned second = build(middle, end, at, depth + 1);
        box& b = boxes[at];
        const box& firstHalf = boxes[at + 1];
        const box& secondHalf = boxes[second];
        for (int k = 0; k < 2; ++k) {
            b.bounds[k] = std::min(firstHalf.bounds[k], secondHalf.bounds[k]);
            b.bounds[2 + k] = std::max(firstHalf.bounds[2 + k], secondHalf.bounds[2 + k]);
        }
        b.second = second;
        // The axis runs from the middle of the first half to that of the second; the band holds
        // the corners of both halves' bands.
        b.axis = difference(middleOf(secondHalf), middleOf(firstHalf));
        vector2D corners[8];
        for (int h = 0; h < 2; ++h) {
            const box& half = h == 0 ? firstHalf : secondHalf;
            const vector2D middle = middleOf(half), across = perpendicular(half.axis);
            for (int k = 0; k < 4; ++k) {
                const double a = half.along[k % 2], c = half.across[k / 2];
                corners[4 * h + k] = vector2D{middle.x + a * half.axis.x + c * across.x, middle.y + a * half.axis.y + c * across.y};
            }
        }
        measureBand(b, corners, 8);
        return at;
    }
    box& leaf = boxes[at];
    for (unsigned place = begin; place < end; ++place) {
        leaf.bounds[0] = std::min(leaf.bounds[0], pointAt[place].x);
        leaf.bounds[1] = std::min(leaf.bounds[1], pointAt[place].y);
        leaf.bounds[2] = std::max(leaf.bounds[2], pointAt[place].x);
        leaf.bounds[3] = std::max(leaf.bounds[3], pointAt[place].y);
        leafAt[place] = at;
    }
    if (begin < end) {
        // The axis joins the corners furthest apart along x or y, whichever the corners spread more in.
        const bool alongX = leaf.bounds[2] - leaf.bounds[0] >= leaf.bounds[3] - leaf.bounds[1];
        auto key = [alongX](const vector2D& p) { return alongX ? p.x : p.y; };
        const auto [low, high] = std::minmax_element(pointAt.begin() + begin, pointAt.begin() + end,
                                                     [&key](const vector2D& a, const vector2D& b) { return key(a) < key(b); });
        leaf.axis = difference(*high, *low);
        measureBand(leaf, pointAt.data() + begin, end - begin);
    }
    return at;
}

void activeCornerTree::measureBand(box& b, const vector2D* points, size_t count) const
{
    const double length = b.axis.normalize();
    if (!(length > 0.0) || !std::isfinite(length)) {
        b.axis = vector2D{1, 0};
    }
    // The points' measures along the axis and across it, each off its exact value by far less than
    // the widening (a part of the allowance of the separations).
    const double widening = relativeRounding * 2.0 * largestCoordinate + smallestAllowance;
    const vector2D middle = middleOf(b), across = perpendicular(b.axis);
    b.along[0] = b.across[0] = infinity;
    b.along[1] = b.across[1] = -infinity;
    for (size_t k = 0; k < count; ++k) {
        const vector2D offset = difference(points[k], middle);
        const double a = dot(offset, b.axis), c = dot(offset, across);
        b.along[0] = std::min(b.along[0], a - widening);
        b.along[1] = std::max(b.along[1], a + widening);
        b.across[0] = std::min(b.across[0], c - widening);
        b.across[1] = std::max(b.across[1], c + widening);
    }
}

void activeCornerTree::remove(unsigned corner)
{
    const unsigned place = placeOf[corner];
    if (!activeAt[place]) {
        return;
    }
    activeAt[place] = 0;
    for (unsigned at = leafAt[place];; at = boxes[at].parent) {
        --boxes[at].active;
        if (at == 0) {
            return;
        }
    }
}

activeCornerTree::search activeCornerTree::prepare(const halfPlane (&region)[3], double tolerance, unsigned near) const
{
    search s{-infinity, -infinity, infinity, infinity, {}, 3, 0};
    double margins[3];
    for (int k = 0; k < 3; ++k) {
        const vector2D& n = region[k].normal;
        margins[k] = tolerance + relativeRounding * 2.0 * largestCoordinate * (std::fabs(n.x) + std::fabs(n.y)) + smallestAllowance;
    }
    // A point of the region has dot(normal, x) - dot(normal, through) > -tolerance for each side,
    // and so the sum of that for two sides > -2 tolerance.
    for (int k = 0; k < 3; ++k) {
        const halfPlane& side = region[k];
        const halfPlane& other = region[(k + 1) % 3];
        const double offset = dot(side.normal, side.through), otherOffset = dot(other.normal, other.through);
        s.by[k] = separationAlong(side.normal, offset, -margins[k]);
        s.by[3 + k] = separationAlong(vector2D{side.normal.x + other.normal.x, side.normal.y + other.normal.y},
                                      offset + otherOffset, -margins[k] - margins[(k + 1) % 3]);
    }
    boundRegion(region, margins, s);
    if (!std::isfinite(s.lowX)) {
        s.separations = 6;
    }
    s.start = startAbove(near, s);
    return s;
}

void activeCornerTree::boundRegion(const halfPlane (&region)[3], const double (&margins)[3], search& s) const
{
    // Every point of the region lies in the triangle of the three lines moved out by their
    // margins, when the normals close around it (turn the same way from each to the next): the
    // triangle's corner between sides a and b lies within |delta| of their shared corner P, where
    // dot(normal a, delta) = -margin a - dot(normal a, P - through a), and the same for b.
    double turns[3];  // at least
    bool clockwise = false;
    for (int a = 0; a < 3; ++a) {
        const vector2D& u = region[a].normal;
        const vector2D& v = region[(a + 1) % 3].normal;
        const double rounding = 1e-15 * (std::fabs(u.x * v.y) + std::fabs(u.y * v.x)) + smallestAllowance;
        const double turn = cross(u, v);
        if (!(std::fabs(turn) > rounding) || (a > 0 && (turn < 0.0) != clockwise)) {
            return;
        }
        clockwise = turn < 0.0;
        turns[a] = std::fabs(turn) - rounding;
    }
    double bounds[4] = {infinity, infinity, -infinity, -infinity};  // as a box's
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const vector2D& u = region[a].normal;
        const vector2D& v = region[b].normal;
        const vector2D& corner = region[b].through;
        // The rounding of the dot products is within the margins; twice covers it.
        const double pushA = margins[a] + std::fabs(dot(u, difference(corner, region[a].through))) + margins[a];
        const double pushB = 2.0 * margins[b];
        const double slack = 1e-15 * (std::fabs(corner.x) + std::fabs(corner.y)) + smallestAllowance;
        const double dx = (pushA * std::fabs(v.y) + pushB * std::fabs(u.y)) / turns[a] * (1.0 + 1e-9) + slack;
        const double dy = (pushA * std::fabs(v.x) + pushB * std::fabs(u.x)) / turns[a] * (1.0 + 1e-9) + slack;
        bounds[0] = std::min(bounds[0], corner.x - dx);
        bounds[1] = std::min(bounds[1], corner.y - dy);
        bounds[2] = std::max(bounds[2], corner.x + dx);
        bounds[3] = std::max(bounds[3], corner.y + dy);
    }
    if (std::all_of(std::begin(bounds), std::end(bounds), [](double b) { return std::isfinite(b); })) {
        s.lowX = bounds[0];
        s.lowY = bounds[1];
        s.highX = bounds[2];
        s.highY = bounds[3];
    }
}

unsigned activeCornerTree::startAbove(unsigned corner, const search& s) const
{
    if (!std::isfinite(s.lowX)) {
        return 0;
    }
    // Every point of the search's box has a code that starts as the codes of its two far corners
    // do (the steps never fall as a coordinate grows): the places of those codes lie together.
    const std::uint32_t first = codeOf(s.lowX, s.lowY), last = codeOf(s.highX, s.highY);
    const int common = std::countl_zero(first ^ last);
    const std::uint32_t free = common >= 32 ? 0u : 0xFFFFFFFFu >> common;
    const std::uint32_t cellLow = first & ~free, cellHigh = first | free;
    const size_t n = codeAt.size();
    unsigned at = leafAt[placeOf[corner]];
    while (at != 0 && !((boxes[at].begin == 0 || codeAt[boxes[at].begin - 1] < cellLow) &&
                        (boxes[at].end == n || codeAt[boxes[at].end] > cellHigh))) {
        at = boxes[at].parent;
    }
    return at;
}
