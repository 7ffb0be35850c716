#include "PolygonShape.hpp"

#include <cmath>

namespace {

// Area below this share of the squared size of the polygon is no area: rounding of coordinates
// that lie on one line stays far below it.
constexpr double noAreaShare = 1e-9;

bool isPoint(int index, int pointCount) { return index >= 0 && index < pointCount; }

}  // namespace

bool samePosition(const FbxVector4* points, int pointCount, int a, int b)
{
    if (a == b) {
        return true;
    }
    if (!isPoint(a, pointCount) || !isPoint(b, pointCount)) {
        return false;
    }
    return points[a][0] == points[b][0] && points[a][1] == points[b][1] && points[a][2] == points[b][2];
}

void keptCorners(const FbxVector4* points, int pointCount, const int* corners, int n, std::vector<int>& kept)
{
    kept.clear();
    for (int corner = 0; corner < n; ++corner) {
        if (kept.empty() || !samePosition(points, pointCount, corners[kept.back()], corners[corner])) {
            kept.push_back(corner);
        }
    }
    while (kept.size() > 1 && samePosition(points, pointCount, corners[kept.back()], corners[kept.front()])) {
        kept.pop_back();
    }
}

bool repeatsAPosition(const FbxVector4* points, int pointCount, const int* corners, int n)
{
    for (int corner = 0; n >= 2 && corner < n; ++corner) {
        if (samePosition(points, pointCount, corners[corner], corners[corner + 1 < n ? corner + 1 : 0])) {
            return true;
        }
    }
    return false;
}

bool isDegeneratePolygon(const FbxVector4* points, int pointCount, const int* corners, int n)
{
    for (int corner = 0; corner < n; ++corner) {
        if (!isPoint(corners[corner], pointCount)) {
            return true;
        }
    }
    if (n < 3) {
        return true;
    }
    // Twice the area as a vector (about the first corner) and the polygon's squared size.
    const FbxVector4& origin = points[corners[0]];
    double area[3] = {0.0, 0.0, 0.0};
    double size = 0.0;
    double previous[3] = {0.0, 0.0, 0.0};
    for (int corner = 1; corner <= n; ++corner) {
        const FbxVector4& p = points[corners[corner % n]];
        const double d[3] = {p[0] - origin[0], p[1] - origin[1], p[2] - origin[2]};
        area[0] += previous[1] * d[2] - previous[2] * d[1];
        area[1] += previous[2] * d[0] - previous[0] * d[2];
        area[2] += previous[0] * d[1] - previous[1] * d[0];
        size = std::fmax(size, d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        previous[0] = d[0];
        previous[1] = d[1];
        previous[2] = d[2];
    }
    const double twiceArea = std::sqrt(area[0] * area[0] + area[1] * area[1] + area[2] * area[2]);
    if (!std::isfinite(twiceArea) || !std::isfinite(size)) {
        return false;  // a position that is no number is the caller's to judge
    }
    // Fewer than three distinct positions enclose no area either.
    return twiceArea <= noAreaShare * size;
}
