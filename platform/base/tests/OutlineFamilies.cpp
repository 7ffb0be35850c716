#include "OutlineFamilies.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double asFloat(double value) { return double(float(value)); }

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

// Every corner on one line (no ear at all): in order along it, out and back in passes that fall
// between each other's corners, or in no order.
Outline onOneLine(int n, std::mt19937& random)
{
    const double turn = std::uniform_real_distribution<double>(0.0, 2 * std::numbers::pi)(random);
    const vector2D along{std::cos(turn), std::sin(turn)};
    const int order = std::uniform_int_distribution<int>(0, 2)(random);
    const int passes = order == 1 ? std::uniform_int_distribution<int>(2, 5)(random) : 1;
    const int perPass = std::max(1, n / passes);
    Outline outline;
    for (int pass = 0; pass < passes; ++pass) {
        for (int k = 0; k < perPass; ++k) {
            const int step = pass % 2 == 0 ? k : perPass - 1 - k;
            const double t = order == 2 ? std::uniform_real_distribution<double>(0.0, 1.0)(random)
                                        : (step + double(pass) / passes) / perPass;
            outline.push_back({along.x * t, along.y * t});
        }
    }
    return outline;
}

// A zig-zag out along a band and one back, half a tooth apart, so that each corner of one lies on
// the side across a tooth of the other (the outline crosses itself at every tooth), then perhaps a
// third out again and a corner off the band that gives the outline an area.
Outline crossingZigZag(int n, std::mt19937& random)
{
    const bool withApex = std::uniform_int_distribution<int>(0, 1)(random) == 1;
    const int passes = withApex ? 3 : 2;
    const int perPass = std::max(2, (n - (withApex ? 1 : 0)) / passes);
    const double height = std::uniform_real_distribution<double>(0.01, 1.0)(random);
    Outline outline;
    for (int pass = 0; pass < passes; ++pass) {
        for (int k = 0; k < perPass; ++k) {
            const int step = pass % 2 == 0 ? k : perPass - 1 - k;
            const double x = (step + pass * 0.5) / perPass;
            outline.push_back({x, (step + pass) % 2 == 0 ? 0.0 : height});
        }
    }
    if (withApex) {
        outline.push_back({0.5, -0.5});
    }
    return outline;
}

// A spiral of many turns whose turns lie closer together than its corners' chords bulge, closed
// from its outer end straight back to its inner one.
Outline spiral(int n, std::mt19937& random)
{
    const int perTurn = std::uniform_int_distribution<int>(5, 60)(random);
    const double bulge = 1.0 - std::cos(std::numbers::pi / perTurn);
    const double growth = bulge * std::uniform_real_distribution<double>(0.01, 2.0)(random);  // per turn
    Outline outline;
    for (int k = 0; k < n; ++k) {
        const double turn = 2 * std::numbers::pi * k / perTurn, radius = 1.0 + growth * k / perTurn;
        outline.push_back({radius * std::cos(turn), radius * std::sin(turn)});
    }
    return outline;
}

// The plane the outline is laid in: x and y of the outline become two of the point's coordinates.
std::array<double, 3> laidIn(int plane, const vector2D& p, double offset)
{
    switch (plane) {
    case 0:
        return std::array<double, 3>{p.x + offset, p.y - offset, offset};
    case 1:
        return std::array<double, 3>{p.x - offset, offset, p.y + offset};
    case 2:
        return std::array<double, 3>{offset, p.x + offset, p.y};
    default:  // tilted against every axis
        return std::array<double, 3>{p.x * 0.6 + offset, p.x * 0.48 + p.y * 0.6, p.x * 0.64 - p.y * 0.8 + offset};
    }
}

}  // namespace

std::vector<ExtremeOutline> extremeOutlines()
{
    std::mt19937 random(11);
    struct extreme {
        const char* name;
        double scale;
        double oddCorner;  // the x of corner 37, unless a number of the outline
    } extremes[] = {{"not a number", 1.0, NAN},     {"infinite", 1.0, INFINITY}, {"1e200", 1e200, 0.0},
                    {"1e151", 1e151, 0.0},          {"1e149", 1e149, 0.0},       {"1e-200", 1e-200, 0.0},
                    {"smallest numbers", 1e-320, 0.0}};
    std::vector<ExtremeOutline> outlines;
    for (const extreme& e : extremes) {
        Outline outline = star(100, random);
        for (vector2D& p : outline) {
            p = vector2D{p.x * e.scale, p.y * e.scale};
        }
        if (e.oddCorner != 0.0) {
            outline[37].x = e.oddCorner;
        }
        outlines.push_back({e.name, outline});
    }
    return outlines;
}

std::vector<OutlineFamily> outlineFamilies()
{
    return {{"circle", circle, 1000},
            {"star", star, 1000},
            {"comb", comb, 1000},
            {"bridged hole", bridgedHole, 1000},
            {"repeated corners", withRepeatedCorners, 600},
            {"collinear runs", collinearRuns, 1000},
            {"crossing itself", scattered, 200},
            {"on a few lines", onFewLines, 200},
            {"on one line", onOneLine, 1500},
            {"crossing zigzag", crossingZigZag, 600},
            {"spiral", spiral, 1000}};
}

std::vector<std::array<double, 3>> outlineVariant(const OutlineFamily& family, int k, std::mt19937& random, std::string& what)
{
    const int n = k < 4 ? family.largest : std::uniform_int_distribution<int>(4, family.largest)(random);
    Outline outline = family.make(n, random);
    const bool reversed = k % 2 == 1;
    if (reversed) {
        std::reverse(outline.begin(), outline.end());
    }
    std::rotate(outline.begin(), outline.begin() + std::uniform_int_distribution<size_t>(0, outline.size() - 1)(random),
                outline.end());
    // Small outlines make a tolerance reach past neighbouring corners, or across the whole.
    const double scale = std::pow(10.0, std::uniform_real_distribution<double>(-8.0, 3.0)(random));
    const int plane = k % 4;
    const double offsets[3] = {0.0, 1.0, 12345.678};
    const double offset = offsets[k / 4 % 3] * scale;
    std::vector<std::array<double, 3>> points;
    for (const vector2D& p : outline) {
        points.push_back(laidIn(plane, vector2D{p.x * scale, p.y * scale}, offset));
    }
    what = std::string(family.name) + ": " + std::to_string(outline.size()) + " corners" + (reversed ? ", reversed" : "") +
           ", scale " + std::to_string(scale) + ", plane " + std::to_string(plane) + ", offset " + std::to_string(offset);
    return points;
}

void PrintTo(const OutlineFamily& family, std::ostream* out) { *out << family.name; }

std::string familyTestName(const ::testing::TestParamInfo<OutlineFamily>& info)
{
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}
