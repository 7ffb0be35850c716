#include "MeshTriangulationBefore.hpp"

#include <cstddef>

#include "MeshTriangulation.hpp"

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

}  // namespace

void triangulateCornersBefore(const FbxVector4* points, int pointCount, const int* corners, int n, std::vector<int>& triangles)
{
    std::vector<vector2D> flat;
    if (!flattenOutline(points, pointCount, corners, n, flat)) {
        for (int k = 1; k + 1 < n; ++k) {
            triangles.insert(triangles.end(), {0, k, k + 1});
        }
        return;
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
