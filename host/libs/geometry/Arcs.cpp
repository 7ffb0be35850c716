// Circular arcs: construction, range tests and crossings with segments, rays and arcs.
#include <cmath>

#include "HostAPI/Geometry.h"

namespace Geometry {
namespace {

// Maps any angle into [0, 2PI); for example, -PI/2 becomes 3PI/2.
double NormalizedAngle(double angle)
{
    double a = std::fmod(angle, 2.0 * PI);
    return a < 0.0 ? a + 2.0 * PI : a;
}

// The points of the line p + t d (t over all reals) at distance r from the centre, as parameters
// t1 <= t2; answers how many (0, 1 or 2). A line that misses the circle by at most eps touches it.
int LineCircleParameters(const Coord& p, const Vector& d, const Coord& centre, double r, double eps, double* t1,
                         double* t2)
{
    double dd = MulsVectors(d, d);
    // A direction of near-zero length has no points.
    if (dd < Eps * Eps)
        return 0;
    Vector f = SubVectors(p, centre);
    double foot = -MulsVectors(f, d) / dd;                  // parameter of the point nearest the centre
    // The distance from the centre to the line is |d x f| / |d|.
    double distance = std::fabs(MulvVectors(d, f)) / std::sqrt(dd);
    if (distance > r + eps)
        return 0;
    // A line within eps outside the circle is treated as tangent, so both parameters equal the
    // foot.
    double halfChord = distance >= r ? 0.0 : std::sqrt(r * r - distance * distance);
    double dt = halfChord / std::sqrt(dd);
    *t1 = foot - dt;
    *t2 = foot + dt;
    // Two crossings whose chord is at most eps apart count as one.
    return halfChord * 2.0 <= eps ? 1 : 2;
}

// Crossings of the arc with the line p + t d whose parameters pass `onLine`; bits 1 and 2.
template <typename OnLine>
Int32 ArcLineCrossings(const GenArc& arc, const Coord& p, const Vector& d, double eps, Coord* first, Coord* second,
                       OnLine onLine)
{
    if (arc.r < Eps)
        return 0;
    double t[2];
    int count = LineCircleParameters(p, d, arc.origo, arc.r, eps, &t[0], &t[1]);
    if (count == 1)
        t[0] = t[1] = (t[0] + t[1]) * 0.5;
    Int32 bits = 0;
    Coord* outputs[2] = {first, second};
    for (int i = 0; i < count; ++i) {
        Coord point = AddVectors(p, MulVector(d, t[i]));
        if (!onLine(t[i]) || !ValidGenArcPointEps(arc, point, eps))
            continue;
        // Bit 1 stands for the smaller parameter and bit 2 for the larger. The filters can leave
        // only bit 2 set, in which case only second is written.
        bits |= (i == 0 ? 1 : 2);
        if (outputs[i] != nullptr)
            *outputs[i] = point;
    }
    return bits;
}

}  // namespace

// Builds the arc from begC to endC with a signed central angle; a zero angle or coincident ends
// leave origo and r at zero. The centre lies along NormVector of the chord direction from the
// chord's midpoint, at (L/2)/tan(half). For example, (0,0) to (2,0) with angle PI gives centre
// (1,0) and r = 2/(2*1) = 1. A negative angle marks the arc reflected and starts it at endC, so
// begAng..endAng always increases.
GenArc SetGenArc(const Coord& begC, const Coord& endC, double arcAngle)
{
    GenArc arc{};
    arc.begC = begC;
    arc.endC = endC;
    Vector chord = SubVectors(endC, begC);
    double length = LenVector(chord);
    if (std::fabs(arcAngle) < Eps || length < Eps)
        return arc;
    double half = arcAngle * 0.5;
    Vector toCentre = MulVector(NormVector(UnitVector(chord)), (length * 0.5) / std::tan(half));
    arc.origo = AddVectors(MiddleCoord(begC, endC), toCentre);
    arc.r = length / (2.0 * std::fabs(std::sin(half)));
    arc.b = arc.r;
    arc.reflected = arcAngle < 0.0;
    arc.begAng = ComputeFi(arc.origo, arc.reflected ? endC : begC);
    arc.endAng = arc.begAng + std::fabs(arcAngle);
    // The arc counts as whole when its angle reaches 2PI within Eps.
    arc.whole = std::fabs(arcAngle) >= 2.0 * PI - Eps;
    return arc;
}

// Length is r times the sweep; for example, r 2 with sweep PI/2 gives PI.
double GenArcLength(const GenArc& arc) { return arc.r * (arc.endAng - arc.begAng); }

// Tests only the angle, not the distance from the centre, so callers check the radius themselves.
// eps becomes the angle eps/r, and rel near 2PI accepts points just before begAng.
bool ValidGenArcPointEps(const GenArc& arc, const Coord& c, double eps)
{
    if (arc.r < Eps)
        return false;
    if (arc.whole)
        return true;
    double tolerance = eps / arc.r;
    double rel = NormalizedAngle(ComputeFi(arc.origo, c) - arc.begAng);
    return rel <= (arc.endAng - arc.begAng) + tolerance || rel >= 2.0 * PI - tolerance;
}

bool ValidGenArcPoint(const GenArc& arc, const Coord& c) { return ValidGenArcPointEps(arc, c, Eps); }

bool IsGenArcPointOn(const GenArc& arc, const Coord& c, double eps)
{
    return arc.r >= Eps && std::fabs(Dist(arc.origo, c) - arc.r) <= eps && ValidGenArcPointEps(arc, c, eps);
}

Int32 XGenArcSectorEps(const GenArc& arc, const Sector& s, Coord* first, Coord* second, double eps)
{
    Vector d = SubVectors(s.c2, s.c1);
    double length = LenVector(d);
    if (length < Eps)
        return 0;
    // slack turns the distance eps into parameter units: a segment of length 10 with eps 0.01
    // accepts t from -0.001 to 1.001.
    double slack = eps / length;
    return ArcLineCrossings(arc, s.c1, d, eps, first, second,
                            [&](double t) { return t >= -slack && t <= 1.0 + slack; });
}

Int32 XGenArcRayEps(const GenArc& arc, const Sector& ray, Coord* first, Coord* second, double eps)
{
    Vector d = SubVectors(ray.c2, ray.c1);
    double length = LenVector(d);
    if (length < Eps)
        return 0;
    double slack = eps / length;
    // A ray has only a lower bound on its parameter.
    return ArcLineCrossings(arc, ray.c1, d, eps, first, second, [&](double t) { return t >= -slack; });
}

// Returns a count of 0 to 2 rather than bits, and writes the points in order into first and then
// second. Circles with the same centre give 0.
Int32 XGenArcsEps(const GenArc& a1, const GenArc& a2, Coord* first, Coord* second, double eps)
{
    if (a1.r < Eps || a2.r < Eps)
        return 0;
    Vector between = SubVectors(a2.origo, a1.origo);
    double d = LenVector(between);
    if (d < Eps || d > a1.r + a2.r + eps || d < std::fabs(a1.r - a2.r) - eps)
        return 0;
    // along is the distance from a1's centre to the common chord; for r1 = r2 = 1 and d = 1 it is
    // 0.5, and h = sqrt(0.75).
    double along = (a1.r * a1.r - a2.r * a2.r + d * d) / (2.0 * d);
    double h2 = a1.r * a1.r - along * along;
    double h = h2 > 0.0 ? std::sqrt(h2) : 0.0;
    Vector u = MulVector(between, 1.0 / d);
    Coord foot = AddVectors(a1.origo, MulVector(u, along));
    Coord candidates[2] = {AddVectors(foot, MulVector(NormVector(u), -h)), AddVectors(foot, MulVector(NormVector(u), h))};
    // Crossings closer than eps collapse into one.
    int candidateCount = h * 2.0 <= eps ? 1 : 2;
    Int32 found = 0;
    Coord* outputs[2] = {first, second};
    for (int i = 0; i < candidateCount; ++i) {
        if (!ValidGenArcPointEps(a1, candidates[i], eps) || !ValidGenArcPointEps(a2, candidates[i], eps))
            continue;
        if (outputs[found] != nullptr)
            *outputs[found] = candidates[i];
        ++found;
    }
    return found;
}

}  // namespace Geometry
