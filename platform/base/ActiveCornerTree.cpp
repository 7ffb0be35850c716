#include "ActiveCornerTree.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "LargePages.hpp"

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// Beyond this the squares in a normalisation could overflow, and the allowance for rounding with
// them.
constexpr double largestPassedCoordinate = 1e150;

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
// as the coordinate grows, and coordinates beyond the steps take the first or the last (one that
// is no number, as from 0 times an infinite scale, the first).
std::uint32_t step(double value, double low, double scale)
{
    const double scaled = (value - low) * scale;
    return scaled >= 65535.0 ? 65535u : scaled > 0.0 ? std::uint32_t(scaled) : 0u;
}

template <typename T>
void sizeOnLargePages(std::vector<T>& list, size_t count)
{
    reserveOnLargePages(list, count);
    list.resize(count);
}

}  // namespace

activeCornerTree::activeCornerTree(const std::vector<vector2D>& corners)
{
    const size_t n = corners.size();
    double highX = -infinity, highY = -infinity;
    lowX = lowY = infinity;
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

    // Sorted by z-order, then by corner; without groups to pass by, the order does not matter.
    std::vector<std::uint64_t> keys;
    reserveOnLargePages(keys, n);
    for (size_t corner = 0; corner < n; ++corner) {
        const std::uint64_t code = canPassBy ? codeOf(corners[corner].x, corners[corner].y) : 0;
        keys.push_back(code << 32 | corner);
    }
    std::sort(keys.begin(), keys.end());
    sizeOnLargePages(cornerAt, n);
    sizeOnLargePages(pointAt, n);
    sizeOnLargePages(codeAt, n);
    sizeOnLargePages(groupAt, n);
    sizeOnLargePages(placeOf, n);
    for (size_t place = 0; place < n; ++place) {
        cornerAt[place] = unsigned(keys[place] & 0xFFFFFFFFu);
        pointAt[place] = corners[cornerAt[place]];
        codeAt[place] = std::uint32_t(keys[place] >> 32);
        placeOf[cornerAt[place]] = unsigned(place);
    }
    reserveOnLargePages(activeAt, n);
    activeAt.assign(n, 1);
    reserveOnLargePages(groups, n / leafSize * 3 + 1);
    build(0, unsigned(n), 0, 0);
}

std::uint32_t activeCornerTree::codeOf(double x, double y) const { return zOrder(step(x, lowX, stepsX), step(y, lowY, stepsY)); }

unsigned activeCornerTree::build(unsigned begin, unsigned end, unsigned parent, unsigned depth)
{
    const unsigned at = unsigned(groups.size());
    groups.push_back(group{{{infinity, infinity, -infinity, -infinity}, {1, 0}, {0, 0}, {0, 0}}, end - begin, begin, end, 0, parent});
    if (end - begin > leafSize && depth < deepest) {
        // Split where the cell's corners part: at the highest bit in which the first and the last
        // code differ (the codes are sorted), or in the middle when they are all one cell's.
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
        cornerSpread& spread = groups[at].spread;
        const cornerSpread& firstHalf = groups[at + 1].spread;
        const cornerSpread& secondHalf = groups[second].spread;
        for (int k = 0; k < 2; ++k) {
            spread.bounds[k] = std::min(firstHalf.bounds[k], secondHalf.bounds[k]);
            spread.bounds[2 + k] = std::max(firstHalf.bounds[2 + k], secondHalf.bounds[2 + k]);
        }
        groups[at].second = second;
        // The axis runs from the middle of the first half to that of the second; the band holds
        // the corners of both halves' bands.
        spread.axis = difference(secondHalf.middle(), firstHalf.middle());
        vector2D bandCorners[8];
        for (int h = 0; h < 2; ++h) {
            const cornerSpread& half = h == 0 ? firstHalf : secondHalf;
            const vector2D from = half.middle(), crosswise = perpendicular(half.axis);
            for (int k = 0; k < 4; ++k) {
                const double a = half.along[k % 2], c = half.across[k / 2];
                bandCorners[4 * h + k] = vector2D{from.x + a * half.axis.x + c * crosswise.x, from.y + a * half.axis.y + c * crosswise.y};
            }
        }
        spread.measureBand(bandCorners, 8, largestCoordinate);
        return at;
    }
    cornerSpread& spread = groups[at].spread;
    for (unsigned place = begin; place < end; ++place) {
        spread.bounds[0] = std::min(spread.bounds[0], pointAt[place].x);
        spread.bounds[1] = std::min(spread.bounds[1], pointAt[place].y);
        spread.bounds[2] = std::max(spread.bounds[2], pointAt[place].x);
        spread.bounds[3] = std::max(spread.bounds[3], pointAt[place].y);
        groupAt[place] = at;
    }
    if (begin < end) {
        // The axis joins the corners furthest apart along x or y, whichever they spread more in.
        const int along = spread.bounds[2] - spread.bounds[0] >= spread.bounds[3] - spread.bounds[1] ? 0 : 1;
        const auto [low, high] = std::minmax_element(pointAt.begin() + begin, pointAt.begin() + end,
                                                     [along](const vector2D& a, const vector2D& b) {
                                                         return along == 0 ? a.x < b.x : a.y < b.y;
                                                     });
        spread.axis = difference(*high, *low);
        spread.measureBand(pointAt.data() + begin, end - begin, largestCoordinate);
    }
    return at;
}

void activeCornerTree::remove(unsigned corner)
{
    const unsigned place = placeOf[corner];
    if (!activeAt[place]) {
        return;
    }
    activeAt[place] = 0;
    for (unsigned at = groupAt[place];; at = groups[at].parent) {
        --groups[at].active;
        if (at == 0) {
            return;
        }
    }
}

unsigned activeCornerTree::highestFor(unsigned corner, const earRegion& region) const
{
    if (!region.bounded()) {
        return 0;
    }
    // Every point of the region's box has a code that starts as the codes of the box's two far
    // corners do (the steps never fall as a coordinate grows), and the places of such codes lie
    // together: the group is the lowest above the corner's with no such place outside it.
    const double* box = region.bounds();
    const std::uint32_t first = codeOf(box[0], box[1]), last = codeOf(box[2], box[3]);
    const int common = std::countl_zero(first ^ last);
    const std::uint32_t free = common >= 32 ? 0u : 0xFFFFFFFFu >> common;
    const std::uint32_t cellLow = first & ~free, cellHigh = first | free;
    const size_t n = codeAt.size();
    unsigned at = groupAt[placeOf[corner]];
    while (at != 0 && !((groups[at].begin == 0 || codeAt[groups[at].begin - 1] < cellLow) &&
                        (groups[at].end == n || codeAt[groups[at].end] > cellHigh))) {
        at = groups[at].parent;
    }
    return at;
}
