#include "scene/PolygonGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "EarOutline.hpp"
#include "LargePages.hpp"

namespace {

bool isMostlyAlongY(const vector3D& n) { return std::fabs(n.y) > std::fabs(n.x) && std::fabs(n.y) > std::fabs(n.z); }

// The rotation that turns the normal onto the projection axis: -Z for normals mostly along Y,
// +Y otherwise.
matrix3x3 rotationOntoAxis(const vector3D& normal)
{
    matrix3x3 r;
    rotationBetween(r, normal, isMostlyAlongY(normal) ? vector3D::make(0, 0, -1) : vector3D::make(0, 1, 0), 0.0);
    return r;
}

// How far outside its sides a point may lie and still count as in an ear.
constexpr double earTolerance = 1e-9;

vector2D unit(vector2D v)
{
    v.normalize();
    return v;
}

// Whether the ear at cur, between prev and next, bends the right way for a clockwise outline.
bool bendsTheRightWay(const std::vector<vector2D>& q, unsigned prev, unsigned cur, unsigned next)
{
    return cross(difference(q[prev], q[cur]), difference(q[next], q[cur])) >= 0.0;
}

// The ear's three sides, their normals pointing in.
struct earSides {
    halfPlane sides[3];

    earSides(const std::vector<vector2D>& q, unsigned prev, unsigned cur, unsigned next)
        : sides{{unit(perpendicular(difference(q[cur], q[prev]))), q[prev]},
                {unit(perpendicular(difference(q[next], q[cur]))), q[cur]},
                {unit(perpendicular(difference(q[prev], q[next]))), q[next]}}
    {
    }

    // Whether the point, of another corner than the ear's three, lies in the ear or on it (within
    // the tolerance), but not at the position of one of the three.
    bool spoiledBy(const vector2D& p, const vector2D& prev, const vector2D& cur, const vector2D& next) const
    {
        const bool inside = std::all_of(std::begin(sides), std::end(sides), [&](const halfPlane& side) {
            return dot(side.normal, difference(p, side.through)) > -earTolerance;
        });
        return inside && !equal(p, prev) && !equal(p, next) && !equal(p, cur);
    }
};

// The ear at cur, between prev and next, is one when it bends the right way for a clockwise
// outline and no other active point lies in its triangle or on it (within the tolerance), unless
// at the position of one of the three corners.
earOutline::finding lookAtEar(const std::vector<vector2D>& q, const earOutline& outline, unsigned prev, unsigned cur,
                              unsigned next)
{
    if (!bendsTheRightWay(q, prev, cur, next)) {
        return earOutline::ruledOut();
    }
    const earSides ear(q, prev, cur, next);
    auto spoils = [&](unsigned j, const vector2D& p) {
        return j != prev && j != cur && j != next && ear.spoiledBy(p, q[prev], q[cur], q[next]);
    };
    return outline.spoilerOf(ear.sides, earTolerance, prev, cur, next, spoils);
}

// The corner whose ear the walk of earClipTriangulate cuts first in a clockwise outline of four
// points. The walk looks at the ears at corners 0, 1 and 2 in turn, each of which only the corner
// across from it can spoil, and cuts the first that is one; with none it cuts 3, where it stops.
unsigned quadEarCorner(const std::vector<vector2D>& q)
{
    for (unsigned c = 0; c < 3; ++c) {
        const unsigned prev = (c + 3) % 4, next = (c + 1) % 4, across = (c + 2) % 4;
        if (bendsTheRightWay(q, prev, c, next) &&
            !earSides(q, prev, c, next).spoiledBy(q[across], q[prev], q[c], q[next])) {
            return c;
        }
    }
    return 3;
}

// The split of a quad with the ear at corner c cut first: (c-1, c, c+1), then (c-1, c+1, c+2), both
// in the quad's winding, on the diagonal from c-1 to c+1.
struct quadSplit {
    unsigned corners[6];

    explicit quadSplit(unsigned c) : corners{(c + 3) % 4, c, (c + 1) % 4, (c + 3) % 4, (c + 1) % 4, (c + 2) % 4} {}
    void appendTo(std::vector<unsigned>& triples) const
    {
        triples.insert(triples.end(), std::begin(corners), std::end(corners));
    }
};

// The dot product of the normals of the split's two triangles (each the cross product of its sides
// in its corner order): negative when the split folds the quad back onto itself.
double foldOf(const std::vector<vector3D>& p, const quadSplit& split)
{
    auto normal = [&](const unsigned* t) { return cross(difference(p[t[1]], p[t[0]]), difference(p[t[2]], p[t[0]])); };
    return dot(normal(split.corners), normal(split.corners + 3));
}

// The ear order's split of a quad, unless it folds the quad back onto itself and the split on the
// other diagonal does not: then that one, as the ear order gives it where it cuts its first ear on
// that diagonal (at corner 1 for the diagonal 0-2, at corner 0 for 1-3).
void splitQuad(const std::vector<vector3D>& p, const std::vector<vector2D>& q, std::vector<unsigned>& triples)
{
    const unsigned c = quadEarCorner(q);
    const quadSplit earOrder(c), otherDiagonal(c % 2 == 0 ? 1 : 0);
    const bool unfolds = foldOf(p, earOrder) < 0.0 && foldOf(p, otherDiagonal) >= 0.0;
    (unfolds ? otherDiagonal : earOrder).appendTo(triples);
}

}  // namespace

bool isPolygonPlanar(const std::vector<vector3D>& p, double tolerance)
{
    const size_t n = p.size();
    if (n <= 2) {
        return false;
    }
    if (n == 3) {
        return true;
    }
    const vector3D second = difference(p[2], p[1]);
    const vector3D first = difference(p[1], p[0]);
    if (second.length() == 0.0 || first.length() == 0.0) {
        return false;
    }
    const vector3D reference = cross(second, first);
    for (size_t i = 2; i + 1 < n; ++i) {
        const vector3D w = cross(difference(p[i + 1], p[i]), difference(p[i], p[i - 2]));
        if (angle(reference, w) > tolerance) {
            return false;
        }
    }
    return true;
}

vector3D polygonNormal(const std::vector<vector3D>& p)
{
    // Newell's method: the sum of the cross products of consecutive corners, taken about the
    // first corner, is twice the area vector of any simple planar outline, concave ones too.
    vector3D sum = vector3D::make(0, 0, 0);
    const size_t n = p.size();
    for (size_t i = 1; i + 1 < n; ++i) {
        sum.add(cross(difference(p[i], p[0]), difference(p[i + 1], p[0])));
    }
    sum.normalize();
    return sum;
}

vector3D polygonCentroid(const std::vector<vector3D>& p)
{
    vector3D sum = vector3D::make(0, 0, 0);
    for (const vector3D& point : p) {
        sum.add(point);
    }
    if (!p.empty()) {
        sum.divide(double(p.size()));
    }
    return sum;
}

double polygonExtentAlongNormal(const std::vector<vector3D>& p)
{
    // Three points always lie in their own plane.
    if (p.size() <= 3) {
        return 0.0;
    }
    const vector3D normal = polygonNormal(p);
    const matrix3x3 r = rotationOntoAxis(normal);
    const int measured = isMostlyAlongY(normal) ? 2 : 1;
    double lowest = 0.0;
    double highest = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const double component = multiply(r, p[i]).element(measured);
        if (i == 0 || component < lowest) {
            lowest = component;
        }
        if (i == 0 || component > highest) {
            highest = component;
        }
    }
    return highest - lowest;
}

void projectPolygon2D(const std::vector<vector3D>& p, std::vector<vector2D>& projected)
{
    projected.clear();
    reserveOnLargePages(projected, p.size());
    const vector3D normal = polygonNormal(p);
    const matrix3x3 r = rotationOntoAxis(normal);
    const int second = isMostlyAlongY(normal) ? 1 : 2;
    for (const vector3D& point : p) {
        const vector3D turned = multiply(r, point);
        projected.push_back(vector2D{turned.x, turned.element(second)});
    }
}

namespace {

// The walk of earClipTriangulate, on an outline whose lists may be kept from an earlier polygon.
void cutEars(const std::vector<vector2D>& q, earOutline& outline, std::vector<unsigned>& triples)
{
    const unsigned n = unsigned(q.size());
    if (n < 3) {
        return;
    }
    reserveOnLargePages(triples, triples.size() + 3 * size_t(n - 2));
    outline.start(q);
    auto look = [&](unsigned prev, unsigned cur, unsigned next) { return lookAtEar(q, outline, prev, cur, next); };
    // From cur on, the first ear is cut; a walk that comes round to stop without finding one
    // (the outline has none: it crosses itself, or runs along one line) cuts stop. After a cut
    // the walk goes on from the next corner and stops at the one before the cut.
    unsigned cur = 0, stop = n - 1, remaining = n;
    while (true) {
        if (remaining > 3) {
            cur = outline.firstEar(cur, stop, look);
        }
        const unsigned prev = outline.before(cur), next = outline.after(cur);
        triples.insert(triples.end(), {prev, cur, next});
        if (remaining == 3) {
            return;
        }
        outline.remove(cur);
        --remaining;
        stop = prev;
        cur = next;
    }
}

}  // namespace

void earClipTriangulate(const std::vector<vector2D>& q, std::vector<unsigned>& triples)
{
    earOutline outline;
    cutEars(q, outline, triples);
}

void quadEarSplit(const std::vector<vector2D>& q, std::vector<unsigned>& triples)
{
    quadSplit(quadEarCorner(q)).appendTo(triples);
}

const std::vector<unsigned>& polygonSplitter::split(const std::vector<vector3D>& points)
{
    projectPolygon2D(points, projected);
    triples.clear();
    if (points.size() == 4) {
        splitQuad(points, projected, triples);
    } else {
        cutEars(projected, outline, triples);
    }
    return triples;
}

std::vector<unsigned> triangulatePolygon(const std::vector<vector3D>& points) { return polygonSplitter().split(points); }

polygonForm polygonFormTest::formOf(const std::vector<vector3D>& points)
{
    polygonForm form;
    form.extent = polygonExtentAlongNormal(points);
    form.whole = !revisitsACorner(points) && isPolygonPlanar(points, planarToleranceAngle) && form.extent <= maximumNgonExtent;
    return form;
}

namespace {

// isPolygonPlanar, with the cosine of each angle compared in place of the angle: planar only
// where every cosine is above the tolerance's by far more than the roundings of either form.
bool surelyPlanar(const std::vector<vector3D>& p)
{
    static const double leastCosine = std::cos(planarToleranceAngle) + 1e-12;
    const vector3D second = difference(p[2], p[1]);
    const vector3D first = difference(p[1], p[0]);
    const vector3D reference = cross(second, first);
    const double referenceLength = reference.length();
    for (size_t i = 2; i + 1 < p.size(); ++i) {
        const vector3D w = cross(difference(p[i + 1], p[i]), difference(p[i], p[i - 2]));
        // A side of no length or a reference of none gives no number: not surely planar.
        if (!(dot(reference, w) / (referenceLength * w.length()) >= leastCosine)) {
            return false;
        }
    }
    return true;
}

// polygonExtentAlongNormal bounded from above for the polygon in either order: the spread of its
// corners along its Newell normal, and room for what the two orders' normals (the same cross
// products, summed the other way round) and the turned corners of that function can differ by.
// A polygon whose normal is lost in the roundings gets no bound.
double extentBoundInEitherOrder(const std::vector<vector3D>& p)
{
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    vector3D sum = vector3D::make(0, 0, 0);
    double terms = 0.0;
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        const vector3D term = cross(difference(p[i], p[0]), difference(p[i + 1], p[0]));
        sum.add(term);
        terms += term.length();
    }
    const double length = sum.length();
    if (!(length > 1e6 * double(p.size()) * epsilon * terms)) {
        return std::numeric_limits<double>::infinity();
    }
    const vector3D normal = vector3D::make(sum.x / length, sum.y / length, sum.z / length);
    const double turn = 4.0 * double(p.size()) * epsilon * terms / length + 8.0 * epsilon;
    double lowest = 0.0, highest = 0.0, reach = 0.0, across = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const double along = dot(normal, p[i]);
        lowest = i == 0 ? along : std::min(lowest, along);
        highest = i == 0 ? along : std::max(highest, along);
        reach = std::max({reach, std::fabs(p[i].x), std::fabs(p[i].y), std::fabs(p[i].z)});
        across = std::max(across, difference(p[i], p[0]).length());
    }
    return highest - lowest + 2.0 * turn * across + 64.0 * epsilon * (reach + 1.0);
}

}  // namespace

bool polygonFormTest::wholeInEitherOrder(const std::vector<vector3D>& points)
{
    if (points.size() <= 3) {
        return true;
    }
    if (revisitsACorner(points) || !(extentBoundInEitherOrder(points) <= maximumNgonExtent) || !surelyPlanar(points)) {
        return false;
    }
    reversed.assign(1, points.front());
    reversed.insert(reversed.end(), points.rbegin(), points.rend() - 1);
    return surelyPlanar(reversed);
}

bool polygonFormTest::revisitsACorner(const std::vector<vector3D>& points)
{
    if (points.size() <= 3) {
        return false;
    }
    if (points.size() <= 8) {
        // Few corners: each pair, without the sort.
        for (size_t i = 0; i < points.size(); ++i)
            for (size_t j = i + 1; j < points.size(); ++j)
                if (points[i].x == points[j].x && points[i].y == points[j].y && points[i].z == points[j].z)
                    return true;
        return false;
    }
    sorted.assign(points.begin(), points.end());
    auto key = [](const vector3D& p) { return std::tie(p.x, p.y, p.z); };
    std::sort(sorted.begin(), sorted.end(), [&](const vector3D& a, const vector3D& b) { return key(a) < key(b); });
    return std::adjacent_find(sorted.begin(), sorted.end(), [&](const vector3D& a, const vector3D& b) {
               return key(a) == key(b);
           }) != sorted.end();
}
