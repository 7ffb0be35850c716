// The ear clipping finds the points in an ear through a tree of the outline's corners; it must
// cut exactly the ears that looking at every point cuts, on outlines of every kind: fine circles
// whose rounding turns corners back, stars, combs, holes joined by a bridge, repeated and collinear
// corners, both windings, in each main plane, at every scale, and on outlines that cross themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>

#include "scene/PolygonGeometry.hpp"

namespace {

using Outline = std::vector<vector2D>;

// The ear clipping as it was first written: each ear test looks at every active point.
void earClipLookingAtEveryPoint(const std::vector<vector2D>& q, std::vector<unsigned>& triples)
{
    const unsigned n = unsigned(q.size());
    if (n < 3) {
        return;
    }
    std::vector<unsigned> after(n);
    for (unsigned i = 0; i < n; ++i) {
        after[i] = (i + 1) % n;
    }
    unsigned prev = n - 1, cur = 0, next = 1, stop = n - 1, remaining = n;
    auto unit = [](vector2D v) {
        v.normalize();
        return v;
    };
    while (true) {
        bool cut = remaining == 3 || cur == stop;
        if (!cut) {
            bool ear = cross(difference(q[prev], q[cur]), difference(q[next], q[cur])) >= 0.0;
            const vector2D u1 = unit(perpendicular(difference(q[cur], q[prev])));
            const vector2D u2 = unit(perpendicular(difference(q[next], q[cur])));
            const vector2D u3 = unit(perpendicular(difference(q[prev], q[next])));
            for (unsigned j = after[next]; ear && j != prev; j = after[j]) {
                const bool inside = dot(u1, difference(q[j], q[prev])) > -1e-9 && dot(u2, difference(q[j], q[cur])) > -1e-9 &&
                                    dot(u3, difference(q[j], q[next])) > -1e-9;
                const bool atACorner = equal(q[j], q[prev]) || equal(q[j], q[next]) || equal(q[j], q[cur]);
                ear = !(inside && !atACorner);
            }
            cut = ear;
        }
        if (!cut) {
            prev = cur;
            cur = next;
            next = after[next];
            continue;
        }
        triples.insert(triples.end(), {prev, cur, next});
        after[prev] = next;
        if (remaining == 3) {
            return;
        }
        --remaining;
        stop = prev;
        cur = next;
        next = after[cur];
    }
}

double asFloat(double value) { return double(float(value)); }

// Counter-clockwise outlines about the origin of about unit size, as the family makes them.
Outline circle(int n, std::mt19937& random)
{
    // Rounded to float away from the origin, as a scene library holds a circle of a large model:
    // many corners turn back or lie in line with their neighbours.
    const double radius = std::uniform_real_distribution<double>(0.5, 2.0)(random);
    const double centre = std::uniform_real_distribution<double>(100.0, 5000.0)(random);
    Outline outline;
    for (int k = 0; k < n; ++k) {
        const double turn = 2 * std::numbers::pi * k / n;
        outline.push_back({asFloat(centre + radius * std::cos(turn)) - centre, asFloat(centre + radius * std::sin(turn)) - centre});
    }
    return outline;
}

Outline star(int n, std::mt19937& random)
{
    const double inner = std::uniform_real_distribution<double>(0.2, 0.95)(random);
    Outline outline;
    for (int k = 0; k < n; ++k) {
        const double turn = 2 * std::numbers::pi * k / n, radius = k % 2 == 0 ? 1.0 : inner;
        outline.push_back({radius * std::cos(turn), radius * std::sin(turn)});
    }
    return outline;
}

// Teeth pointing up from a spine, four corners a tooth.
Outline comb(int n, std::mt19937& random)
{
    const int teeth = std::max(1, n / 4);
    const double pitch = 1.0 / teeth, height = std::uniform_real_distribution<double>(0.05, 1.0)(random);
    Outline outline = {{1, -0.1}, {1, 0}};
    for (int t = teeth - 1; t >= 0; --t) {
        const double x = t * pitch;
        outline.insert(outline.end(), {{x + pitch * 0.5, height}, {x, height}, {x, 0}});
        if (t > 0) {
            outline.push_back({x - pitch * 0.5, 0});
        }
    }
    outline.push_back({0, -0.1});
    return outline;
}

// A disc with a round hole, the outline run out to the hole along a bridge and back: both ends
// of the bridge are corners twice.
Outline bridgedHole(int n, std::mt19937& random)
{
    const int outer = std::max(3, n / 2), inner = std::max(3, n - outer - 2);
    const double hole = std::uniform_real_distribution<double>(0.1, 0.8)(random);
    Outline outline;
    for (int k = 0; k <= outer; ++k) {
        const double turn = 2 * std::numbers::pi * k / outer;
        outline.push_back({std::cos(turn), std::sin(turn)});
    }
    for (int k = 0; k <= inner; ++k) {
        const double turn = -2 * std::numbers::pi * k / inner;
        outline.push_back({hole * std::cos(turn), hole * std::sin(turn)});
    }
    return outline;
}

// A star-shaped outline of random radii with some corners repeated, next to each other or later.
Outline withRepeatedCorners(int n, std::mt19937& random)
{
    std::uniform_real_distribution<double> radius(0.3, 1.0);
    std::uniform_int_distribution<int> die(0, 5);
    Outline outline;
    for (int k = 0; int(outline.size()) < n; ++k) {
        const double turn = 2 * std::numbers::pi * k / (n * 0.7);
        if (turn >= 2 * std::numbers::pi) {
            break;
        }
        const double r = radius(random);
        outline.push_back({r * std::cos(turn), r * std::sin(turn)});
        const int roll = die(random);
        if (roll == 0) {
            outline.push_back(outline.back());
        } else if (roll == 1 && outline.size() > 4) {
            outline.push_back(outline[std::uniform_int_distribution<size_t>(0, outline.size() - 3)(random)]);
        }
    }
    return outline;
}

// An L whose sides hold runs of collinear corners, with a few corners pushed off their side by
// less than the tolerance and by more.
Outline collinearRuns(int n, std::mt19937& random)
{
    const vector2D corners[6] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const int perSide = std::max(1, n / 6);
    std::uniform_int_distribution<int> die(0, 9);
    const double offsets[3] = {1e-12, 5e-10, 1e-6};
    Outline outline;
    for (int side = 0; side < 6; ++side) {
        const vector2D a = corners[side], b = corners[(side + 1) % 6];
        for (int k = 0; k < perSide; ++k) {
            const double t = double(k) / perSide;
            vector2D p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            if (k > 0 && die(random) == 0) {
                const double off = offsets[die(random) % 3] * (die(random) % 2 == 0 ? 1 : -1);
                p.x += (b.y - a.y) * off;
                p.y -= (b.x - a.x) * off;
            }
            outline.push_back(p);
        }
    }
    return outline;
}

// Points anywhere in the unit square: an outline that crosses itself.
Outline scattered(int n, std::mt19937& random)
{
    std::uniform_real_distribution<double> coordinate(-1.0, 1.0);
    Outline outline;
    for (int k = 0; k < n; ++k) {
        outline.push_back({coordinate(random), coordinate(random)});
    }
    return outline;
}

// Points on a few lines, often on the same one: many corners with no ear.
Outline onFewLines(int n, std::mt19937& random)
{
    std::uniform_int_distribution<int> line(0, 2);
    std::uniform_int_distribution<int> place(0, 20);
    Outline outline;
    for (int k = 0; k < n; ++k) {
        const double t = place(random) * 0.05;
        const int which = line(random);
        outline.push_back(which == 0 ? vector2D{t, 0} : which == 1 ? vector2D{0, t} : vector2D{t, t});
    }
    return outline;
}

struct OutlineFamily {
    const char* name;
    Outline (*make)(int n, std::mt19937& random);
    int largest;  // corners at most
};

// The plane the outline is laid in: x and y of the outline become two of the point's coordinates.
vector3D laidIn(int plane, const vector2D& p, double offset)
{
    switch (plane) {
    case 0:
        return vector3D::make(p.x + offset, p.y - offset, offset);
    case 1:
        return vector3D::make(p.x - offset, offset, p.y + offset);
    case 2:
        return vector3D::make(offset, p.x + offset, p.y);
    default:  // tilted against every axis
        return vector3D::make(p.x * 0.6 + offset, p.x * 0.48 + p.y * 0.6, p.x * 0.64 - p.y * 0.8 + offset);
    }
}

void PrintTo(const OutlineFamily& family, std::ostream* out) { *out << family.name; }

class EarClippingOutlines : public ::testing::TestWithParam<OutlineFamily> {};

TEST_P(EarClippingOutlines, CutsTheEarsThatLookingAtEveryPointCuts)
{
    const OutlineFamily& family = GetParam();
    std::mt19937 random(20240531);
    std::uniform_int_distribution<int> corners(4, family.largest);
    std::uniform_real_distribution<double> exponent(-8.0, 3.0);
    const double offsets[3] = {0.0, 1.0, 12345.678};
    for (int variant = 0; variant < 16; ++variant) {
        const int n = variant < 4 ? family.largest : corners(random);
        Outline outline = family.make(n, random);
        const bool reversed = variant % 2 == 1;
        if (reversed) {
            std::reverse(outline.begin(), outline.end());
        }
        std::rotate(outline.begin(), outline.begin() + std::uniform_int_distribution<size_t>(0, outline.size() - 1)(random),
                    outline.end());
        // Small outlines make the tolerance reach past neighbouring corners, or across the whole.
        const double scale = std::pow(10.0, exponent(random));
        const int plane = variant % 4;
        const double offset = offsets[variant / 4 % 3] * scale;
        std::vector<vector3D> points;
        for (const vector2D& p : outline) {
            points.push_back(laidIn(plane, vector2D{p.x * scale, p.y * scale}, offset));
        }
        std::vector<vector2D> flat;
        projectPolygon2D(points, flat);
        std::vector<unsigned> cut, expected;
        earClipTriangulate(flat, cut);
        earClipLookingAtEveryPoint(flat, expected);
        ASSERT_EQ(cut, expected) << family.name << ": " << outline.size() << " corners" << (reversed ? ", reversed" : "")
                                 << ", scale " << scale << ", plane " << plane << ", offset " << offset;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, EarClippingOutlines,
                         ::testing::Values(OutlineFamily{"circle", circle, 1000}, OutlineFamily{"star", star, 1000},
                                           OutlineFamily{"comb", comb, 1000}, OutlineFamily{"bridged hole", bridgedHole, 1000},
                                           OutlineFamily{"repeated corners", withRepeatedCorners, 600},
                                           OutlineFamily{"collinear runs", collinearRuns, 1000},
                                           OutlineFamily{"crossing itself", scattered, 200},
                                           OutlineFamily{"on a few lines", onFewLines, 200}),
                         [](const ::testing::TestParamInfo<OutlineFamily>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Stars of 100 corners with a corner that is not a number, or at every scale down to the smallest
// numbers and up to sizes too large to bound the rounding (then every point is looked at).
TEST(EarClipping, OutlinesOfNoNumbersOrExtremeSizesAreCutAsBefore)
{
    std::mt19937 random(11);
    struct extreme {
        const char* name;
        double scale;
        double oddCorner;  // the x of corner 37, unless a number of the outline
    } extremes[] = {{"not a number", 1.0, NAN},     {"infinite", 1.0, INFINITY}, {"1e200", 1e200, 0.0},
                    {"1e151", 1e151, 0.0},          {"1e149", 1e149, 0.0},       {"1e-200", 1e-200, 0.0},
                    {"smallest numbers", 1e-320, 0.0}};
    for (const extreme& e : extremes) {
        Outline outline = star(100, random);
        for (vector2D& p : outline) {
            p = vector2D{p.x * e.scale, p.y * e.scale};
        }
        if (e.oddCorner != 0.0) {
            outline[37].x = e.oddCorner;
        }
        std::vector<unsigned> cut, expected;
        earClipTriangulate(outline, cut);
        earClipLookingAtEveryPoint(outline, expected);
        EXPECT_EQ(cut, expected) << e.name;
    }
}

}  // namespace
