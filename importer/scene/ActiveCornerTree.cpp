#include "scene/ActiveCornerTree.hpp"

#include <cmath>
#include <limits>

namespace {

// Beyond this the squares in a normalisation could overflow, and the rounding allowance with them.
constexpr double largestPassedCoordinate = 1e150;
// Each computed dot(normal, difference(x, through)) is off by at most about 3.3e-16 times
// (|normal.x| + |normal.y|) times twice the largest coordinate, and so is the box corner's: the
// allowance is ten times both, and more than any underflow.
constexpr double relativeRounding = 1e-14;
constexpr double smallestAllowance = 1e-300;

// The 16 bits of each coordinate interleaved, x in the even bits.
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

// The coordinate's place among 65,536 steps from low to high.
std::uint32_t step(double value, double low, double high)
{
    if (!(high > low)) {
        return 0;
    }
    const double scaled = (value - low) / (high - low) * 65535.0;
    return std::uint32_t(std::clamp(scaled, 0.0, 65535.0));
}

}  // namespace

activeCornerTree::activeCornerTree(const std::vector<vector2D>& corners)
{
    const size_t n = corners.size();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    double lowX = infinity, lowY = infinity, highX = -infinity, highY = -infinity;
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

    // Sorted by z-order, then by corner; without boxes to pass by, the order does not matter.
    std::vector<std::uint64_t> keys(n);
    for (size_t corner = 0; corner < n; ++corner) {
        const std::uint64_t code = canPassBy ? zOrder(step(corners[corner].x, lowX, highX), step(corners[corner].y, lowY, highY)) : 0;
        keys[corner] = code << 32 | corner;
    }
    std::sort(keys.begin(), keys.end());
    cornerAt.resize(n);
    placeOf.resize(n);
    for (size_t place = 0; place < n; ++place) {
        cornerAt[place] = unsigned(keys[place] & 0xFFFFFFFFu);
        placeOf[cornerAt[place]] = unsigned(place);
    }
    activeAt.assign(n, 1);

    const size_t leaves = std::max<size_t>(1, (n + leafSize - 1) / leafSize);
    while (firstLeaf < leaves) {
        firstLeaf *= 2;
    }
    boxes.assign(2 * size_t(firstLeaf), box{infinity, infinity, -infinity, -infinity, 0});
    for (size_t place = 0; place < n; ++place) {
        box& leaf = boxes[firstLeaf + place / leafSize];
        const vector2D& c = corners[cornerAt[place]];
        leaf.lowX = std::min(leaf.lowX, c.x);
        leaf.lowY = std::min(leaf.lowY, c.y);
        leaf.highX = std::max(leaf.highX, c.x);
        leaf.highY = std::max(leaf.highY, c.y);
        ++leaf.active;
    }
    for (size_t at = firstLeaf; at-- > 1;) {
        const box& a = boxes[2 * at];
        const box& b = boxes[2 * at + 1];
        boxes[at] = box{std::min(a.lowX, b.lowX), std::min(a.lowY, b.lowY), std::max(a.highX, b.highX),
                        std::max(a.highY, b.highY), a.active + b.active};
    }
}

void activeCornerTree::remove(unsigned corner)
{
    const unsigned place = placeOf[corner];
    if (!activeAt[place]) {
        return;
    }
    activeAt[place] = 0;
    for (unsigned at = firstLeaf + place / leafSize; at >= 1; at /= 2) {
        --boxes[at].active;
    }
}

bool activeCornerTree::outside(const box& b, const halfPlane (&region)[3], double tolerance) const
{
    if (!canPassBy) {
        return false;
    }
    for (const halfPlane& side : region) {
        // The largest value over the box is at the corner furthest along the normal.
        const double x = (side.normal.x >= 0.0 ? b.highX : b.lowX) - side.through.x;
        const double y = (side.normal.y >= 0.0 ? b.highY : b.lowY) - side.through.y;
        const double largest = side.normal.x * x + side.normal.y * y;
        const double allowance =
            relativeRounding * 2.0 * largestCoordinate * (std::fabs(side.normal.x) + std::fabs(side.normal.y)) + smallestAllowance;
        if (largest + allowance < -tolerance) {
            return true;
        }
    }
    return false;
}
