#include "MeshTriangulationBefore.hpp"

#include <cmath>

namespace {

struct Point2 {
    double u, v;
};

double turn(const Point2& a, const Point2& b, const Point2& c)
{
    return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
}

bool insideOrOn(const Point2& p, const Point2& a, const Point2& b, const Point2& c)
{
    return turn(a, b, p) >= 0.0 && turn(b, c, p) >= 0.0 && turn(c, a, p) >= 0.0;
}

bool atPosition(const Point2& a, const Point2& b) { return a.u == b.u && a.v == b.v; }

void appendFan(int n, std::vector<int>& triangles)
{
    for (int k = 1; k + 1 < n; ++k) {
        triangles.insert(triangles.end(), {0, k, k + 1});
    }
}

}  // namespace

void triangulateCornersBefore(const FbxVector4* points, int pointCount, const int* corners, int n, std::vector<int>& triangles)
{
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
        appendFan(n, triangles);
        return;
    }
    // Project so that the outline runs counter-clockwise in (u, v).
    const int uAxis = (dominant + 1) % 3;
    const int vAxis = (dominant + 2) % 3;
    const double flip = normal[dominant] > 0.0 ? 1.0 : -1.0;
    std::vector<Point2> flat(n);
    for (int k = 0; k < n; ++k) {
        const FbxVector4 p = point(k);
        flat[k] = Point2{p[uAxis], p[vAxis] * flip};
    }

    std::vector<int> ring(n);
    for (int k = 0; k < n; ++k) {
        ring[k] = k;
    }
    size_t position = 0;
    size_t failures = 0;
    while (ring.size() > 3) {
        const size_t size = ring.size();
        const int prev = ring[(position + size - 1) % size];
        const int cur = ring[position % size];
        const int next = ring[(position + 1) % size];
        bool ear = turn(flat[prev], flat[cur], flat[next]) > 0.0;
        for (size_t k = 0; ear && k < size; ++k) {
            const int other = ring[k];
            // A corner at the position of one of the ear's own corners (the far end of a bridge
            // edge that the outline runs out and back) is one of its corners, not inside it.
            ear = other == prev || other == cur || other == next || atPosition(flat[other], flat[prev]) ||
                  atPosition(flat[other], flat[cur]) || atPosition(flat[other], flat[next]) ||
                  !insideOrOn(flat[other], flat[prev], flat[cur], flat[next]);
        }
        // After a full round without an ear the outline is degenerate: cut anyway.
        if (ear || failures >= size) {
            triangles.insert(triangles.end(), {prev, cur, next});
            ring.erase(ring.begin() + long(position % size));
            position = position % size == 0 ? ring.size() - 1 : position % size - 1;
            failures = 0;
        } else {
            position = (position + 1) % size;
            ++failures;
        }
    }
    triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
}
