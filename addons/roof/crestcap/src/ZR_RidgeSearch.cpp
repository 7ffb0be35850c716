/*
 * Plan and 3D tests for the ridge search. These find the common stretch of two outline sides, the
 * lower side of a plane along an edge, whether a plan point lies inside an outline, and the ends
 * ordered by height. One tolerance of 0.005 is used both for point-on-segment tests and for
 * merging nearly equal ends.
 */
#include "ZR_RidgeSearch.hpp"

#include <utility>
#include <vector>

namespace {

constexpr double OnSegmentTolerance = 0.005;
constexpr double SideStep = 0.05;
constexpr double RayTolerance = 0.0001;

bool OnProjection(double px, double py, double ax, double ay, double bx, double by)
{
    return Geometry::IsSectorPointIntersect({{ax, ay}, {bx, by}}, {px, py}, 1, 1, OnSegmentTolerance);
}

Geometry::Coord3D ToCoord3D(const ZR_3DPoint& p) { return {p.x, p.y, p.z}; }

}  // namespace

bool ZR_PointOnSegment(const ZR_3DPoint& p, const ZR_3DPoint& s1, const ZR_3DPoint& s2)
{
    // All three projections are required because one alone can match off the line. For p = (0.5,
    // 0, 1) against (0,0,0)–(1,0,0), the xy projection hits but xz does not.
    return OnProjection(p.x, p.y, s1.x, s1.y, s2.x, s2.y) && OnProjection(p.y, p.z, s1.y, s1.z, s2.y, s2.z) &&
           OnProjection(p.x, p.z, s1.x, s1.z, s2.x, s2.z);
}

bool ZR_CommonSegment(const ZR_3DPoint& a1, const ZR_3DPoint& a2, const ZR_3DPoint& b1, const ZR_3DPoint& b2,
                      ZR_3DPoint& p1, ZR_3DPoint& p2)
{
    std::vector<ZR_3DPoint> ends;
    // Ends closer than the tolerance are merged, so a corner shared by both segments counts once.
    auto collect = [&ends](const ZR_3DPoint& p) {
        for (const ZR_3DPoint& known : ends)
            if (Geometry::Dist3D(ToCoord3D(known), ToCoord3D(p)) < OnSegmentTolerance)
                return;
        ends.push_back(p);
    };
    for (const ZR_3DPoint* a : {&a1, &a2})
        if (ZR_PointOnSegment(*a, b1, b2))
            collect(*a);
    for (const ZR_3DPoint* b : {&b1, &b2})
        if (ZR_PointOnSegment(*b, a1, a2))
            collect(*b);

    // With fewer than two ends, longest stays −1, p1 and p2 are left untouched and the result is
    // false. For a = (0,0,0)–(4,0,0) and b = (1,0,0)–(3,0,0), the ends are b1 and b2, giving
    // length 2 and true.
    double longest = -1.0;
    for (size_t i = 0; i < ends.size(); ++i) {
        for (size_t j = i + 1; j < ends.size(); ++j) {
            const double length = Geometry::Dist3D(ToCoord3D(ends[i]), ToCoord3D(ends[j]));
            if (length > longest) {
                longest = length;
                p1 = ends[i];
                p2 = ends[j];
            }
        }
    }
    return longest >= ZR_MinRidgeLength;
}

ZR_Coord ZR_LowerSidePoint(const ZR_3DPoint& p1, const ZR_3DPoint& p2, const Geometry::Vector3D& normal)
{
    const Geometry::Vector u = Geometry::UnitVector(Geometry::SubVectors({p1.x, p1.y}, {p2.x, p2.y}));
    const Geometry::Vector n = Geometry::NormVector(u);
    const Geometry::Coord middle = Geometry::MiddleCoord({p1.x, p1.y}, {p2.x, p2.y});
    // The two test points lie 0.05 to either side of the midpoint, perpendicular to the edge in
    // plan.
    const Geometry::Coord plus = Geometry::AddVectors(middle, Geometry::MulVector(n, SideStep));
    const Geometry::Coord minus = Geometry::SubVectors(middle, Geometry::MulVector(n, SideStep));
    Geometry::Plane plane{};
    Geometry::SetUpGenPlane(&plane, ToCoord3D(p1), normal);
    const double zMiddle = Geometry::PlaneCoord3D(plane, middle).z;
    const double zPlus = Geometry::PlaneCoord3D(plane, plus).z;
    // The side where the plane is lower than at the middle is returned. When the heights are
    // equal, as on a flat plane, minus is chosen.
    return ZR_FromHost(zMiddle > zPlus ? plus : minus);
}

bool ZR_IsInsideOutline(const GS::Array<ZR_3DPoint>& outline, const ZR_Coord& point)
{
    const Geometry::Sector ray{ZR_ToHost(point), {point.x + 1.0, point.y}};
    Int32 crossings = 0;
    // Only consecutive pairs are tested, so the closing side exists only if the outline repeats
    // its first vertex at the end.
    for (USize k = 0; k + 1 < outline.GetSize(); ++k) {
        const Geometry::Sector side{{outline[k].x, outline[k].y}, {outline[k + 1].x, outline[k + 1].y}};
        Geometry::Coord crossing{};
        if (Geometry::XSectorRayEps(side, ray, 1, &crossing, RayTolerance, RayTolerance))
            ++crossings;
    }
    return crossings % 2 == 1;
}

void ZR_OrderByHeight(ZR_3DPoint& p1, ZR_3DPoint& p2)
{
    // Equal heights keep the given order.
    if (p1.z > p2.z)
        std::swap(p1, p2);
}
