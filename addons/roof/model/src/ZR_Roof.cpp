/*
 * Gives a roof plane's geometry from its host record: where the outer contour of a polygon memo
 * ends, the slab's normal, its upper-face plane, and the outline lifted onto that plane.
 * GetPolygon3D loads the memo by guid when the roof came without one. It then builds the plane
 * from the pivot line, story level, pivot height and slope, and projects each contour vertex onto
 * it.
 */
#include "ZR_Roof.hpp"

#include <algorithm>
#include <cmath>
#include <new>

#include "ZRData.hpp"
#include "ZR_Report.hpp"

namespace {

// A normal whose components are all below this counts as not yet computed; the zero-initialised
// member starts that way.
constexpr double NormalUnset = 1e-4;

}  // namespace

Int32 ZR_OuterContourEnd(const HostElementMemo& memo)
{
    if (memo.coords == nullptr)
        return 0;
    // Vertices are numbered from 1, so the highest valid index is the entry count minus 1.
    const Int32 vertices =
        BMhGetSize(reinterpret_cast<GSConstHandle>(memo.coords)) / static_cast<GSSize>(sizeof(HostCoord)) - 1;
    Int32 end = vertices;
    // pends[1] is read only when the handle holds at least two entries; otherwise the whole
    // coordinate list counts as the outer contour.
    if (memo.pends != nullptr &&
        BMhGetSize(reinterpret_cast<GSConstHandle>(memo.pends)) >= static_cast<GSSize>(2 * sizeof(Int32)))
        end = (*memo.pends)[1];
    // Clamped to the range 0 to vertices: with 5 entries and pends[1] = 7, the answer is 4.
    return end < 0 ? 0 : std::min(end, vertices);
}

ZR_Roof::ZR_Roof(const GS::Guid& guid) : ZR_Element(guid) {}

ZR_Roof::ZR_Roof(const HostElementRecord& element, HostElementMemo* memo) : ZR_Element(element, memo) {}

double ZR_Roof::VerticalThickness() const { return Thickness() / std::cos(SlopeAngle()); }

const Geometry::Vector3D& ZR_Roof::GetNormal()
{
    if (std::fabs(normal.x) < NormalUnset && std::fabs(normal.y) < NormalUnset && std::fabs(normal.z) < NormalUnset) {
        normal = {0.0, 0.0, 1.0};
        const ZR_Sector pivot = PivotLine();
        const Geometry::Vector3D axis{pivot.end.x - pivot.begin.x, pivot.end.y - pivot.begin.y, 0.0};
        // Rotating the up vector by the slope about the pivot direction tilts it; the sign picks
        // the side. At a 30 degree slope the z component becomes cos 30 ≈ 0.866.
        Geometry::TMRotateVect(&normal, axis, SideFlag() != 0 ? SlopeAngle() : -SlopeAngle());
    }
    return normal;
}

Geometry::Plane ZR_Roof::GetPlane()
{
    const ZR_Sector pivot = PivotLine();
    // With a story level of 0, a pivot height of 3.0 and a thickness of 0.2 at 30 degrees, z is
    // 3.0 + 0.2 / 0.866 ≈ 3.231.
    const double z = ZRData::GetStoryLevel(StoryIndex()) + PivotHeight() + VerticalThickness();
    Geometry::Plane plane{};
    Geometry::SetUpGenPlane(&plane, {pivot.begin.x, pivot.begin.y, z}, GetNormal());
    return plane;
}

GSErrCode ZR_Roof::GetPolygon3D(GS::Array<ZR_3DPoint>& outline)
{
    // An error kept from construction is returned before any memo is read.
    if (error != NoError)
        return error;
    if (memo == nullptr) {
        // Loaded only on the first call; later calls reuse memo.
        ownMemo = std::make_unique<ZR_ElementMemo>(Guid(), HostMemoMask_Polygon);
        if (GSErrCode err = ownMemo->GetMemo(); err != NoError)
            return err;
        memo = &ownMemo->Memo();
    }
    const Int32 end = ZR_OuterContourEnd(*memo);
    if (end < 1) {
        ZR_ReportError("ZR_Roof::GetPolygon3D: the roof has no outline");
        return APIERR_BADPOLY;
    }
    const Geometry::Plane plane = GetPlane();
    try {
        // The loop includes end, so the closing vertex is appended too.
        for (Int32 i = 1; i <= end; ++i) {
            const HostCoord& vertex = (*memo->coords)[i];
            const Geometry::Coord3D onPlane = Geometry::PlaneCoord3D(plane, vertex);
            outline.Push(ZR_3DPoint(vertex.x, vertex.y, onPlane.z));
        }
    } catch (const std::bad_alloc&) {
        return APIERR_MEMFULL;
    }
    return NoError;
}
