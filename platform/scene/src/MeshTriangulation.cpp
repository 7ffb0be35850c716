#include "MeshTriangulation.hpp"

#include <algorithm>
#include <cmath>

#include "EarOutline.hpp"
#include "LargePages.hpp"

namespace {

double turn(const vector2D& a, const vector2D& b, const vector2D& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool insideOrOn(const vector2D& p, const vector2D& a, const vector2D& b, const vector2D& c)
{
    return turn(a, b, p) >= 0.0 && turn(b, c, p) >= 0.0 && turn(c, a, p) >= 0.0;
}

bool atPosition(const vector2D& a, const vector2D& b) { return a.x == b.x && a.y == b.y; }

// The side from a to b as the corner tree takes it: dot(normal, p - a) is turn(a, b, p), the
// same products summed (the normal is scaled by a power of two to about unit size, which leaves
// them as they are but for underflow): the tree asks every point with turn(a, b, p) >= 0.
halfPlane sideFrom(const vector2D& a, const vector2D& b)
{
    vector2D normal = perpendicular(difference(a, b));
    const double largest = std::max(std::fabs(normal.x), std::fabs(normal.y));
    if (largest > 0.0 && std::isfinite(largest)) {
        const int exponent = std::ilogb(largest);
        normal = vector2D{std::ldexp(normal.x, -exponent), std::ldexp(normal.y, -exponent)};
    }
    return halfPlane{normal, a};
}

// The ear at cur, between prev and next, is one when it turns counter-clockwise and no other
// corner lies in it or on its sides, but for corners at the position of one of its own (the far
// end of a bridge edge that the outline runs out and back is one of its corners, not inside it).
earOutline::finding lookAtEar(const std::vector<vector2D>& flat, const earOutline& outline, unsigned prev, unsigned cur,
                              unsigned next)
{
    const vector2D &a = flat[prev], &b = flat[cur], &c = flat[next];
    if (!(turn(a, b, c) > 0.0)) {
        return earOutline::ruledOut();
    }
    const halfPlane sides[3] = {sideFrom(a, b), sideFrom(b, c), sideFrom(c, a)};
    auto spoils = [&](unsigned other, const vector2D& p) {
        return other != prev && other != cur && other != next && !atPosition(p, a) && !atPosition(p, b) &&
               !atPosition(p, c) && insideOrOn(p, a, b, c);
    };
    return outline.spoilerOf(sides, 0.0, prev, cur, next, spoils);
}

void appendFan(int n, std::vector<int>& triangles)
{
    for (int k = 1; k + 1 < n; ++k) {
        triangles.insert(triangles.end(), {0, k, k + 1});
    }
}

}  // namespace

bool flattenOutline(const FbxVector4* points, int pointCount, const int* corners, int n, std::vector<vector2D>& flat)
{
    flat.clear();
    auto point = [&](int k) -> FbxVector4 {
        const int index = corners[k];
        return index >= 0 && index < pointCount ? points[index] : FbxVector4();
    };
    // Newell's normal of the outline.
    double normal[3] = {0.0, 0.0, 0.0};
    for (int k = 0; k < n; ++k) {
        const FbxVector4 a = point(k);
        const FbxVector4 b = point((k + 1) % n);
        normal[0] += (a[1] - b[1]) * (a[2] + b[2]);
        normal[1] += (a[2] - b[2]) * (a[0] + b[0]);
        normal[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    int dominant = 0;
    for (int axis = 1; axis < 3; ++axis) {
        if (std::fabs(normal[axis]) > std::fabs(normal[dominant])) {
            dominant = axis;
        }
    }
    if (!(std::fabs(normal[dominant]) > 0.0)) {
        return false;
    }
    // Project so that the outline runs counter-clockwise in (u, v).
    const int uAxis = (dominant + 1) % 3;
    const int vAxis = (dominant + 2) % 3;
    const double flip = normal[dominant] > 0.0 ? 1.0 : -1.0;
    reserveOnLargePages(flat, size_t(n));
    for (int k = 0; k < n; ++k) {
        const FbxVector4 p = point(k);
        flat.push_back(vector2D{p[uAxis], p[vAxis] * flip});
    }
    return true;
}

void triangulateCorners(const FbxVector4* points, int pointCount, const int* corners, int n, std::vector<int>& triangles)
{
    std::vector<vector2D> flat;
    if (!flattenOutline(points, pointCount, corners, n, flat)) {
        appendFan(n, triangles);
        return;
    }

    // Each round of looks starts at the corner before the last cut (at corner 0 first) and goes
    // round the outline; a round without an ear (the outline is degenerate) ends back at its
    // start, which is cut anyway.
    earOutline outline(flat);
    auto look = [&](unsigned prev, unsigned cur, unsigned next) { return lookAtEar(flat, outline, prev, cur, next); };
    unsigned start = 0;
    for (int left = n; left > 3; --left) {
        const unsigned cut = outline.isEar(start, look) ? start : outline.firstEar(outline.after(start), start, look);
        const unsigned prev = outline.before(cut), next = outline.after(cut);
        triangles.insert(triangles.end(), {int(prev), int(cut), int(next)});
        outline.remove(cut);
        start = prev;
    }
    unsigned last[3] = {start, outline.after(start), outline.after(outline.after(start))};
    std::sort(std::begin(last), std::end(last));
    triangles.insert(triangles.end(), {int(last[0]), int(last[1]), int(last[2])});
}
